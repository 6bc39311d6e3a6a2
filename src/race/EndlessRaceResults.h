#pragma once
// What an endless race leaves in the save file: the coins, the track's lap record, the games
// played, and the progress of the track's three challenges and its master challenge (trophies,
// and the master helmet with its experience).
#include <string>

namespace brivex {

class EndlessRaceResults {
public:
    // What one save changed, for the end panel and tests.
    struct Outcome {
        bool newLapRecord = false;
        int trophiesWon = 0;
        bool masterCompleted = false;
        std::string masterHelmet; // given with the master challenge, if any
    };

    // Saves a race of `laps` laps and `coins` coins on the selected map and syncs the file.
    static Outcome Save(int laps, int coins);

private:
    static bool JudgeMaster(const std::string& map, int laps, Outcome& outcome);
    static void AddTrophy(Outcome& outcome);
    static void AddUp(const std::string& progressKey, int gained, int target, Outcome& outcome);
};

} // namespace brivex
