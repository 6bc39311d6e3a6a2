/*
 * Builds the mode selection section: a standard section frame holding two large cards, academy on
 * the left and endless on the right, inside a container that zooms on tall screens. ModeButton
 * makes a card with its entry animations and passes its labels back through a ModeTexts, and Build
 * then stores buttons and labels in the section's controller. The texts start empty here, and the
 * panels the two buttons lead to are not set in this code.
 */
#include "scenes/MenuModeSelectionSectionBuilder.h"

#include <string>

#include "menu/HomeModeSelectionMenuController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/MenuCardParts.h"
#include "presentation/TallScreenZoom.h"
#include "scenes/MenuSectionFrame.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;

constexpr float BUTTON_SCALE = 0.84f;
// A card 760 wide is drawn at 760 * 0.84 = 638.4, so with centres 350 from the middle the two
// cards stand about 62 apart.
constexpr float BUTTON_OFFSET = 350; // of each button's centre from the middle

// Carries the labels of one card from ModeButton to Build; it owns nothing.
struct ModeTexts {
    Text* title;
    Text* descr;
    Text* count;
};

// The entry animations: each button swings in from its own side and settles with a small pop;
// on a small screen it only pops, so nothing leaves the screen on the way.
void AddEntryStates(Animator& animator, const std::string& number, float side) {
    AnimationClip regular;
    regular.name = "SelectModeButton" + number + "EnterAnim";
    regular.length = 0.45f;
    // side is -1 for the left card and 1 for the right. The left one comes from -420, overshoots
    // to 16 towards the middle and settles at 0, its own resting place, since these keys are
    // offsets and not positions on the canvas.
    regular.Track("", AnimProperty::PositionX, {{0, side * 420}, {0.32f, side * -16, Ease::Out}, {0.45f, 0, Ease::InOut}}, true);
    // Scale keys replace the scale set on the button, so they carry BUTTON_SCALE themselves:
    // 0.672, then 0.8736, then 0.84. Ending at 1 would leave the card larger than its layout.
    regular.Track("", AnimProperty::Scale, {{0, BUTTON_SCALE * 0.8f}, {0.32f, BUTTON_SCALE * 1.04f, Ease::Out}, {0.45f, BUTTON_SCALE}});
    animator.AddState(std::move(regular));
    AnimationClip small;
    small.name = "SelectModeButton" + number + "SmallScreenEnterAnim";
    small.length = 0.35f;
    small.Track("", AnimProperty::Scale, {{0, BUTTON_SCALE * 0.6f}, {0.25f, BUTTON_SCALE * 1.05f, Ease::Out}, {0.35f, BUTTON_SCALE}});
    small.Track("", AnimProperty::PositionY, {{0, -60}, {0.25f, 6, Ease::Out}, {0.35f, 0, Ease::InOut}}, true);
    animator.AddState(std::move(small));
}

Button* ModeButton(GameObject& parent, const std::string& number, const std::string& mode, const std::string& art, float side,
                   ModeTexts& texts) {
    Button* button = ui::CreateButton(parent, "SelectModeButton" + number, SceneSprite(art), "",
                                      UiRect::Centered({760, 780}, {side * BUTTON_OFFSET, 0}));
    GameObject& face = button->gameObject();
    face.transform().SetLocalScale(BUTTON_SCALE);
    AddEntryStates(*face.AddComponent<Animator>(), number, side);
    // The description is the large upper line, in the title style, and the title is the small line
    // below it; keep this in mind when assigning texts.
    texts.descr = CreateLabel(face, "DescrText", "", MenuCardParts::TopLeft(40, 488, 680, 96), Title.Fit({44, 76}));
    texts.title = CreateLabel(face, "TitleText", "", MenuCardParts::TopLeft(40, 588, 680, 56), Caption.Fit({26, 40}));
    kit::CreateFittedPicture(face, "TrophyIcon", "ui_trophy", MenuCardParts::TopLeft(244, 656, 62, 62));
    texts.count = CreateLabel(face, mode + "TracksDoneText", "", MenuCardParts::TopLeft(310, 654, 200, 66), Figure.Fit({34, 54}));
    return button;
}

} // namespace

GameObject* MenuModeSelectionSectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "ModeSelectionSection");
    auto* section = frame.root->AddComponent<HomeModeSelectionMenuController>();
    WireMenuSection(*section, frame, menu, "home.buttons.play.1", "gioca");
    // Zeroed here and filled by ModeButton, so the labels can be read once the two calls below
    // have run.
    ModeTexts academy{}, endless{};
    // The two cards grow on a taller screen.
    GameObject* cards = ui::CreateRect(*frame.content, "Cards", UiRect::Fill());
    cards->AddComponent<TallScreenZoom>()->designHeight = MenuSectionFrame::CONTENT_HEIGHT;
    section->_playAcademyButton = ModeButton(*cards, "1", "Academy", "menu_mode_academy", -1, academy);
    section->_playEndlessButton = ModeButton(*cards, "2", "Endless", "menu_mode_endless", 1, endless);
    section->_trad_button1TitleText = academy.title;
    section->_trad_button1DescrText = academy.descr;
    section->_academyButtonTrophiesText = academy.count;
    section->_trad_button2TitleText = endless.title;
    section->_trad_button2DescrText = endless.descr;
    section->_endlessButtonTrophiesText = endless.count;
    return frame.root;
}

} // namespace brivex
