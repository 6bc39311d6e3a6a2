/*
 * Turns the result of one endless race into save-file changes and reports them in an Outcome. Save
 * stores the lap record and the counters first, then judges the master challenge, then the three
 * ordinary challenges. That order matters, because JudgeMaster reads the same progress keys that
 * the later steps write. A challenge counts as done when its stored progress equals its target, so
 * completion stores the target itself and not the laps or coins reached.
 */
#include "race/EndlessRaceResults.h"

#include <algorithm>

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveEncoding.h"
#include "core/StoredCount.h"

namespace brivex {
namespace {

int Load(const std::string& key, int fallback) { return GameSaveManager::LoadValueFromFile(key, fallback); }

std::string Target(const std::string& map, const std::string& mission) { return "data.maps." + map + ".mission." + mission; }
std::string Progress(const std::string& map, const std::string& mission) {
    return "player.maps." + map + ".mission." + mission;
}

// Whole codes are compared after the split, so a list holding only "h10" does not count as owning
// "h1".
bool Owns(const std::string& list, const std::string& code) {
    const auto codes = SaveEncoding::Split(list, SaveEncoding::LIST_SEPARATOR);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

void EndlessRaceResults::AddTrophy(Outcome& outcome) {
    StoredCount::AddToKey("player.maps.trophiesCount", 1);
    ++outcome.trophiesWon;
}

// Challenges 2 and 3 add up over races (laps, coins) and earn their trophy once, on reaching the target.
void EndlessRaceResults::AddUp(const std::string& progressKey, int gained, int target, Outcome& outcome) {
    int progress = Load(progressKey, 0);
    if (progress == target) return;
    progress = StoredCount::Add(progress, gained);
    // With 90 stored, a target of 100 and a gain of 25, the sum of 115 earns the trophy and is
    // stored as 100. The next race then meets the equality test above and returns before a second
    // trophy.
    if (progress >= target) {
        AddTrophy(outcome);
        progress = target;
    }
    GameSaveManager::SaveKeyToFile(progressKey, progress);
}

EndlessRaceResults::Outcome EndlessRaceResults::Save(int laps, int coins) {
    Outcome outcome;
    const std::string map = KnownCodes::Load("player.map.selected", CatalogueCode::Track);

    const std::string recordKey = "player.maps.lapsRecord." + map;
    // Equalling the record is not a new one, and a track without a record counts as 0, so a race
    // of 0 laps sets none.
    if (laps > Load(recordKey, 0)) {
        GameSaveManager::SaveKeyToFile(recordKey, laps);
        outcome.newLapRecord = true;
    }
    StoredCount::AddToKey("player.currency.coins", coins);
    StoredCount::AddToKey("player.games.completed.count", 1);
    GameSaveManager::SyncFile();

    // The master challenge is judged on the progress from before this race.
    JudgeMaster(map, laps, outcome);

    const int c1 = Load(Target(map, "1"), 1);
    const int c2 = Load(Target(map, "2"), 1);
    const int c3 = Load(Target(map, "3"), 1);
    int p1 = Load(Progress(map, "1"), 0);
    // This challenge must be met in a single race: laps short of the target are not stored, so
    // nothing adds up.
    if (p1 != c1 && laps >= c1) {
        p1 = c1;
        GameSaveManager::SaveKeyToFile(Progress(map, "1"), p1);
        AddTrophy(outcome);
    }
    AddUp(Progress(map, "2"), laps, c2, outcome);
    AddUp(Progress(map, "3"), coins, c3, outcome);
    GameSaveManager::SyncFile();
    return outcome;
}

bool EndlessRaceResults::JudgeMaster(const std::string& map, int laps, Outcome& outcome) {
    // The fallbacks differ, 0 for progress and 1 for the target, so a track with neither value
    // stored does not pass as done.
    const bool challengesDone = Load(Progress(map, "1"), 0) == Load(Target(map, "1"), 1) &&
                                Load(Progress(map, "2"), 0) == Load(Target(map, "2"), 1) &&
                                Load(Progress(map, "3"), 0) == Load(Target(map, "3"), 1);
    if (!challengesDone) return false;
    const int master = Load(Target(map, "master"), 1);
    if (Load(Progress(map, "master"), 0) == master || laps < master) return false;
    GameSaveManager::SaveKeyToFile(Progress(map, "master"), master);
    outcome.masterCompleted = true;
    const std::string helmet = GameSaveManager::LoadValueFromFile(Target(map, "master.helmet"), std::string());
    // Without a helmet the challenge is still complete; the final sync in Save covers the progress
    // written above.
    if (helmet.empty()) return true;
    outcome.masterHelmet = helmet;
    const std::string owned = GameSaveManager::LoadValueFromFile("player.unlockedHelmets", std::string("h1"));
    // A helmet the player already owns is not listed twice.
    if (!Owns(owned, helmet)) GameSaveManager::AppendCodeToList("player.unlockedHelmets", helmet, "h1");
    // Experience is given even if the helmet was already owned, and is 50 when the helmet has no
    // entry of its own.
    if (GameManagerScript::Instance()) {
        GameManagerScript::Instance()->GetPlayerExp(Load("data.exp." + helmet, 50), 0);
    }
    GameSaveManager::SyncFile();
    return true;
}

} // namespace brivex
