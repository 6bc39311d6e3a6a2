/*
 * Turns script text into checked commands, one for each line that is neither blank nor a #
 * comment. A line is split into verb and arguments and held against the verb's entry in
 * AutomationDriver's table: the argument count first, then the numbers, then the verb's own check,
 * which may therefore read its required arguments untested. The first bad line stops the parse
 * with its line number in the error.
 */
#include "app/AutomationScript.h"

#include "app/AutomationDriver.h"

#include <cmath>
#include <sstream>

#include "platform/FloatText.h"

namespace brivex {
namespace {
// Trimming \r lets files with Windows line endings parse like others.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The arguments the verb reads as numbers must be numbers, and not negative.
bool NumbersOk(const ScriptVerb& verb, const ScriptCommand& c, std::string& bad) {
    // Positions past the end are optional arguments left out, and they pass.
    for (int i : verb.numbers) {
        if (i < static_cast<int>(c.args.size())) {
            auto v = AutomationScript::ParseNumber(c.args[i]);
            if (!v || *v < 0) {
                bad = c.args[i];
                return false;
            }
        }
    }
    return true;
}
} // namespace

// Infinity and NaN are refused: no elapsed time compares as greater than or equal to NaN, so such
// a wait would not end.
std::optional<float> AutomationScript::ParseNumber(const std::string& s) {
    const std::optional<float> v = FloatText::Parse(s);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

ScriptParseResult AutomationScript::Parse(const std::string& text) {
    ScriptParseResult result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        const size_t space = line.find_first_of(" \t");
        cmd.verb = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        const ScriptVerb* verb = AutomationDriver::FindVerb(cmd.verb);
        if (!verb) {
            result.error = "line " + std::to_string(lineNo) + ": unknown command \"" + cmd.verb + "\"";
            return result;
        }
        std::istringstream words(rest);
        std::string word;
        while (words >> word) {
            // At the last slot the word and all that follows become one argument, inner blanks
            // kept: "expect-text Title Game  Over" gives "Title" and "Game  Over".
            if (verb->restOfLine && static_cast<int>(cmd.args.size()) == verb->maxArgs - 1) {
                std::string tail;
                std::getline(words, tail);
                cmd.args.push_back(word + tail);
                break;
            }
            cmd.args.push_back(word);
        }
        const int n = static_cast<int>(cmd.args.size());
        if (verb->restOfLine && n == 1 && verb->maxArgs == 2) cmd.args.push_back(""); // expecting empty text
        if (n < verb->minArgs || (!verb->restOfLine && n > verb->maxArgs)) {
            result.error = "line " + std::to_string(lineNo) + ": \"" + cmd.verb + "\" takes " +
                           (verb->minArgs == verb->maxArgs ? std::to_string(verb->minArgs)
                                                   : std::to_string(verb->minArgs) + " to " + std::to_string(verb->maxArgs)) +
                           " argument(s), got " + std::to_string(n);
            return result;
        }
        std::string bad;
        if (!NumbersOk(*verb, cmd, bad)) {
            result.error = "line " + std::to_string(lineNo) + ": \"" + bad + "\" is not a number of seconds or pixels";
            return result;
        }
        // The check may rewrite the arguments, as the one for keys does, so it must run before the
        // command is moved into the result.
        if (verb->check) {
            const std::string why = verb->check(cmd.args);
            if (!why.empty()) {
                result.error = "line " + std::to_string(lineNo) + ": " + why;
                return result;
            }
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

} // namespace brivex
