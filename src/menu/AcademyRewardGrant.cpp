/*
 * Turns the waiting reward list into unlocked items and the experience they are worth. Unlock
 * keeps the known entries once, hands them to PlayerState grouped by kind, then walks the ordered
 * list again to report those that were newly added. A position in KINDS stands for the kind in all
 * the sets and lists between these steps.
 */
#include "menu/AcademyRewardGrant.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "core/GameCatalogue.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace brivex {
namespace {

struct RewardKind {
    const char* name;
    PlayerState::Collection collection;
    CatalogueCode catalogue;
};

constexpr std::array KINDS{
    RewardKind{"pilot", PlayerState::Collection::Pilots, CatalogueCode::Pilot},
    RewardKind{"vehicle", PlayerState::Collection::Vehicles, CatalogueCode::Vehicle},
    RewardKind{"helmet", PlayerState::Collection::Helmets, CatalogueCode::Helmet},
};

std::optional<size_t> KindIndex(const std::string& kind) {
    for (size_t k = 0; k < KINDS.size(); ++k) {
        if (kind == KINDS[k].name) return k;
    }
    return std::nullopt;
}

} // namespace

AcademyRewardGrant::Result AcademyRewardGrant::Unlock(const std::string& unlockables) {
    SaveTransaction grant;
    std::array<std::unordered_set<std::string>, KINDS.size()> known;
    for (size_t k = 0; k < KINDS.size(); ++k) {
        // One lookup set per kind is built up front, so a long list does not search the catalogue
        // again for its entries.
        for (std::string& code : GameCatalogue::Codes(KINDS[k].catalogue)) known[k].insert(std::move(code));
    }
    // Each known reward once, in the list's order, by kind.
    std::vector<std::pair<size_t, std::string>> wanted;
    std::array<std::vector<std::string>, KINDS.size()> codes;
    std::set<std::pair<size_t, std::string>> seen;
    size_t skipped = 0;
    std::string firstSkipped;
    for (MenuEventCheck::Unlockable& entry : MenuEventCheck::ParseUnlockables(unlockables)) {
        const auto kind = KindIndex(entry.kind);
        if (!kind || !known[*kind].count(entry.code)) {
            // Only the first skipped entry is kept for the log, so a long bad list still gives one
            // short warning.
            if (skipped++ == 0) firstSkipped = entry.kind + "^" + entry.code;
            continue;
        }
        if (!seen.emplace(*kind, entry.code).second) continue;
        // Copied here because the next line moves the code away.
        codes[*kind].push_back(entry.code);
        wanted.emplace_back(*kind, std::move(entry.code));
    }
    if (skipped > 0) {
        Log::Warning(std::to_string(skipped) + " academy rewards are no vehicle, pilot or helmet the game knows (the first " +
                     QuotedText::Of(firstSkipped) + "); skipped");
    }

    std::set<std::pair<size_t, std::string>> added;
    long long exp = 0;
    for (size_t k = 0; k < KINDS.size(); ++k) {
        for (std::string& code : PlayerState::UnlockEach(KINDS[k].collection, codes[k])) {
            // A negative worth counts as 0, and the sum is kept in a wider type so that it can be
            // capped at the int maximum instead of overflowing.
            exp += std::max(0, PlayerState::ExpOf(KINDS[k].collection, code));
            added.emplace(k, std::move(code));
        }
    }
    Result result;
    result.exp = static_cast<int>(std::min<long long>(exp, std::numeric_limits<int>::max()));
    for (auto& [kind, code] : wanted) {
        // For "helmet^b;pilot^a;pilot^c" with c already owned, pilots are unlocked first, yet the
        // result lists b and then a.
        if (added.count({kind, code})) result.granted.push_back({KINDS[kind].name, std::move(code)});
    }
    PlayerState::Set(SaveKeys::AcademyRewardsToGet, std::string());
    return result;
}

} // namespace brivex
