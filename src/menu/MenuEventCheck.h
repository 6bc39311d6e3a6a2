#pragma once
// Which one start-up event the home runs, in a fixed order of precedence: the tutorial, the daily
// lucky wheel, academy rewards waiting to be granted, a request to open the academy section.
#include <chrono>
#include <string>
#include <vector>

namespace brivex {

class MenuEventCheck {
public:
    using Time = std::chrono::system_clock::time_point;
    enum class Event { Tutorial, LuckyWheel, AcademyUnlockables, OpenAcademy, None };

    struct State {
        int tutorialStep = 0;
        Time now;
        Time lastWheelDate;
        std::string unlockables; // "kind^code;kind^code..."
        std::string sceneToLoad;
    };
    struct Unlockable {
        std::string kind; // "pilot", "vehicle", "helmet"
        std::string code;
    };

    static Event Decide(const State& state);
    // A spin is due once a whole day has gone by since the last one.
    static bool IsWheelDue(Time now, Time lastWheelDate);
    // The waiting rewards in order; an entry that is not kind "^" code is skipped with a log line.
    static std::vector<Unlockable> ParseUnlockables(const std::string& text);
    // Reads the four keys from the save file (bad dates fall back to two days ago).
    static State ReadStored(Time now);
};

} // namespace brivex
