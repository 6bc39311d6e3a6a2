#pragma once
// What a track button of the tracks menu shows: locked until enough trophies are collected, then
// its three first challenges, then, once those are done, the master challenge. A challenge is done
// when its stored progress equals the catalogue's target.
#include <array>
#include <string>

namespace brivex {

class MapButtonView {
public:
    enum class Kind { Locked, Challenges, Master };

    struct Progress {
        int trophies = 0;
        int neededTrophies = 1;
        std::array<int, 3> targets{1, 1, 1};
        std::array<int, 3> progress{0, 0, 0};
        int masterTarget = 1;
        int masterProgress = 0;
    };

    static constexpr int TOTAL_TROPHIES = 12;

    // The track's keys with their defaults (a value that is not a number reads as its default).
    static Progress Load(const std::string& mapCode);

    static Kind ViewOf(const Progress& p);
    // challenge from 0 (the laps in a row) to 2 (the coins).
    static bool ChallengeDone(const Progress& p, int challenge);
    static bool MasterDone(const Progress& p);
};

} // namespace brivex
