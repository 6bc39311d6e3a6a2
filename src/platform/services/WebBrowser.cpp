/*
 * Checks an address, remembers it, then sends it to the first route that applies: recording only,
 * the world's opener, or xdg-open in builds other than Emscripten.
 */
#include "platform/services/WebBrowser.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>

#include "platform/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace brivex {

WebBrowser& WebBrowser::Of(World& world) {
    if (auto* existing = world.Service<WebBrowser>()) return *existing;
    return *world.SetService(std::make_unique<WebBrowser>());
}

bool WebBrowser::IsOpenable(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme || url.size() > 2048) return false;
    // Unsigned, because the ctype functions are undefined for negative char values, which UTF-8
    // bytes can give.
    for (unsigned char c : url) {
        if (std::iscntrl(c) || std::isspace(c)) return false;
    }
    return true;
}

bool WebBrowser::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("refused to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // Set before any attempt, so lastOpened also names an address that then failed to open.
    last_ = url;
    if (recordOnly_) return true;
    if (opener_) return opener_(url);
#ifdef __EMSCRIPTEN__
    // A page opens links only through the opener its backend gives the world.
    Log::Warning("no way to open " + url + " from this page");
    return false;
#else
    // argv needs writable char pointers, hence the local copies of both strings.
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH for the program and returns an error number on failure, 0 on success.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("could not start xdg-open to show " + url);
        return false;
    }
    // The browser outlives us; reap xdg-open itself, which returns quickly.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
#endif
}

} // namespace brivex
