#pragma once
// An automation script: one command a line, read before the run so that a typo fails at once
// with its line number instead of halfway through a race.
#include <optional>
#include <string>
#include <vector>

namespace brivex {

struct ScriptCommand {
    int line = 0;
    std::string verb;               // "wait", "tap", "expect-text", ...
    std::vector<std::string> args;  // the rest, split on blanks; the last argument of
                                    // expect-text and expect-key takes the rest of the line
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error; // empty when the script is good
};

class AutomationScript {
public:
    static ScriptParseResult Parse(const std::string& text);
    static std::optional<float> ParseNumber(const std::string& s);
};

} // namespace brivex
