/*
 * Registers the recipes for the models shown on the home: the standing pilots and the helmet
 * flames. Register only stores a function under each address; the objects are made when the
 * registry calls it with a world and a parent. The address also serves to find the sprites, so the
 * art has to carry the same names.
 */
#include "scenes/MenuModelTemplates.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "scenes/RaceArt.h"
#include "scenes/SceneArt.h"

namespace brivex {
namespace {

// It also stays above the podium (5) and the backdrop (-100) that the home scene creates.
constexpr int kPilotOrder = 15; // behind the vehicle (20 and up)

GameObject* BuildPilot(World& world, Transform* parent, const std::string& address) {
    GameObject* pilot = RaceArt::CreateSprite(world, address, parent, RaceArt::FindSprite(address), kPilotOrder,
                                              {MenuModelTemplates::PILOT_X, MenuModelTemplates::PILOT_Y, 0});
    pilot->transform().SetLocalScale(MenuModelTemplates::PILOT_SCALE);
    auto* animator = pilot->AddComponent<Animator>();
    // Breathing: a slow, slight stretch.
    AnimationClip idle{"PilotIdleAnim", 2.4f, true, {}};
    // Only the height changes, from 80 to 80.96 and back. The first and last keys are equal, so
    // the loop has no jump.
    idle.Track("", AnimProperty::ScaleY,
               {{0, MenuModelTemplates::PILOT_SCALE}, {1.2f, MenuModelTemplates::PILOT_SCALE * 1.012f, Ease::InOut},
                {2.4f, MenuModelTemplates::PILOT_SCALE, Ease::InOut}});
    animator->AddState(idle);
    animator->defaultState = "PilotIdleAnim";
    return pilot;
}

// Flames over the top of the home's helmet image, three frames cycled.
GameObject* BuildHomeHelmetFlames(World& world, Transform* parent, const std::string& address) {
    // Under a parent the flames are a UI rectangle hung from its top centre; without one the root
    // is a plain world object.
    GameObject* root = parent ? ui::CreateRect(parent->gameObject(), address, UiRect::Anchored({0.5f, 1}, {0, -70}, {117, 130}))
                              : world.CreateObject(address);
    for (const char* frame : {"flame_1", "flame_2", "flame_3"}) {
        Image* image = ui::CreateImage(*root, frame, SceneSprite(address, frame), {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0}});
        image->raycastTarget = false;
        // Only the first frame starts active, so the three never show together before the cycle
        // runs.
        image->gameObject().SetActive(std::string(frame) == "flame_1");
    }
    auto* anim = root->AddComponent<Animator>();
    AnimationClip cycle = RaceArt::FrameCycle("HelmetFlameAnim", {"flame_1", "flame_2", "flame_3"}, 8);
    anim->AddState(cycle);
    anim->defaultState = "HelmetFlameAnim";
    anim->Play("HelmetFlameAnim");
    return root;
}

} // namespace

void MenuModelTemplates::Register(TemplateRegistry& registry) {
    for (int i = 1; i <= PILOTS; ++i) {
        const std::string address = "pilot_model_" + std::to_string(i) + "_menu";
        // The address is captured by value because the function outlives this turn of the loop.
        registry.Register(address, {"menu_pilot_models"}, [address](World& w, Transform* p) { return BuildPilot(w, p, address); });
    }
    registry.Register("H_HelmetEffect_h20", {}, [](World& w, Transform* p) { return BuildHomeHelmetFlames(w, p, "H_HelmetEffect_h20"); });
}

} // namespace brivex
