#pragma once
// The templates the home shows on its panel: each pilot standing ("pilot_model_N_menu", drawn by
// the camera on the player panel, at canvas size) and the home's helmet effect
// ("H_HelmetEffect_h20", UI flames over the helmet image).
namespace brivex {

class TemplateRegistry;

class MenuModelTemplates {
public:
    static constexpr int PILOTS = 14;
    // Where a pilot stands on the player panel (canvas units from its centre) and its size.
    static constexpr float PILOT_X = 130, PILOT_Y = 60, PILOT_SCALE = 80;
    static void Register(TemplateRegistry& registry);
};

} // namespace brivex
