/*
 * Reads a track's stored numbers into a Progress, from which the other methods decide the view
 * without touching the save again. The checks run in order, so a locked track stays locked
 * whatever its challenges say.
 */
#include "menu/MapButtonView.h"

#include "core/GameSaveManager.h"

namespace brivex {

MapButtonView::Progress MapButtonView::Load(const std::string& mapCode) {
    Progress p;
    const std::string data = "data.maps." + mapCode, player = "player.maps." + mapCode;
    p.trophies = GameSaveManager::LoadValueFromFile(TROPHIES_KEY, 0);
    // A track with no stored data needs 1 trophy and has targets of 1 against progress of 0, so
    // nothing counts as done by default.
    p.neededTrophies = GameSaveManager::LoadValueFromFile(data + ".neededTrophiesCount", 1);
    for (int k = 0; k < 3; ++k) {
        // The keys count from 1 and the arrays from 0: targets[0] comes from ".mission.1".
        const std::string mission = ".mission." + std::to_string(k + 1);
        p.targets[k] = GameSaveManager::LoadValueFromFile(data + mission, 1);
        p.progress[k] = GameSaveManager::LoadValueFromFile(player + mission, 0);
    }
    p.masterTarget = GameSaveManager::LoadValueFromFile(data + ".mission.master", 1);
    p.masterProgress = GameSaveManager::LoadValueFromFile(player + ".mission.master", 0);
    return p;
}

MapButtonView::Kind MapButtonView::ViewOf(const Progress& p) {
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
