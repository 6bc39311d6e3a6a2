#pragma once
// What an academy victory leaves in the save: the race's coins, the level's challenges, and on
// the first completion the experience and coin bonus and the level's rewards for the home menu.
#include <array>
#include <string>

namespace brivex {

class AcademyRaceResults {
public:
    struct Score {
        bool firstTimeClear = false;
        int bonusExp = 0;
        int bonusCoins = 0;
        bool hasUnlockables = false;
        std::array<bool, 3> challengesDone{}; // after this race, earlier races included
        int challengesCompletedNow = 0;
        int levelCoins = 0; // coins laid out in the level
        int levelStars = 0; // stars laid out in the level
    };

    // Saves the results of a won race on `level` and syncs the save file. A level code that is
    // not track "." level adds the coins only.
    static Score SaveAcademyScore(const std::string& level, int coinsCollected, int starsCollected);

    // "2.3" into (2, 3); false for anything else.
    static bool ParseLevelCode(const std::string& code, int& track, int& level);
    // "100,2500" into experience and coins; missing parts count as 0.
    static void ParseBonus(const std::string& bonus, int& exp, int& coins);
    static std::string ChallengeKey(const std::string& level, int challenge);
};

} // namespace brivex
