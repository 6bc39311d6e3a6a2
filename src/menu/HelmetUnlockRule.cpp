#include "menu/HelmetUnlockRule.h"

#include <cstdint>
#include <limits>

#include "core/SaveEncoding.h"

namespace brivex {

HelmetUnlockRule HelmetUnlockRule::Parse(std::string_view rule) {
    const auto fields = SaveEncoding::Split(rule, SaveEncoding::RULE_SEPARATOR);
    HelmetUnlockRule out;
    if (fields.empty()) return out;
    const auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    const std::string& kind = fields[0];
    if (kind == "quest" || kind == "character") {
        out.subject_ = field(1);
        // A rule that names no challenge or pilot can never be met; it is left alone.
        if (!out.subject_.empty()) out.kind_ = kind == "quest" ? HelmetUnlockKind::Quest : HelmetUnlockKind::Character;
        return out;
    }
    if (kind != "cost") return out;
    out.kind_ = HelmetUnlockKind::OtherCost;
    if (field(1) == "coins") {
        out.priceText_ = field(2);
        const auto price = SaveEncoding::ParseInt(out.priceText_);
        // A price the panel cannot charge (not a number, negative, past 16 bits) sells nothing.
        if (price && *price >= 0 && *price <= std::numeric_limits<int16_t>::max()) {
            out.kind_ = HelmetUnlockKind::Coins;
            out.price_ = *price;
        }
    } else if (field(1) == "cash") {
        out.kind_ = HelmetUnlockKind::Cash;
        out.subject_ = field(2);
    }
    return out;
}

bool HelmetUnlockRule::GrantedWithPilot(std::string_view pilotCode) const {
    return kind_ == HelmetUnlockKind::Character && subject_ == pilotCode;
}

bool HelmetUnlockRule::IsTenPilotsChallenge() const {
    return kind_ == HelmetUnlockKind::Quest && subject_ == TEN_PILOTS_CHALLENGE;
}

} // namespace brivex
