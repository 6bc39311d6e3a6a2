#include "app/AutomationScript.h"

#include <cmath>
#include <map>
#include <sstream>

#include "platform/FloatText.h"
#include "platform/input/KeyNames.h"

namespace brivex {
namespace {
struct Arity {
    int min;
    int max;        // -1: the last argument takes the rest of the line
    bool restOfLine;
};

const std::map<std::string, Arity>& Verbs() {
    static const std::map<std::string, Arity> verbs = {
        {"wait", {1, 1, false}},         {"until-scene", {1, 2, false}}, {"until-visible", {1, 2, false}},
        {"tap", {1, 1, false}},          {"hold", {2, 2, false}},        {"tapxy", {2, 2, false}},
        {"swipe", {4, 4, false}},        {"key", {1, 1, false}},         {"autopilot", {1, 1, false}},
        {"screenshot", {1, 1, false}},   {"expect-scene", {1, 1, false}}, {"expect-visible", {1, 1, false}},
        {"expect-hidden", {1, 1, false}}, {"expect-text", {1, 2, true}}, {"expect-key", {1, 2, true}},
        {"quit", {0, 0, false}},
        {"layout", {1, 1, false}},
    };
    return verbs;
}

std::string KeyList() {
    std::string list;
    for (const auto& name : KeyNames::All()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Which arguments must be numbers, by verb.
bool NumbersOk(const ScriptCommand& c, std::string& bad) {
    std::vector<size_t> numeric;
    if (c.verb == "wait") numeric = {0};
    if (c.verb == "until-scene" || c.verb == "until-visible") numeric = {1};
    if (c.verb == "hold") numeric = {1};
    if (c.verb == "tapxy") numeric = {0, 1};
    if (c.verb == "swipe") numeric = {0, 1, 2, 3};
    for (size_t i : numeric) {
        if (i < c.args.size()) {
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
        auto it = Verbs().find(cmd.verb);
        if (it == Verbs().end()) {
            result.error = "line " + std::to_string(lineNo) + ": unknown command \"" + cmd.verb + "\"";
            return result;
        }
        const Arity arity = it->second;
        std::istringstream words(rest);
        std::string word;
        while (words >> word) {
            if (arity.restOfLine && static_cast<int>(cmd.args.size()) == arity.max - 1) {
                std::string tail;
                std::getline(words, tail);
                cmd.args.push_back(word + tail);
                break;
            }
            cmd.args.push_back(word);
        }
        const int n = static_cast<int>(cmd.args.size());
        if (arity.restOfLine && n == 1 && arity.max == 2) cmd.args.push_back(""); // expecting empty text
        if (n < arity.min || (!arity.restOfLine && n > arity.max)) {
            result.error = "line " + std::to_string(lineNo) + ": \"" + cmd.verb + "\" takes " +
                           (arity.min == arity.max ? std::to_string(arity.min)
                                                   : std::to_string(arity.min) + " to " + std::to_string(arity.max)) +
                           " argument(s), got " + std::to_string(n);
            return result;
        }
        std::string bad;
        if (!NumbersOk(cmd, bad)) {
            result.error = "line " + std::to_string(lineNo) + ": \"" + bad + "\" is not a number of seconds or pixels";
            return result;
        }
        if (cmd.verb == "key") {
            const auto key = KeyNames::Canonical(cmd.args[0]);
            if (!key) {
                result.error = "line " + std::to_string(lineNo) + ": there is no key \"" + cmd.args[0] +
                               "\" (keys: " + KeyList() + ")";
                return result;
            }
            cmd.args[0] = *key;
        }
        if (cmd.verb == "autopilot" && cmd.args[0] != "on" && cmd.args[0] != "off") {
            result.error = "line " + std::to_string(lineNo) + ": autopilot takes on or off";
            return result;
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

} // namespace brivex
