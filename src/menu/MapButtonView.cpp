/*
 * Turns the saved figures of one track into what its button shows. Load does the reading and
 * returns a plain snapshot; ViewOf, ChallengeDone and MasterDone work on that snapshot alone.
 */
#include "menu/MapButtonView.h"

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"

namespace brivex {

MapButtonView::Progress MapButtonView::Load(const std::string& mapCode) {
    Progress p;
    p.trophies = GameSaveManager::LoadValueFromFile(SaveKeys::Trophies);
    p.neededTrophies = GameSaveManager::LoadValueFromFile(SaveKeys::TrackTrophiesNeeded.For(mapCode));
    for (int k = 0; k < 3; ++k) {
        // The save keys number the challenges from 1 and the arrays from 0, so k = 0 reads
        // challenge 1.
        p.targets[k] = GameSaveManager::LoadValueFromFile(SaveKeys::TrackChallengeTarget(k + 1).For(mapCode));
        p.progress[k] = GameSaveManager::LoadValueFromFile(SaveKeys::TrackChallenge(k + 1).For(mapCode));
    }
    p.masterTarget = GameSaveManager::LoadValueFromFile(SaveKeys::TrackMasterTarget.For(mapCode));
    p.masterProgress = GameSaveManager::LoadValueFromFile(SaveKeys::MasterChallenge.For(mapCode));
    return p;
}

MapButtonView::Kind MapButtonView::ViewOf(const Progress& p) {
    // Exactly enough trophies unlock the track: 5 of 5 passes, 4 of 5 stays locked.
    if (p.trophies < p.neededTrophies) return Kind::Locked;
    for (int k = 0; k < 3; ++k) {
        if (!ChallengeDone(p, k)) return Kind::Challenges;
    }
    return Kind::Master;
}

bool MapButtonView::ChallengeDone(const Progress& p, int challenge) {
    return challenge >= 0 && challenge < 3 && p.progress[challenge] == p.targets[challenge];
}

bool MapButtonView::MasterDone(const Progress& p) { return p.masterProgress == p.masterTarget; }

} // namespace brivex
