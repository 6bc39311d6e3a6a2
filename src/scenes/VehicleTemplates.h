#pragma once
// The object templates of the race vehicles, one per vehicle code (label "gameplay_vehicles"),
// and the effects that sit on them: the shield bubble ("fx_shield_bubble"), the five turbo flames
// ("fx_turbo_1".."fx_turbo_5"), the academy aura ("vehicle_aura") and the helmet flames
// ("G_HelmetEffect_h20").
//
// A vehicle is its body (sprite and animator, root of the template) with the wheels group as
// first child and the pilot slot as second: for a kart the pilot body with the helmet as its
// child, for a car the helmet itself. The race vehicle fills the pilot and helmet sprites and
// scales the body to the race size.
#include <string>
#include <vector>

namespace brivex {

class TemplateRegistry;

class VehicleTemplates {
public:
    static constexpr const char* LABEL = "gameplay_vehicles";
    static const std::vector<std::string>& VehicleCodes();
    static std::string ShieldEffectAddress() { return "fx_shield_bubble"; }
    static std::string TurboEffectAddress(int level) { return "fx_turbo_" + std::to_string(level); }
    static void Register(TemplateRegistry& registry);
};

} // namespace brivex
