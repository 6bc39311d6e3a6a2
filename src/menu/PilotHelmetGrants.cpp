/*
 * Walks the helmet list once and collects, in list order, the codes that a pilot purchase adds; it
 * saves nothing itself.
 */
#include "menu/PilotHelmetGrants.h"

#include <algorithm>

#include "menu/HelmetUnlockRule.h"

namespace brivex {

std::vector<std::string> PilotHelmetGrants::For(const std::string& pilotCode, int ownedPilotsAfter,
                                                const OwnedCodeList& ownedHelmets, const std::vector<Helmet>& helmets) {
    std::vector<std::string> granted;
    for (const auto& helmet : helmets) {
        if (ownedHelmets.Contains(helmet.code)) continue;
        // ownedHelmets does not change during the loop, so a helmet listed twice would pass the
        // check above both times.
        if (std::find(granted.begin(), granted.end(), helmet.code) != granted.end()) continue;
        const auto rule = HelmetUnlockRule::Parse(helmet.rule);
        if (rule.GrantedWithPilot(pilotCode) || (rule.IsTenPilotsChallenge() && ownedPilotsAfter >= TEN_PILOTS)) {
            granted.push_back(helmet.code);
        }
    }
    return granted;
}

} // namespace brivex
