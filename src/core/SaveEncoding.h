#pragma once
// How values are written as text in the save and localization files. Every value in those files
// is text; these are the shapes the game stores in them:
//   integer        decimal ASCII digits, "-" for negatives          "12000", "-1"
//   flag           "Y" or "N"                                        "player.ads.removed"
//   code list      codes joined by ";", empty text for an empty list "h1;h4"
//   rule           fields joined by "^"                              "cost^coins^5000"
//   bundle         entries joined by "^", kind and value by ","      "vehicle,player_go_kart_skin_4^coins,10000"
//   reward list    entries joined by ";", kind and amount by ","     "coins,100;exp,25"
//   pair           two integers joined by ","                        "100,2500"
//   academy level  track "." level; "1.0" is no level at all         "2.3"
//   number table   numbers joined by ";", always with a "." point    "0.7;0.75;0.8"
//   date           ISO 8601 UTC date and time                        "2026-12-23T09:57:10Z"
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brivex {

class SaveEncoding {
public:
    static constexpr char LIST_SEPARATOR = ';';
    static constexpr char RULE_SEPARATOR = '^';
    static constexpr char ENTRY_SEPARATOR = ',';
    static constexpr char LEVEL_SEPARATOR = '.';
    static constexpr std::string_view YES = "Y";
    static constexpr std::string_view NO = "N";

    using Time = std::chrono::system_clock::time_point;

    struct AcademyLevel {
        int track = 1;
        int level = 0;
        bool operator==(const AcademyLevel&) const = default;
    };

    static std::string FormatInt(int value);
    // Only an optional "-" followed by decimal digits that fit in 32 bits; anything else is
    // not an integer.
    static std::optional<int> ParseInt(std::string_view text);

    static std::string FormatFlag(bool value);
    static bool IsYes(std::string_view text);

    // The empty text is the empty list; otherwise every separator starts a new entry.
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::string Join(const std::vector<std::string>& entries, char separator);
    // The list with the code added at the end (the code alone for an empty list). Duplicates
    // are not checked: appending an owned code lists it twice.
    static std::string AppendCode(const std::string& list, const std::string& code);

    static std::optional<std::pair<int, int>> ParsePair(std::string_view text);

    static std::string FormatAcademyLevel(AcademyLevel level);
    static std::optional<AcademyLevel> ParseAcademyLevel(std::string_view text);

    // Numbers with a "." point whatever the locale; the shortest text that reads back the same.
    static std::string FormatNumber(float value);
    static std::optional<float> ParseNumber(std::string_view text);
    static std::optional<std::vector<float>> ParseNumberTable(std::string_view text);

    // "YYYY-MM-DDTHH:MM:SS[.fraction]Z"; the fraction appears only when the moment has one, so
    // every moment reads back unchanged. Parsing also accepts a "+HH:MM" or "-HH:MM" offset,
    // and only the years of the game's clock (1970 to 2200).
    static std::string FormatDate(Time time);
    static std::optional<Time> ParseDate(std::string_view text);
};

} // namespace brivex
