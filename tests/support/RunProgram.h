/*
 * Starts the program at BRIVEX_BIN, waits for it to end and returns its status with the text of
 * both output streams. The streams go to files in a temporary folder, which are read once the
 * child is done. With files instead of pipes, a child that prints a lot cannot block while the
 * parent waits.
 */
#pragma once
// Runs the brivex program as a child process (an argument vector, no shell) with a chosen
// environment, and gives its exit status and what it printed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/SaveOnDisk.h"
#include "support/TempFolder.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace brivex::test {

struct ProgramRun {
    // Stays -1 when the program could not be started.
    int status = -1;
    std::string out, err;
};

// env: extra "NAME=value" entries; unset: names removed from the inherited environment.
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                             const std::vector<std::string>& unset = {}) {
    TempFolder folder;
    const std::string outPath = (folder.path() / "out").string(), errPath = (folder.path() / "err").string();
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool drop = false;
        for (const auto& name : unset) drop = drop || entry.rfind(name + "=", 0) == 0;
        // Compares up to and including the "=", so an extra "A=1" replaces an inherited "A=2" but
        // leaves "AB=2" alone.
        for (const auto& extra : env) drop = drop || entry.rfind(extra.substr(0, extra.find('=') + 1), 0) == 0;
        if (!drop) envStrings.push_back(entry);
    }
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    // These pointers borrow from args and envStrings, which must not change before the spawn.
    std::vector<char*> argv{const_cast<char*>(BRIVEX_BIN)}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : envStrings) envp.push_back(e.data());
    // Both arrays must end in a null pointer.
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, BRIVEX_BIN, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal gives 128 plus its number, as shells do: signal 9 gives 137.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    return run;
}

} // namespace brivex::test
