/*
 * Works out the progress figures by reading the save file again on each call; nothing is cached,
 * so a newly met challenge shows up the next time a figure is asked for.
 */
#include "menu/ModeDoneCounts.h"

#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "menu/AcademyUnlockRules.h"

namespace brivex {

bool ModeDoneCounts::AcademyTrackDone(int trackNumber) {
    for (int level = 1; level <= AcademyUnlockRules::LEVELS_PER_TRACK; ++level) {
        const std::string prefix = AcademyUnlockRules::LevelCode(trackNumber, level) + ".";
        // The keys end in ".1" to ".3" after the level code, and the first challenge not marked
        // yes settles the answer without reading the rest.
        for (int k = 1; k <= 3; ++k) {
            if (!SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::AcademyChallenge.For(prefix + std::to_string(k))))) {
                return false;
            }
        }
    }
    return true;
}

int ModeDoneCounts::AcademyTracksDone() {
    int done = 0;
    for (int t = 1; t <= TRACKS; ++t) done += AcademyTrackDone(t) ? 1 : 0;
    return done;
}

bool ModeDoneCounts::EndlessTrackDone(const std::string& mapCode) {
    // The two stored values are compared for equality, not as a threshold.
    return GameSaveManager::LoadValueFromFile(SaveKeys::TrackMasterTarget.For(mapCode)) ==
           GameSaveManager::LoadValueFromFile(SaveKeys::MasterChallenge.For(mapCode));
}

int ModeDoneCounts::EndlessTracksDone() {
    int done = 0;
    for (int t = 1; t <= TRACKS; ++t) done += EndlessTrackDone(AcademyUnlockRules::TrackCode(t)) ? 1 : 0;
    return done;
}

std::string ModeDoneCounts::OutOfFour(int done) { return std::to_string(done) + "/" + std::to_string(TRACKS); }

} // namespace brivex
