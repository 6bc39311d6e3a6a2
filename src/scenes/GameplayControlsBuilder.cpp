#include "scenes/GameplayControlsBuilder.h"

#include <string>
#include <tuple>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "presentation/PointerUpDownEventButton.h"
#include "race/GameplayCommandsScheme.h"
#include "race/GameplayControlsSwipeDetector.h"
#include "race/GameplayPlayerController.h"
#include "platform/assets/SceneArt.h"

namespace brivex {
namespace {

constexpr float kSize = GameplayControlsBuilder::BUTTON_SIZE;
constexpr float kEdge = 24;     // from the screen edge to a button
constexpr float kGap = 30;      // between two buttons of one thumb
constexpr float kLow = kEdge;   // bottom row, over the lower border
constexpr float kHigh = kEdge + kSize + kGap;

// Where a button sits: a corner side (0 left, 1 right) and its offset in from that bottom corner.
struct Spot {
    float side;
    float inward;
    float up;
};

UiRect At(Spot spot) {
    const float x = spot.side == 0 ? spot.inward : -spot.inward;
    return UiRect::Anchored({spot.side, 0}, {x, spot.up}, {kSize, kSize});
}

Image* LookOf(Button* button, const std::string& sprite) {
    button->transition = Button::Transition::SpriteSwap;
    button->pressedSprite = SceneSprite(sprite + "_pressed");
    // See-through enough that the vehicle, and the items coming in at the right edge, stay in
    // sight behind a thumb button.
    button->targetGraphic->color = Color(1, 1, 1, 0.62f);
    return button->targetGraphic;
}

void CreateLaneButton(GameObject& scheme, const char* name, const char* sprite, Spot spot) {
    Button* button = ui::CreateButton(scheme, name, SceneSprite(sprite), "", At(spot));
    LookOf(button, sprite);
}

void CreateBrake(GameObject& scheme, const char* name, Spot spot) {
    GameObject* pedal = ui::CreateRect(scheme, name, At(spot));
    auto* image = pedal->AddComponent<Image>();
    image->sprite = SceneSprite("ui_brake_pedal");
    auto* button = pedal->AddComponent<PointerUpDownEventButton>();
    button->targetGraphic = image;
    LookOf(button, "ui_brake_pedal");
}

GameObject* CreateScheme(GameObject& panel, int number) {
    GameObject* scheme = ui::CreateRect(panel, "Scheme" + std::to_string(number), UiRect::Fill());
    scheme->SetActive(false);
    return scheme;
}

// Lane arrows stacked at one side, the pedals stacked at the other.
void BuildStacked(GameObject& panel, int number, float arrowsSide) {
    GameObject* scheme = CreateScheme(panel, number);
    const float pedalsSide = 1 - arrowsSide;
    CreateLaneButton(*scheme, "UpButton", "ui_arrow_up", {arrowsSide, kEdge, kHigh});
    CreateLaneButton(*scheme, "DownButton", "ui_arrow_down", {arrowsSide, kEdge, kLow});
    CreateBrake(*scheme, "BrakeButton1", {pedalsSide, kEdge, kHigh});
    CreateBrake(*scheme, "BrakeButton2", {pedalsSide, kEdge, kLow});
}

// One arrow in each bottom corner, a pedal beside each, towards the middle.
void BuildSplit(GameObject& panel, int number, float upSide) {
    GameObject* scheme = CreateScheme(panel, number);
    const float downSide = 1 - upSide;
    CreateLaneButton(*scheme, "UpButton", "ui_arrow_up", {upSide, kEdge, kLow});
    CreateLaneButton(*scheme, "DownButton", "ui_arrow_down", {downSide, kEdge, kLow});
    CreateBrake(*scheme, "BrakeButton1", {upSide, kEdge + kSize + kGap, kLow});
    CreateBrake(*scheme, "BrakeButton2", {downSide, kEdge + kSize + kGap, kLow});
}

void BuildSwipe(GameObject& panel, GameplayPlayerController* player) {
    GameObject* scheme = CreateScheme(panel, 5);
    // The swipe area takes the whole screen below the heads-up bar; the pedals sit on top of it.
    GameObject* area = ui::CreatePanel(*scheme, "SwipeArea", {{0, 0}, {1, 1}, {0, -80}, {0, -160}, {0.5f, 0.5f}},
                                       Color::Clear());
    area->AddComponent<GameplayControlsSwipeDetector>()->_player = player;
    // A faint up-and-down hint in the middle of the road says how this scheme steers; it fades
    // once the race is under way.
    AnimationClip fade;
    fade.name = "SwipeHintAnim";
    fade.length = 7;
    for (const auto& [name, sprite, y] : {std::tuple{"SwipeHintUp", "ui_arrow_up", 70.0f},
                                          std::tuple{"SwipeHintDown", "ui_arrow_down", -70.0f}}) {
        Image* hint = ui::CreateImage(*area, name, SceneSprite(sprite), UiRect::Centered({120, 120}, {0, y}));
        hint->color = Color(1, 1, 1, 0.3f);
        hint->raycastTarget = false;
        fade.Track(name, AnimProperty::Alpha, {{0, 0.3f}, {6, 0.3f}, {7, 0, Ease::InOut}});
    }
    auto* animator = area->AddComponent<Animator>();
    animator->AddState(std::move(fade));
    animator->defaultState = "SwipeHintAnim";
    CreateBrake(*scheme, "BrakeButton1", {0, kEdge, kLow});
    CreateBrake(*scheme, "BrakeButton2", {1, kEdge, kLow});
}

} // namespace

GameplayCommandsScheme* GameplayControlsBuilder::Build(GameObject& parent, GameplayPlayerController* player) {
    GameObject* panel = ui::CreateRect(parent, "CommandsSchemePanel", UiRect::Fill());
    BuildStacked(*panel, 1, 0);
    BuildStacked(*panel, 2, 1);
    BuildSplit(*panel, 3, 0);
    BuildSplit(*panel, 4, 1);
    BuildSwipe(*panel, player);
    return panel->AddComponent<GameplayCommandsScheme>();
}

} // namespace brivex
