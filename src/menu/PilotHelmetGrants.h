#pragma once
// The helmets that come with a pilot purchase: every helmet tied to that pilot, and the helmet of
// the ten-pilots challenge once the purchase leaves ten or more pilots owned. A helmet the player
// already owns is never granted again.
#include <string>
#include <vector>

#include "menu/OwnedCodeList.h"

namespace brivex {

class PilotHelmetGrants {
public:
    static constexpr int TEN_PILOTS = 10;

    struct Helmet {
        std::string code;
        std::string rule; // "data.helmets.unlock." + code
    };

    static std::vector<std::string> For(const std::string& pilotCode, int ownedPilotsAfter,
                                        const OwnedCodeList& ownedHelmets, const std::vector<Helmet>& helmets);
};

} // namespace brivex
