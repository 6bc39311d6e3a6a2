#include "scenes/GameplayControlsBuilder.h"

#include <string>
#include <tuple>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "presentation/PointerUpDownEventButton.h"
#include "platform/ui/RectTransform.h"
#include "race/GameplayCommandsScheme.h"
#include "race/GameplayControlsLayout.h"
#include "race/GameplayControlsSwipeDetector.h"
#include "race/GameplayPlayerController.h"
#include "platform/assets/SceneArt.h"

namespace brivex {
namespace {

constexpr float kSize = GameplayControlsBuilder::BUTTON_SIZE;

// Where a button sits: its bottom corner (0 left, 1 right), its place in that corner's row counted
// from the screen edge, and its place in a column counted from the bottom (the layout picks which).
struct Spot {
    int side;
    int row;
    int column;
};

Image* LookOf(Button* button, const std::string& sprite) {
    button->transition = Button::Transition::SpriteSwap;
    button->pressedSprite = SceneSprite(sprite + "_pressed");
    // See-through enough that the grass and the road's edge stay in sight behind a thumb button.
    button->targetGraphic->color = Color(1, 1, 1, 0.55f);
    return button->targetGraphic.Get();
}

RectTransform* RectOf(GameObject& object) { return object.GetComponent<RectTransform>(); }

void CreateLaneButton(GameObject& scheme, GameplayControlsLayout& layout, const char* name, const char* sprite, Spot spot) {
    Button* button = ui::CreateButton(scheme, name, SceneSprite(sprite), "", UiRect::Anchored({0, 0}, {0, 0}, {kSize, kSize}));
    LookOf(button, sprite);
    layout.Add(RectOf(button->gameObject()), spot.side, spot.row, spot.column);
}

void CreateBrake(GameObject& scheme, GameplayControlsLayout& layout, const char* name, Spot spot) {
    GameObject* pedal = ui::CreateRect(scheme, name, UiRect::Anchored({0, 0}, {0, 0}, {kSize, kSize}));
    auto* image = pedal->AddComponent<Image>();
    image->sprite = SceneSprite("ui_brake_pedal");
    auto* button = pedal->AddComponent<PointerUpDownEventButton>();
    button->targetGraphic = image;
    LookOf(button, "ui_brake_pedal");
    layout.Add(RectOf(*pedal), spot.side, spot.row, spot.column);
}

GameObject* CreateScheme(GameObject& panel, int number) {
    GameObject* scheme = ui::CreateRect(panel, "Scheme" + std::to_string(number), UiRect::Fill());
    scheme->SetActive(false);
    return scheme;
}

// Both lane arrows in one corner (up nearer the edge, above down in a column), both pedals in the other.
void BuildStacked(GameObject& panel, GameplayControlsLayout& layout, int number, int arrowsSide) {
    GameObject* scheme = CreateScheme(panel, number);
    const int pedalsSide = 1 - arrowsSide;
    CreateLaneButton(*scheme, layout, "UpButton", "ui_arrow_up", {arrowsSide, 0, 1});
    CreateLaneButton(*scheme, layout, "DownButton", "ui_arrow_down", {arrowsSide, 1, 0});
    CreateBrake(*scheme, layout, "BrakeButton1", {pedalsSide, 1, 1});
    CreateBrake(*scheme, layout, "BrakeButton2", {pedalsSide, 0, 0});
}

// One arrow in each bottom corner, a pedal beside each, towards the middle.
void BuildSplit(GameObject& panel, GameplayControlsLayout& layout, int number, int upSide) {
    GameObject* scheme = CreateScheme(panel, number);
    const int downSide = 1 - upSide;
    CreateLaneButton(*scheme, layout, "UpButton", "ui_arrow_up", {upSide, 0, 1});
    CreateLaneButton(*scheme, layout, "DownButton", "ui_arrow_down", {downSide, 0, 1});
    CreateBrake(*scheme, layout, "BrakeButton1", {upSide, 1, 0});
    CreateBrake(*scheme, layout, "BrakeButton2", {downSide, 1, 0});
}

void BuildSwipe(GameObject& panel, GameplayControlsLayout& layout, GameplayPlayerController* player) {
    GameObject* scheme = CreateScheme(panel, 5);
    // The swipe area takes the whole screen below the heads-up bar; the pedals sit on top of it.
    GameObject* area = ui::CreatePanel(*scheme, "SwipeArea", {{0, 0}, {1, 1}, {0, -80}, {0, -160}, {0.5f, 0.5f}},
                                       Color::Clear());
    area->AddComponent<GameplayControlsSwipeDetector>()->_player = player;
    // A faint up-and-down hint behind the vehicle says how this scheme steers (never over the road
    // ahead, where items come in); it fades once the race is under way.
    AnimationClip fade;
    fade.name = "SwipeHintAnim";
    fade.length = 7;
    for (const auto& [name, sprite, y] : {std::tuple{"SwipeHintUp", "ui_arrow_up", 70.0f},
                                          std::tuple{"SwipeHintDown", "ui_arrow_down", -70.0f}}) {
        Image* hint = ui::CreateImage(*area, name, SceneSprite(sprite), UiRect::Anchored({0, 0.5f}, {40, y}, {120, 120}));
        hint->color = Color(1, 1, 1, 0.3f);
        hint->raycastTarget = false;
        fade.Track(name, AnimProperty::Alpha, {{0, 0.3f}, {6, 0.3f}, {7, 0, Ease::InOut}});
    }
    auto* animator = area->AddComponent<Animator>();
    animator->AddState(std::move(fade));
    animator->defaultState = "SwipeHintAnim";
    CreateBrake(*scheme, layout, "BrakeButton1", {0, 0, 0});
    CreateBrake(*scheme, layout, "BrakeButton2", {1, 0, 0});
}

} // namespace

GameplayCommandsScheme* GameplayControlsBuilder::Build(GameObject& parent, GameplayPlayerController* player) {
    GameObject* panel = ui::CreateRect(parent, "CommandsSchemePanel", UiRect::Fill());
    auto* layout = panel->AddComponent<GameplayControlsLayout>();
    BuildStacked(*panel, *layout, 1, 0);
    BuildStacked(*panel, *layout, 2, 1);
    BuildSplit(*panel, *layout, 3, 0);
    BuildSplit(*panel, *layout, 4, 1);
    BuildSwipe(*panel, *layout, player);
    return panel->AddComponent<GameplayCommandsScheme>();
}

} // namespace brivex
