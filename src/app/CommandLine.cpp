/*
 * Turns the program's arguments into options or one error sentence. Parse separates each option's
 * name from its value, finds the name in a table built once, and lets that entry's setter check
 * and store the value; an empty string from a setter means success. Rules that involve several
 * options, such as --mode with --scene, are tested after the loop, so the order on the command
 * line does not matter to them. The first problem ends the parse with some options perhaps already
 * set, so a caller must look at the error before using them.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "core/Version.h"
#include "platform/QuotedText.h"

namespace brivex {
namespace {

// What screens are: from a small phone window to an 8K monitor, no flatter than 4:1.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 7680;
constexpr int kMaxAspect = 4;
// A safe-area inset, on the largest screen: a quarter of its width.
constexpr int kMaxSafeAreaInset = kMaxWindowSide / 4;
// The clock's range for --now.
constexpr int kFirstYear = Clock::FIRST_YEAR;
constexpr int kLastYear = Clock::LAST_YEAR;

// The race scene of each --mode.
std::string RaceSceneOf(const std::string& mode) { return mode == "academy" ? "AcademyGameplay" : "Gameplay"; }

// The whole text has to be the number: from_chars skips no blanks and takes no plus sign, and ptr
// == end refuses leftovers, so "12" passes while "12x", " 12" and "+12" do not. A value too large
// for T is reported in ec rather than wrapped, and an unsigned T refuses a minus sign.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "a<sep>b<sep>..." as exactly n non-negative integers.
bool ParseInts(const std::string& text, char sep, size_t n, std::vector<int>& out) {
    out.clear();
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) {
        int v = 0;
        // An empty part is no number, so "88,,88,0" fails here.
        if (!ParseNumber(part, v) || v < 0) return false;
        out.push_back(v);
    }
    // getline yields no part after a trailing separator, so "1280x720x" would pass the count
    // alone; the last test refuses it.
    return out.size() == n && !text.empty() && text.back() != sep;
}

using Setter = std::function<std::string(CommandLineOptions&, const std::string&)>; // error or ""

// How one option is handled: takesValue tells Parse whether a value must be present or must be
// absent, and set validates and stores it, returning the error sentence. A switch's setter is
// given an empty string, which it ignores.
struct OptionSpec {
    bool takesValue;
    Setter set;
};

// An option that only switches something on.
OptionSpec Flag(bool CommandLineOptions::*field) {
    // Captures a pointer to member, not to an object, so the one table entry works on whichever
    // options Parse passes in.
    return {false, [field](CommandLineOptions& o, const std::string&) {
                o.*field = true;
                return std::string();
            }};
}

// An option whose value names something (a folder, a scene, a file) and may not be empty.
OptionSpec Named(std::string CommandLineOptions::*field, std::string whenEmpty) {
    // The message is captured by copy because the setter lives on in the static table after this
    // call returns. An empty value arrives from "--script=" or from an empty argument.
    return {true, [field, whenEmpty](CommandLineOptions& o, const std::string& v) {
                if (v.empty()) return whenEmpty;
                o.*field = v;
                return std::string();
            }};
}

// An option whose value is one of a few words; `mustBe` says which, for the error.
OptionSpec OneOf(std::string CommandLineOptions::*field, std::vector<std::string> words, std::string mustBe) {
    return {true, [field, words, mustBe](CommandLineOptions& o, const std::string& v) {
                // The match is exact, case included, so the stored field holds one of the listed
                // words and can be compared directly, as RaceSceneOf does.
                if (std::find(words.begin(), words.end(), v) == words.end()) return mustBe + ", not " + QuotedText::Of(v);
                o.*field = v;
                return std::string();
            }};
}

// Built on the first call and shared by later ones. Keys are full names with their dashes, and the
// short "-h" is translated before the lookup. A new option needs an entry here and a line in
// Usage.
const std::map<std::string, OptionSpec>& Specs() {
    static const std::map<std::string, OptionSpec> specs = {
        {"--headless", Flag(&CommandLineOptions::headless)},
        {"--check-assets", Flag(&CommandLineOptions::checkAssets)},
        {"--list-scenes", Flag(&CommandLineOptions::listScenes)},
        {"--monkey", {true, [](CommandLineOptions& o, const std::string& v) {
             // An unsigned 64-bit target admits seeds up to 18446744073709551615.
             uint64_t seed = 0;
             if (!ParseNumber(v, seed)) return "--monkey must be a seed, a whole number of 0 or more, not " + QuotedText::Of(v);
             o.monkey = seed;
             return std::string();
         }}},
        {"--help", Flag(&CommandLineOptions::help)},
        {"--stats", Flag(&CommandLineOptions::stats)},
        {"--data-dir", Named(&CommandLineOptions::dataDir, "--data-dir needs a folder")},
        {"--seed", {true, [](CommandLineOptions& o, const std::string& v) {
             // Kept in a field of its own, so --seed and --monkey can be given together with
             // different numbers.
             uint64_t seed = 0;
             if (!ParseNumber(v, seed)) return "--seed must be a whole number of 0 or more, not " + QuotedText::Of(v);
             o.seed = seed;
             return std::string();
         }}},
        {"--scene", Named(&CommandLineOptions::scene, "--scene needs a scene name")},
        {"--mode", OneOf(&CommandLineOptions::mode, {"endless", "academy"}, "--mode must be endless or academy")},
        {"--script", Named(&CommandLineOptions::script, "--script needs a file")},
        {"--ads", OneOf(&CommandLineOptions::ads, {"ready", "never", "instant"}, "--ads must be ready, never or instant")},
        {"--now", {true, [](CommandLineOptions& o, const std::string& v) {
             const std::string bad = "--now must be an ISO 8601 time such as 2026-12-23T10:00:00Z, not " + QuotedText::Of(v);
             // The year is checked on the text: a year past the clock's range would wrap once converted.
             int year = 0;
             // The size is tested first so that v[4] exists. A five-digit year such as 12026 fails
             // because its fifth character is a digit, not the dash.
             if (v.size() < 5 || v[4] != '-' || !ParseNumber(v.substr(0, 4), year)) return bad;
             o.now = Clock::ParseIso8601(v);
             if (!o.now) return bad;
             // A default TimePoint is the clock's epoch; comparing with it also refuses an instant
             // before the epoch when the written year is in range.
             if (year < kFirstYear || year > kLastYear || *o.now < Clock::TimePoint{}) {
                 return "--now must lie in the years " + std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                        ", not " + QuotedText::Of(v);
             }
             return std::string();
         }}},
        {"--window", {true, [](CommandLineOptions& o, const std::string& v) {
             std::vector<int> wh;
             // ParseInts has to come first: wh[0] and wh[1] are sure to exist only once it has
             // returned true.
             if (!ParseInts(v, 'x', 2, wh) || wh[0] < kMinWindowSide || wh[1] < kMinWindowSide ||
                 wh[0] > kMaxWindowSide || wh[1] > kMaxWindowSide) {
                 return "--window must be WIDTHxHEIGHT in pixels (" + std::to_string(kMinWindowSide) + " to " +
                        std::to_string(kMaxWindowSide) + "), such as 1280x720, not " + QuotedText::Of(v);
             }
             // Comparing the long side with four times the short one covers both orientations
             // without a division: 2560x640 and 640x2560 pass, 2564x640 does not.
             if (std::max(wh[0], wh[1]) > kMaxAspect * std::min(wh[0], wh[1])) {
                 return "--window must be at most " + std::to_string(kMaxAspect) +
                        " times as wide as high (or as high as wide), as screens are, not " + QuotedText::Of(v);
             }
             o.windowWidth = wh[0];
             o.windowHeight = wh[1];
             return std::string();
         }}},
        {"--safe-area", {true, [](CommandLineOptions& o, const std::string& v) {
             // Only the fixed limit can be tested here, since --window may come later on the
             // command line; the share of the window is tested after the loop.
             std::vector<int> ltrb;
             if (!ParseInts(v, ',', 4, ltrb)) {
                 return "--safe-area must be four pixel insets LEFT,TOP,RIGHT,BOTTOM such as 88,0,88,0, not " + QuotedText::Of(v);
             }
             // A notch or a rounded corner takes an edge of the screen, never most of it.
             if (*std::max_element(ltrb.begin(), ltrb.end()) > kMaxSafeAreaInset) {
                 // The limit works out at 7680 / 4 = 1920 pixels, and 1920 itself is accepted.
                 return "--safe-area insets must be at most " + std::to_string(kMaxSafeAreaInset) + " pixels each, not " +
                        QuotedText::Of(v);
             }
             o.safeArea = SafeAreaInsets{ltrb[0], ltrb[1], ltrb[2], ltrb[3]};
             return std::string();
         }}},
        {"--frames", {true, [](CommandLineOptions& o, const std::string& v) {
             long long n = 0;
             if (!ParseNumber(v, n) || n < 1) return "--frames must be a whole number of 1 or more, not " + QuotedText::Of(v);
             o.frames = n;
             return std::string();
         }}},
    };
    return specs;
}

} // namespace

// Accepts both "--name value" and "--name=value". An option given twice keeps its last value,
// since the setters simply assign.
CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLineResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first "=" only, and only behind "--": "--script=a=b" has the value "a=b",
        // while an argument without the dashes stays whole for the error message.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value has to be copied out before the name is cut short, which discards the text
            // after "=".
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "-h") name = "--help";
        auto spec = Specs().find(name);
        if (spec == Specs().end()) {
            result.error = name.rfind("-", 0) == 0 ? "unknown option " + QuotedText::Of(name) : "unexpected argument " + QuotedText::Of(name);
            return result;
        }
        if (spec->second.takesValue && !value) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // "--data-dir --headless" forgot the folder: the next option is not its value.
            // A value that really begins with "-" is written after "=".
            if (args[i + 1].rfind("-", 0) == 0) {
                result.error = name + " needs a value, not the option " + QuotedText::Of(args[i + 1]) + " (write " + name +
                               "=VALUE for a value that begins with \"-\")";
                return result;
            }
            // Advancing i here keeps the loop from reading the value as the next option.
            value = args[++i];
        } else if (!spec->second.takesValue && value) {
            result.error = name + " takes no value (it is a switch: write " + name + " alone), not " + QuotedText::Of(*value);
            return result;
        }
        // The empty default reaches switches only; an option that takes a value has one by now.
        result.error = spec->second.set(result.options, value.value_or(""));
        if (!result.ok()) return result;
    }
    CommandLineOptions& o = result.options;
    if (o.monkey && !o.script.empty()) {
        result.error = "--monkey and --script both drive the game: give one of them";
        return result;
    }
    // The share is tested only when a window width is set, as --window does. In a width of 1280,
    // insets of 320 left and 320 right give 2 * 640 = 1280 and just pass; one pixel more is
    // refused.
    if (o.safeArea && o.windowWidth > 0 &&
        (2 * (o.safeArea->left + o.safeArea->right) > o.windowWidth ||
         2 * (o.safeArea->top + o.safeArea->bottom) > o.windowHeight)) {
        result.error = "--safe-area must leave at least half of the window's width and height";
        return result;
    }
    // --mode opens the race of that mode, alone or with the same scene named.
    if (!o.mode.empty()) {
        // "--mode academy" alone sets the scene to AcademyGameplay. With "--scene Gameplay" beside
        // it the two disagree, and that is an error rather than one overriding the other.
        const std::string race = RaceSceneOf(o.mode);
        if (o.scene.empty()) {
            o.scene = race;
        } else if (o.scene != race) {
            result.error = "--mode " + o.mode + " is raced in the scene \"" + race + "\", not \"" + o.scene + "\"";
        }
    }
    return result;
}

CommandLineResult CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] conventionally holds the program's name, not an option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

// The limits and defaults in this text are written out by hand, not built from the constants
// above, so a change to an option or a limit has to be repeated here.
std::string CommandLine::Usage() {
    return std::string(kGameName) + " " + kGameVersion + "\n"
           "Usage: brivex [options]\n"
           "  --headless             run without a window or sound (fixed 1/60 s frames)\n"
           "  --data-dir DIR         keep the player's files in DIR\n"
           "  --seed N               seed the game's random numbers (repeatable runs)\n"
           "  --scene NAME           open the scene NAME first\n"
           "  --mode endless|academy open the race of that mode (Gameplay or AcademyGameplay)\n"
           "  --script FILE          run an automation script\n"
           "  --ads ready|never|instant  how the stand-in rewarded videos behave\n"
           "  --now ISO-TIME         the UTC time the run starts at (2026-12-23T10:00:00Z; 1970 to 2200)\n"
           "  --window WxH           the window or picture size in pixels (1280x720, headless 1920x1080;\n"
           "                         64 to 7680 a side, at most 4:1)\n"
           "  --safe-area L,T,R,B    pixels cut off the left, top, right and bottom edges\n"
           "  --monkey SEED          let a seeded monkey play (random taps, swipes, keys, brakes)\n"
           "  --check-assets         load and rasterise every asset, report what is missing or broken\n"
           "  --list-scenes          print the names of the scenes, one a line\n"
           "  --frames N             stop after N frames\n"
           "  --stats                show frame time, draw calls, texture memory and slow frames (F3 in a\n"
           "                         window), and print a summary line at exit\n"
           "  --help                 show this text\n";
}

} // namespace brivex
