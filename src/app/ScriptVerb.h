#pragma once
// One automation verb as a row of the driver's table: how the script reader checks a line of it
// and which driver step plays it. The table itself is AutomationDriver::Verbs().
#include <string>
#include <string_view>
#include <vector>

namespace brivex {

class AutomationDriver;
struct ScriptCommand;

enum class ScriptStep { Done, Waiting };

struct ScriptVerb {
    std::string_view name;
    int minArgs = 0;
    int maxArgs = 0;
    bool restOfLine = false;     // the last argument takes the rest of the line (texts with blanks)
    std::vector<int> numbers;    // which arguments are seconds or pixels (numbers, not negative)
    // Checks (and may tidy) the arguments when the script is read: empty, or why the line is wrong.
    std::string (*check)(std::vector<std::string>& args) = nullptr;
    ScriptStep (AutomationDriver::*play)(const ScriptCommand&, double elapsed) = nullptr;
};

} // namespace brivex
