#pragma once
// The brivex program: builds the world and its services from the command line, picks the
// backend, opens the first scene and runs the main loop. What later layers add plugs into the
// slots below (set them before Run), so this file does not need to know the game.
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/Backend.h"
#include "platform/engine/World.h"

namespace brivex {

class GameApp {
public:
    // Registers the scenes and object templates (default: the intro scene only).
    std::function<void(World&)> registerContent;
    // The launch work done before the first scene opens, also with --scene: catalogue,
    // localization, folders. Runs after the services exist. The intro scene does it itself.
    std::function<void(World&, const CommandLineOptions&)> launch;
    // Opens the sound device (window) or the silent stand-in (headless).
    std::function<void(World&, Backend&)> openAudio;
    // Starts the automation driver for --script: 0 when it runs, else the exit status (2 for a
    // script that cannot be read, 1 for one that cannot be run). The driver ends the run with
    // RequestQuit(status).
    std::function<int(World&, GameApp&, const std::string& scriptPath)> startScript;
    // Starts the seeded monkey for --monkey.
    std::function<void(World&, uint64_t seed)> startMonkey;

    // Given the run's exit status as the loop ends (the world still up), the status to exit with
    // (the game makes a headless run whose last save failed exit non-zero).
    std::function<int(int status, const CommandLineOptions&)> atExit;

    // The scene opened when --scene names none.
    std::string firstScene = "Intro";

    // Runs the program; the exit status.
    int Run(const CommandLineOptions& options);
    // Parses the arguments and runs: 2 on a bad command line, after the message and the usage.
    int Main(int argc, char** argv);

    // Ends the main loop after this frame, with that exit status.
    void RequestQuit(int exitStatus = 0);
    Backend* backend() const { return backend_.get(); }

private:
    void AddServices(World& world, const CommandLineOptions& options);
    int RunWorld(const CommandLineOptions& commandLine);
    // Lets the world and then the backend go; the status given.
    int Finish(int status);

    std::unique_ptr<World> world_;
    std::unique_ptr<Backend> backend_;
    CommandLineOptions options_;
    int exitStatus_ = 0;
};

} // namespace brivex
