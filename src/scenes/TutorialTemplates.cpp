#include "scenes/TutorialTemplates.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/assets/SceneArt.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "presentation/ScreenSafeAreaController.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;

// Tobrik's art is 500x800; he stands at this share of it, feet on the screen's bottom edge.
constexpr Vector2 kTobrikSize{500 * 1.05f, 800 * 1.05f};
constexpr int kPoses = 3;

// A full-screen layer over the menu (its own sorting order), fitted to the safe area, whose first
// child is a dim reaching past the screen's edges that takes every tap.
GameObject& CreateLayer(World& world, Transform* parent, const char* name, float dim) {
    GameObject* root = world.CreateObject(name, parent);
    auto* layer = root->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = TutorialTemplates::LAYER_SORTING_ORDER;
    ui::Place(*root, UiRect::Fill());
    root->AddComponent<ScreenSafeAreaController>();
    ui::CreatePanel(*root, "Background", UiRect::Fill(-200), Color{kDim.r, kDim.g, kDim.b, dim});
    return *root;
}

Image* SpritePicture(GameObject& parent, const char* name, const Sprite* sprite, const UiRect& rect) {
    Image* image = ui::CreateImage(parent, name, sprite, rect);
    image->raycastTarget = false;
    return image;
}

// Tobrik: the body on the object itself, the three arm poses over it (child 0), a gentle idle sway
// and the bump he gives at every new line.
void BuildTobrik(GameObject& root) {
    Image* body = SpritePicture(root, "Tobrik", SceneSprite("tutorial_tobrik", "tobrik_body"),
                          {{0, 0}, {0, 0}, {40 + kTobrikSize.x / 2, -30}, kTobrikSize, {0.5f, 0}});
    GameObject& tobrik = body->gameObject();
    // The bump animator comes first: it is the one the dialogue plays.
    auto* bump = tobrik.AddComponent<Animator>();
    AddBumpState(*bump, "TobrikBumpAnim", 1.06f, 0.3f);
    GameObject* arms = ui::CreateRect(tobrik, "TobrikArms", UiRect::Fill());
    for (int pose = 0; pose < kPoses; ++pose) {
        const std::string name = "tobrik_arms_" + std::to_string(pose);
        SpritePicture(*arms, ("TobrikPose" + std::to_string(pose)).c_str(), SceneSprite("tutorial_tobrik", name), UiRect::Fill());
    }
    auto* idle = tobrik.AddComponent<Animator>();
    AnimationClip sway;
    sway.name = "TobrikIdleAnim";
    sway.length = 2.4f;
    sway.loop = true;
    sway.Track("", AnimProperty::PositionY, {{0, 0}, {1.2f, 10, Ease::InOut}, {2.4f, 0, Ease::InOut}}, true);
    sway.Track("", AnimProperty::Rotation, {{0, 0}, {0.6f, 1.2f, Ease::InOut}, {1.8f, -1.2f, Ease::InOut}, {2.4f, 0, Ease::InOut}},
               true);
    idle->AddState(std::move(sway));
    idle->defaultState = "TobrikIdleAnim";
}

} // namespace

void TutorialTemplates::Register(TemplateRegistry& registry) {
    registry.Register(DIALOGUE_ADDRESS, {}, [](World& w, Transform* p) { return BuildDialoguePanel(w, p); });
    registry.Register(TAP_TAP_ADDRESS, {}, [](World& w, Transform* p) { return BuildTapTapPanel(w, p); });
}

GameObject* TutorialTemplates::BuildDialoguePanel(World& world, Transform* parent) {
    GameObject& root = CreateLayer(world, parent, DIALOGUE_ADDRESS, 0.62f);
    // The bubble's tail (bottom-left) points at Tobrik's face, left of it.
    Image* box = CreatePlate(root, "DialogueBox", "ui_dialog_bubble", UiRect::Anchored({0, 0}, {540, 330}, {1280, 470}));
    CreateLabel(box->gameObject(), "TutorialDialogueText", "", {{0, 0}, {1, 1}, {10, 14}, {-150, -110}, {0.5f, 0.5f}},
                Body.Fit({34, 56}).Left());
    BuildTobrik(root);
    CreateKitButton(root, "TutorialContinueButton", ButtonStyle::Primary, "continua", UiRect::Anchored({1, 0}, {-90, 110}, {460, 150}));
    AddPopState(*root.AddComponent<Animator>(), "TutorialDialogueOpenAnim", "DialogueBox", 0.85f, 0.2f);
    root.GetComponent<Animator>()->defaultState = "TutorialDialogueOpenAnim";
    return &root;
}

GameObject* TutorialTemplates::BuildTapTapPanel(World& world, Transform* parent) {
    GameObject& root = CreateLayer(world, parent, "TapTapPanel", 0.6f);
    Image* box = CreatePlate(root, "TapTapMessage", "ui_panel_dark", UiRect::Centered({760, 230}));
    CreateLabel(box->gameObject(), "TapTapText", "", UiRect::Fill(30), Bright.Fit({34, 58}));
    AddBumpState(*box->gameObject().AddComponent<Animator>(), "TapTapMessageAnim", 1.08f, 0.25f);
    box->gameObject().GetComponent<Animator>()->defaultState = "TapTapMessageAnim";
    // The hand points left at a target on its left; mirrored, at one on its right. It nudges
    // toward the target and back.
    GameObject* pointer = ui::CreateRect(root, "TapTapPointer", UiRect::Centered({200, 200}));
    SpritePicture(*pointer, "Hand", SceneSprite("ui_hand_pointer"), UiRect::Fill());
    auto* nudge = pointer->AddComponent<Animator>();
    AnimationClip tap;
    tap.name = "TapTapPointerAnim";
    tap.length = 0.8f;
    tap.loop = true;
    tap.Track("Hand", AnimProperty::PositionX, {{0, 0}, {0.4f, -26, Ease::InOut}, {0.8f, 0, Ease::InOut}}, true);
    nudge->AddState(std::move(tap));
    nudge->defaultState = "TapTapPointerAnim";
    return &root;
}

} // namespace brivex
