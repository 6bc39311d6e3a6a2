#pragma once
// Which academy tracks and levels the player may choose, from the last level done
// ("player.academy.lastLvDone", "1.0" while nothing is done): levels open one after another, and
// a track opens once level 3 of the one before it is done.
#include <string>

#include "core/SaveEncoding.h"

namespace brivex {

class AcademyUnlockRules {
public:
    using Level = SaveEncoding::AcademyLevel;

    static constexpr int TRACKS = 4;
    static constexpr int LEVELS_PER_TRACK = 3;
    static constexpr const char* NOTHING_DONE = "1.0";

    // The stored last level done; a value that is no level code from "1.0" to "4.3" is read as
    // "1.0" with a warning, and stays stored as it is.
    static Level LastLevelDone();
    static Level ReadLastDone(const std::string& stored);

    // trackIndex from 0.
    static bool IsTrackUnlocked(int trackIndex, Level lastDone);
    static bool IsLevelUnlocked(Level level, Level lastDone);

    // "Map" followed by the track number (from 1); "2.3" for track 2, level 3.
    static std::string TrackCode(int trackNumber);
    static std::string LevelCode(int trackNumber, int levelNumber);
};

} // namespace brivex
