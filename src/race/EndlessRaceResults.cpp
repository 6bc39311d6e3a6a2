/*
 * Books one finished endless race into the save and reports what changed. Save handles the lap
 * record and coins first, then the master challenge, then the three ordinary challenges. That
 * order matters: a race that completes the last ordinary challenge cannot win the master challenge
 * as well, which takes a further race.
 */
#include "race/EndlessRaceResults.h"

#include <algorithm>

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "core/StoredCount.h"

namespace brivex {
namespace {

int Load(const std::string& key, int fallback) { return GameSaveManager::LoadValueFromFile(key, fallback); }

// The mission is "master" or a number in text form; std::stoi throws on text that does not start
// with a number.
std::string Target(const std::string& map, const std::string& mission) {
    return (mission == "master" ? SaveKeys::TrackMasterTarget : SaveKeys::TrackChallengeTarget(std::stoi(mission))).For(map).name;
}
std::string Progress(const std::string& map, const std::string& mission) {
    return (mission == "master" ? SaveKeys::MasterChallenge : SaveKeys::TrackChallenge(std::stoi(mission))).For(map).name;
}

} // namespace

// Raises the stored total and the reported count together so they agree. The master challenge does
// not come through here and adds no trophy.
void EndlessRaceResults::AddTrophy(Outcome& outcome) {
    PlayerState::Count(SaveKeys::Trophies, 1);
    ++outcome.trophiesWon;
}

// Challenges 2 and 3 add up over races (laps, coins) and earn their trophy once, on reaching the target.
void EndlessRaceResults::AddUp(const std::string& progressKey, int gained, int target, Outcome& outcome) {
    int progress = Load(progressKey, 0);
    // Progress equal to the target marks a challenge as done, so later races neither add to it nor
    // earn a second trophy.
    if (progress == target) return;
    progress = StoredCount::Add(progress, gained);
    if (progress >= target) {
        AddTrophy(outcome);
        // Cut back to the target so that the equality test above holds next time: 45 of 50 plus 10
        // gives 55, which earns the trophy and is stored as 50.
        progress = target;
    }
    PlayerState::Set(IntKey{progressKey, 0}, progress);
}

EndlessRaceResults::Outcome EndlessRaceResults::Save(int laps, int coins) {
    // Filled in along the way; a race that changes no record or challenge returns it with its
    // defaults.
    Outcome outcome;
    // The coins, the record, the challenges and their trophies and helmet reach the disk together.
    SaveTransaction raceEnd;
    const std::string map = KnownCodes::Load(SaveKeys::TrackSelected, CatalogueCode::Track);

    const std::string recordKey = SaveKeys::LapsRecord.For(map).name;
    // Strictly more laps are needed, so equalling the record, or a first race of 0 laps, does not
    // count as new.
    if (laps > Load(recordKey, 0)) {
        PlayerState::Set(IntKey{recordKey, 0}, laps);
        outcome.newLapRecord = true;
    }
    PlayerState::GrantCoins(coins);
    PlayerState::Count(SaveKeys::RacesSinceFlashRoll, 1);

    // The master challenge is judged on the progress from before this race.
    JudgeMaster(map, laps, outcome);

    const int c1 = Load(Target(map, "1"), 1);
    const int c2 = Load(Target(map, "2"), 1);
    const int c3 = Load(Target(map, "3"), 1);
    int p1 = Load(Progress(map, "1"), 0);
    // Challenge 1 has to be met within a single race and stores no partial progress. With a target
    // of 10, 9 laps change nothing, while 12 laps store 10 and earn the trophy.
    if (p1 != c1 && laps >= c1) {
        p1 = c1;
        PlayerState::Set(IntKey{Progress(map, "1"), 0}, p1);
        AddTrophy(outcome);
    }
    AddUp(Progress(map, "2"), laps, c2, outcome);
    AddUp(Progress(map, "3"), coins, c3, outcome);
    return outcome;
}

bool EndlessRaceResults::JudgeMaster(const std::string& map, int laps, Outcome& outcome) {
    // The fallbacks differ on purpose of the comparison: with nothing stored, progress 0 against
    // target 1 reads as not done.
    const bool challengesDone = Load(Progress(map, "1"), 0) == Load(Target(map, "1"), 1) &&
                                Load(Progress(map, "2"), 0) == Load(Target(map, "2"), 1) &&
                                Load(Progress(map, "3"), 0) == Load(Target(map, "3"), 1);
    if (!challengesDone) return false;
    const int master = Load(Target(map, "master"), 1);
    // The laps of this race alone must reach the master target, and a challenge already completed
    // is not awarded again.
    if (Load(Progress(map, "master"), 0) == master || laps < master) return false;
    // Stored before the helmet is looked up, so the challenge counts as completed even on a track
    // that names no helmet.
    PlayerState::Set(IntKey{Progress(map, "master"), 0}, master);
    outcome.masterCompleted = true;
    const std::string helmet = GameSaveManager::LoadValueFromFile(SaveKeys::TrackMasterHelmet.For(map));
    if (helmet.empty()) return true;
    outcome.masterHelmet = helmet;
    // A helmet the player already owns is not listed twice.
    PlayerState::Unlock(PlayerState::Collection::Helmets, helmet);
    // Without a manager instance the helmet is still unlocked and reported, but no experience is
    // requested for it.
    if (GameManagerScript::Instance()) {
        GameManagerScript::Instance()->GetPlayerExp(PlayerState::ExpOf(PlayerState::Collection::Helmets, helmet), 0);
    }
    return true;
}

} // namespace brivex
