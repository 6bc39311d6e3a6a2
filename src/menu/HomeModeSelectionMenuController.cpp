/*
 * Shows the two game modes with their done counts and hands over to the panel of the one chosen.
 * The first showing loads the texts, and that same step picks the entry animations from the screen
 * height. OnEnable therefore has to run the section's part before it plays them. Opening a mode
 * shows its panel and hides this one.
 */
#include "menu/HomeModeSelectionMenuController.h"

#include "menu/MenuLabels.h"
#include "menu/ModeDoneCounts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"

namespace brivex {

using L = MenuLabels;

// The limit itself counts as small: 1920 gives the small-screen state, 1921 the normal one.
std::string HomeModeSelectionMenuController::AcademyButtonAnim(int screenHeight) {
    return screenHeight <= SMALL_SCREEN_HEIGHT ? "SelectModeButton1SmallScreenEnterAnim" : "SelectModeButton1EnterAnim";
}

std::string HomeModeSelectionMenuController::EndlessButtonAnim(int screenHeight) {
    return screenHeight <= SMALL_SCREEN_HEIGHT ? "SelectModeButton2SmallScreenEnterAnim" : "SelectModeButton2EnterAnim";
}

void HomeModeSelectionMenuController::Awake() {
    HomeSectionController::Awake(); // the back button
    if (Button* b = _playAcademyButton.Get()) b->onClick.AddListener(this, &HomeModeSelectionMenuController::OpenAcademySection);
    if (Button* b = _playEndlessButton.Get()) b->onClick.AddListener(this, &HomeModeSelectionMenuController::OpenEndlessSection);
}

void HomeModeSelectionMenuController::OnEnable() {
    HomeSectionController::OnEnable(); // the texts, the first time
    // The counts are read on the first showing only; the entry animations below play on each one.
    if (!_shownOnce) {
        _shownOnce = true;
        LoadButtons();
    }
    PlayEntry(_playAcademyButton, _academyButtonAnim);
    PlayEntry(_playEndlessButton, _endlessButtonAnim);
}

// A button that is missing or has no animator is skipped and simply stays as it is.
void HomeModeSelectionMenuController::PlayEntry(const Ref<Button>& button, const std::string& state) {
    Button* b = button.Get();
    if (Animator* anim = b ? b->gameObject().GetComponent<Animator>() : nullptr) anim->Play(state);
}

void HomeModeSelectionMenuController::LoadTraductions() {
    HomeSectionController::LoadTraductions();
    L::SetLocalized(_trad_button1TitleText, "home.modeSelection.tracksDone", "piste completate");
    L::SetLocalized(_trad_button2TitleText, "home.modeSelection.tracksDone", "piste completate");
    L::SetLocalized(_trad_button1DescrText, "home.modeSelection.academy", "accademia");
    L::SetLocalized(_trad_button2DescrText, "home.modeSelection.endless", "corsa infinita");
    // The animation names are chosen once, so loading another language later leaves them alone.
    // They depend on the height at that moment.
    if (!_isInitialized) {
        _isInitialized = true;
        const Screen* screen = world().Service<Screen>();
        // Without a screen service the height is 0, which falls under the limit and selects the
        // small-screen animations.
        const int height = screen ? screen->height : 0;
        _academyButtonAnim = AcademyButtonAnim(height);
        _endlessButtonAnim = EndlessButtonAnim(height);
    }
}

void HomeModeSelectionMenuController::LoadButtons() {
    L::Set(_academyButtonTrophiesText, ModeDoneCounts::OutOfFour(ModeDoneCounts::AcademyTracksDone()));
    L::Set(_endlessButtonTrophiesText, ModeDoneCounts::OutOfFour(ModeDoneCounts::EndlessTracksDone()));
}

// Hiding this panel is the last step, and enabling it again later replays the button entries
// through OnEnable.
void HomeModeSelectionMenuController::OpenAcademySection() {
    L::Show(_academyPanel, true);
    gameObject().SetActive(false);
}

void HomeModeSelectionMenuController::OpenEndlessSection() {
    L::Show(_endlessPanel, true);
    gameObject().SetActive(false);
}

} // namespace brivex
