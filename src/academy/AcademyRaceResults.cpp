/*
 * Books a won academy race into the save and reports what changed. SaveAcademyScore grants the
 * race's coins first, then compares the level with the last one done to decide on the first-clear
 * bonus and rewards, and finally settles the three challenges. Bonus and challenges are guarded by
 * what the save already holds, but the race's coins are granted on each call, so it must run once
 * per win.
 */
#include "academy/AcademyRaceResults.h"

#include <charconv>

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "core/StoredCount.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace brivex {
namespace {

constexpr float LEVEL_UP_ANIM_DELAY = 1.8f;

// The whole text must be a number that fits an int: "3" passes, while "", " 3" and "3x" fail. On
// "3x" `out` has already been set to 3 when false comes back, so callers must reset it or ignore
// it after a failure.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

// Splits at the first dot, so "2.3.1" fails on its second part, "3.1". After false, `track` may
// already hold a value.
bool AcademyRaceResults::ParseLevelCode(const std::string& code, int& track, int& level) {
    const size_t dot = code.find('.');
    if (dot == std::string::npos) return false;
    return ParseInt(std::string_view(code).substr(0, dot), track) && ParseInt(std::string_view(code).substr(dot + 1), level);
}

void AcademyRaceResults::ParseBonus(const std::string& bonus, int& exp, int& coins) {
    exp = coins = 0;
    const size_t comma = bonus.find(',');
    // When there is no comma, substr with npos takes the whole text, so "100" gives 100 experience
    // and 0 coins. The reset to 0 drops a number half read from something like "100x".
    if (!ParseInt(std::string_view(bonus).substr(0, comma), exp)) exp = 0;
    if (comma == std::string::npos || !ParseInt(std::string_view(bonus).substr(comma + 1), coins)) coins = 0;
}

std::string AcademyRaceResults::ChallengeKey(const std::string& level, int challenge) {
    return SaveKeys::AcademyChallenge.For(level + "." + std::to_string(challenge)).name;
}

AcademyRaceResults::Score AcademyRaceResults::SaveAcademyScore(const std::string& level, int coinsCollected,
                                                               int starsCollected) {
    Score score;
    // The race's coins, the first-clear bonus and rewards, and the challenges reach the disk together.
    SaveTransaction levelEnd;
    PlayerState::GrantCoins(coinsCollected);
    int l1 = 0, l2 = 0, d1 = 0, d2 = 0;
    const std::string lastDone = GameSaveManager::LoadValueFromFile(SaveKeys::AcademyLastDone);
    if (!ParseLevelCode(level, l1, l2)) {
        Log::Warning("academy level " + QuotedText::Of(level) + " is not a level code; only the race's coins are kept");
        return score;
    }
    if (!ParseLevelCode(lastDone, d1, d2)) d1 = d2 = 0; // a damaged record counts as nothing done

    score.levelCoins = GameSaveManager::LoadValueFromFile(SaveKeys::AcademyLevelCoins.For(level));
    score.levelStars = GameSaveManager::LoadValueFromFile(SaveKeys::AcademyLevelStars.For(level));
    // Compares track first, then level, as numbers: 1.10 comes after 1.9, which a text comparison
    // would reverse. With 1.3 as the last done, 2.1 is a first clear, while 1.3 and 1.2 are
    // replays.
    score.firstTimeClear = l1 > d1 || (l1 == d1 && l2 > d2);
    if (score.firstTimeClear) {
        PlayerState::Set(SaveKeys::AcademyLastDone, level);
        ParseBonus(GameSaveManager::LoadValueFromFile(SaveKeys::AcademyFirstClearBonus.For(level)), score.bonusExp,
                   score.bonusCoins);
        if (GameManagerScript::Instance()) {
            GameManagerScript::Instance()->GetPlayerExp(score.bonusExp, LEVEL_UP_ANIM_DELAY);
        } else {
            Log::Warning("no game manager: the first-completion experience of " + level + " is not granted");
        }
        PlayerState::GrantCoins(score.bonusCoins);
        const std::string unlockables = GameSaveManager::LoadValueFromFile(SaveKeys::AcademyLevelRewards.For(level));
        score.hasUnlockables = !unlockables.empty();
        if (score.hasUnlockables) {
            // Rewards still waiting for the home menu are kept, not overwritten.
            const std::string pending = GameSaveManager::LoadValueFromFile(SaveKeys::AcademyRewardsToGet);
            PlayerState::Set(SaveKeys::AcademyRewardsToGet, pending.empty() ? unlockables : pending + ";" + unlockables);
        }
    }

    // Winning alone meets the first challenge; the other two need exactly the coins and stars laid
    // out in the level.
    const bool met[3] = {true, coinsCollected == score.levelCoins, starsCollected == score.levelStars};
    for (int k = 0; k < 3; ++k) {
        const std::string key = ChallengeKey(level, k + 1);
        bool done = GameSaveManager::LoadValueFromFile(key, std::string("N")) == "Y";
        // A challenge done in an earlier race stays done even if this race misses it, and is not
        // counted again. If the first was done before and this win takes all the coins but not all
        // the stars, challengesCompletedNow is 1.
        if (!done && met[k]) {
            PlayerState::SetFlag(SaveKeys::AcademyChallenge.For(level + "." + std::to_string(k + 1)), true);
            ++score.challengesCompletedNow;
            done = true;
        }
        score.challengesDone[static_cast<size_t>(k)] = done;
    }
    PlayerState::Count(SaveKeys::AcademyStars, score.challengesCompletedNow);
    return score;
}

} // namespace brivex
