#include "platform/services/WebBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "platform/Log.h"

extern char** environ;

namespace brivex {
namespace {
bool g_recordOnly = false;
std::string g_last;
} // namespace

bool WebBrowser::IsOpenable(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme || url.size() > 2048) return false;
    for (unsigned char c : url) {
        if (std::iscntrl(c) || std::isspace(c)) return false;
    }
    return true;
}

void WebBrowser::SetRecordOnly(bool recordOnly) { g_recordOnly = recordOnly; }
const std::string& WebBrowser::LastOpened() { return g_last; }

bool WebBrowser::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("refused to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    g_last = url;
    if (g_recordOnly) return true;
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("could not start xdg-open to show " + url);
        return false;
    }
    // The browser outlives us; reap xdg-open itself, which returns quickly.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

} // namespace brivex
