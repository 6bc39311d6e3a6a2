#pragma once
// The brivex command line: every option, checked before anything starts. A bad value is named
// with what is wrong so the caller can print it with the usage and exit with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Clock.h"

namespace brivex {

struct CommandLineOptions {
    bool headless = false;
    std::string dataDir;           // empty: the default data folder
    std::optional<uint64_t> seed;  // none: a seed from the time
    std::string scene;             // empty: the first scene of the game
    std::string mode;              // "", "endless" or "academy"
    std::string script;            // automation script
    std::string ads = "ready";     // "ready", "never" or "instant"
    std::optional<Clock::TimePoint> now;
    int windowWidth = 0, windowHeight = 0; // 0: the backend's default
    std::optional<SafeAreaInsets> safeArea;
    bool checkAssets = false;
    bool listScenes = false;
    std::optional<uint64_t> monkey; // seed of the monkey that plays instead of a script
    long long frames = 0; // 0: no limit
    bool stats = false; // the frame-timing panel, and its summary at exit
    bool help = false;
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error; // empty when the command line is good
    bool ok() const { return error.empty(); }
};

class CommandLine {
public:
    // args without the program name. Options take their value as the next word or after "=".
    static CommandLineResult Parse(const std::vector<std::string>& args);
    static CommandLineResult Parse(int argc, char** argv);
    static std::string Usage();
};

} // namespace brivex
