#pragma once
// How a helmet is obtained, from its catalogue rule ("data.helmets.unlock." + code), fields
// joined by "^":
//   "cost^coins^5000"           bought in the helmet panel for coins
//   "cost^cash^helmet_pack_01"  comes with a shop pack (taken straight from the panel too)
//   "quest^quest_Map1"          granted by a challenge
//   "character^pilot_model_2"   granted with a pilot
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brivex {

enum class HelmetUnlockKind {
    Coins,     // a price in coins
    Cash,      // a shop pack
    OtherCost, // "cost" with another second field, or a coin price that cannot be read: no action
    Quest,
    Character,
    Unknown,   // any other first field: the slot is left as it was
};

class HelmetUnlockRule {
public:
    static constexpr const char* DEFAULT_RULE = "cost^coins^5000";
    static constexpr const char* TEN_PILOTS_CHALLENGE = "quest_get_10_pilots";

    static HelmetUnlockRule Parse(std::string_view rule);

    HelmetUnlockKind kind() const { return kind_; }
    // The challenge, the pilot or the pack the rule names; empty when it names none.
    const std::string& subject() const { return subject_; }
    // The coin price as written (shown on the slot).
    const std::string& priceText() const { return priceText_; }
    // The coin price: a 16-bit integer of 0 or more; absent for any other rule.
    std::optional<int> price() const { return price_; }

    bool GrantedWithPilot(std::string_view pilotCode) const;
    bool IsTenPilotsChallenge() const;

private:
    HelmetUnlockKind kind_ = HelmetUnlockKind::Unknown;
    std::string subject_;
    std::string priceText_;
    std::optional<int> price_;
};

} // namespace brivex
