/*
 * Answers what is open in the academy by comparing a track or level with the last level done,
 * which is read from the save and range-checked first.
 */
#include "menu/AcademyUnlockRules.h"

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace brivex {

AcademyUnlockRules::Level AcademyUnlockRules::LastLevelDone() {
    return ReadLastDone(GameSaveManager::LoadValueFromFile(SaveKeys::AcademyLastDone));
}

AcademyUnlockRules::Level AcademyUnlockRules::ReadLastDone(const std::string& stored) {
    const auto level = SaveEncoding::ParseAcademyLevel(stored);
    // Level 0 is let through because "1.0" stands for nothing done.
    if (level && level->track >= 1 && level->track <= TRACKS && level->level >= 0 && level->level <= LEVELS_PER_TRACK) {
        return *level;
    }
    Log::Warning(SaveKeys::AcademyLastDone.name + " holds " + QuotedText::Of(stored) + ", not a level code; the academy opens as \"" +
                 NOTHING_DONE + "\"");
    return Level{1, 0};
}

bool AcademyUnlockRules::IsTrackUnlocked(int trackIndex, Level lastDone) {
    // The index counts from 0 and lastDone.track from 1, so "less than" includes the current
    // track: at "2.1" indexes 0 and 1 are open, at "2.3" index 2 is too.
    return trackIndex < lastDone.track || (lastDone.level == LEVELS_PER_TRACK && trackIndex == lastDone.track);
}

bool AcademyUnlockRules::IsLevelUnlocked(Level level, Level lastDone) {
    if (level.track < lastDone.track) return true;
    if (level.track == lastDone.track) return level.level <= lastDone.level + 1;
    // At "1.3" level 2.1 opens, but 2.2 stays closed until 2.1 is done.
    return level.track == lastDone.track + 1 && level.level == 1 && lastDone.level == LEVELS_PER_TRACK;
}

std::string AcademyUnlockRules::TrackCode(int trackNumber) { return "Map" + std::to_string(trackNumber); }

std::string AcademyUnlockRules::LevelCode(int trackNumber, int levelNumber) {
    return SaveEncoding::FormatAcademyLevel(Level{trackNumber, levelNumber});
}

} // namespace brivex
