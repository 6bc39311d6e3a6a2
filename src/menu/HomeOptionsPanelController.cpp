/*
 * Drives the home's options: sound sliders, vibration, control scheme, language and credits.
 * Choices follow one pattern, in which the ticks are updated and the value is stored; LoadOptions
 * later turns stored values back into ticks. The options panel opens and closes through timed
 * routines that share a moving flag, while the command and credits panels switch at once. An
 * opened panel is pushed on the panel stack with its own close method and removed from it when
 * closed.
 */
#include "menu/HomeOptionsPanelController.h"

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "menu/MenuController.h"
#include "menu/MusicSlider.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/QuotedText.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/LocalizedText.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"

namespace brivex {
namespace {

using ui::ObjectOf;

void SetInteractable(const Ref<Button>& button, bool value) {
    if (Button* b = button.Get()) b->SetInteractable(value);
}

// Child 1 of an option button is its tick mark.
void SetTick(const Ref<Button>& button, bool shown) {
    // A button with fewer than two children has no tick at index 1 and is left alone.
    Button* b = button.Get();
    if (!b || b->transform().childCount() < 2) return;
    b->transform().GetChild(1)->gameObject().SetActive(shown);
}

// The chosen vibration's button carries a tick, found by name (its child 1 is its icon).
void SetVibrationTick(const Ref<Button>& button, bool shown) {
    Button* b = button.Get();
    Transform* tick = b ? b->transform().Find("Tick") : nullptr;
    if (tick) tick->gameObject().SetActive(shown);
}

// A null animator is accepted, so an object without one still opens and closes after the usual
// wait, only without movement.
void PlayState(Animator* animator, const char* state) {
    if (animator) animator->Play(state);
}

Animator* AnimatorOf(const Ref<Button>& button) {
    Button* b = button.Get();
    return b ? b->gameObject().GetComponent<Animator>() : nullptr;
}

} // namespace

void HomeOptionsPanelController::Awake() {
    using Self = HomeOptionsPanelController;
    ui::Listen(_optionsButton, this, &Self::OpenOptionsPanel);
    ui::Listen(_vibrationButtonOn, this, &Self::SelectVibrationOn);
    ui::Listen(_vibrationButtonOff, this, &Self::SelectVibrationOff);
    ui::Listen(_showSelectCommandsPanelButton, this, &Self::ShowCommandsPanel);
    for (int i = 0; i < SCHEMES; ++i) {
        // The index is captured by value, so each button keeps its own number: entry 0 selects
        // scheme 1, because schemes count from 1.
        ui::Listen(_selectControlsSchemeButtons[static_cast<size_t>(i)], this, [i](Self& self) { self.SelectControlsScheme(i + 1); });
    }
    ui::Listen(_selectCommandsPanelBackButton, this, &Self::CloseCommandsPanel);
    ui::Listen(_setItalianButton, this, &Self::SetItalianLanguage);
    ui::Listen(_setEnglishButton, this, &Self::SetEnglishLanguage);
    ui::Listen(_creditsButton, this, &Self::ShowCredits);
    ui::Listen(_closeCreditButton, this, &Self::CloseCredits);
    ui::Listen(_closeOptionsButton, this, &Self::CloseOptionsPanel);
}

void HomeOptionsPanelController::LoadTraductions() {
    LocalizedText::SetText(_trad_optionsEffectsText, "home.options.sfx", "effetti");
    LocalizedText::SetText(_trad_optionsMusicText, "home.options.music", "musica");
    LocalizedText::SetText(_trad_optionsVibrationText, "home.options.vibration", "vibrazione");
    LocalizedText::SetText(_trad_optionsLanguageText, "home.options.language", "lingua");
    LocalizedText::SetText(_trad_optionsCreditsText, "home.options.credits", "credits");
    LocalizedText::SetText(_trad_optionsOptionsText, "home.buttons.options", "opzioni");
    LocalizedText::SetText(_trad_commandSchemeText, "home.options.scheme", "modifica <br> schema comandi");
    LocalizedText::SetText(_trad_commandSchemeTitleText, "home.options.scheme.title", "selezione schema comandi");
    for (int i = 0; i < SCHEMES; ++i) {
        // Builds both the key and the fallback from the number: entry 0 gives
        // "home.options.scheme1" and "schema 1".
        const std::string n = std::to_string(i + 1);
        LocalizedText::SetText(_trad_schemeTexts[static_cast<size_t>(i)], "home.options.scheme" + n, "schema " + n);
    }
}

// Brings the controls in line with the stored choices without writing any back. It also attaches
// the MusicSlider components, so it is set-up work rather than a refresh to repeat after each
// change.
void HomeOptionsPanelController::LoadOptions() {
    // Vibration counts as on until the player has chosen, since the default is 1.
    ShowVibrationChoice(PreferenceStore::GetFloat("OptionsVibration", 1) > 0);
    const int scheme = GameSaveManager::LoadValueFromFile(SaveKeys::ControlScheme);
    // An out-of-range number leaves the ticks as they stand and the saved value untouched.
    if (scheme >= 1 && scheme <= SCHEMES) {
        ShowSchemeTick(scheme);
    } else {
        Log::Warning("player.controls.scheme holds " + std::to_string(scheme) + ", not a scheme from 1 to 5; no scheme ticked");
    }
    const std::string language = GameSaveManager::LoadValueFromFile(SaveKeys::Language);
    // An unknown code is only logged. The test below then ticks English, and the save keeps its
    // value until the player picks a language.
    if (language != "it" && language != "en") {
        Log::Warning("player.options.language holds " + QuotedText::Of(language) + "; shown as English");
    }
    ShowLanguageTick(language == "it");
    if (Slider* music = _musicSlider.Get()) music->gameObject().AddComponent<MusicSlider>()->SetMusicType(MusicSlider::MUSIC);
    if (Slider* sfx = _sfxSlider.Get()) sfx->gameObject().AddComponent<MusicSlider>()->SetMusicType(MusicSlider::SFX);
}

// Returns to the closed state at once, with no animation or sound.
void HomeOptionsPanelController::Dismiss() {
    ui::SetActive(ObjectOf(_optionsPanelAnim), false);
    ui::SetActive(ObjectOf(_optionsButton), true);
    ui::SetActive(ObjectOf(_pilotNamePanelAnim), true);
    // While this flag is set, both OpenOptionsPanel and CloseOptionsPanel return without acting,
    // so leaving it set would lock the panel.
    _optionsMoving = false;
    RemovePanel(ObjectOf(_optionsPanelAnim));
}

void HomeOptionsPanelController::PushPanel(GameObject* panel, std::function<void()> close) {
    PanelStack* stack = PanelStack::Of(world());
    if (stack && panel) stack->Push(panel, std::move(close));
}

void HomeOptionsPanelController::RemovePanel(GameObject* panel) {
    PanelStack* stack = PanelStack::Of(world());
    if (stack && panel) stack->Remove(panel);
}

void HomeOptionsPanelController::OpenOptionsPanel() {
    // A second press during the slide, or with the panel already shown, would start a competing
    // routine.
    if (_optionsMoving || ui::IsShown(ObjectOf(_optionsPanelAnim))) return;
    StartRoutine(OpenOptionsRoutine());
    MusicManager::Play("MenuOptionsSFX");
}

Routine HomeOptionsPanelController::OpenOptionsRoutine() {
    _optionsMoving = true;
    PlayState(AnimatorOf(_optionsButton), "OptionsButtonCloseAnim");
    PlayState(_pilotNamePanelAnim.Get(), "PilotNamePanelCloseAnim");
    // The button and the pilot name panel stay active during the wait so that their closing
    // animations can be seen; they are hidden afterwards, as the options panel appears.
    co_await WaitForSeconds(OPTIONS_ANIM_TIME);
    ui::SetActive(ObjectOf(_optionsButton), false);
    ui::SetActive(ObjectOf(_pilotNamePanelAnim), false);
    ui::SetActive(ObjectOf(_optionsPanelAnim), true);
    // The previous closing disabled this button, so each opening has to enable it again.
    SetInteractable(_closeOptionsButton, true);
    _optionsMoving = false;
    // Pushed after the flag is cleared, because the close method handed to the stack refuses to
    // act while the panel is moving.
    PushPanel(ObjectOf(_optionsPanelAnim), WhileAlive(this, &HomeOptionsPanelController::CloseOptionsPanel));
}

void HomeOptionsPanelController::CloseOptionsPanel() {
    if (_optionsMoving || !ui::IsShown(ObjectOf(_optionsPanelAnim))) return;
    StartRoutine(CloseOptionsRoutine());
    MusicManager::Play("MenuOptionsSFX");
}

Routine HomeOptionsPanelController::CloseOptionsRoutine() {
    _optionsMoving = true;
    // Leaves the stack before the closing animation rather than after it, so the stack no longer
    // holds a panel that is on its way out.
    RemovePanel(ObjectOf(_optionsPanelAnim));
    SetInteractable(_closeOptionsButton, false);
    PlayState(_optionsPanelAnim.Get(), "OptionsPanelCloseAnim");
    co_await WaitForSeconds(OPTIONS_ANIM_TIME);
    // The two objects are activated before their opening states are played below, so the
    // animations run on visible objects.
    ui::SetActive(ObjectOf(_optionsButton), true);
    ui::SetActive(ObjectOf(_pilotNamePanelAnim), true);
    ui::SetActive(ObjectOf(_optionsPanelAnim), false);
    PlayState(AnimatorOf(_optionsButton), "OptionsButtonOpenAnim");
    PlayState(_pilotNamePanelAnim.Get(), "PilotNamePanelOpenAnim");
    _optionsMoving = false;
}

// The chosen button is ticked and cannot be pressed, and the other one can: with vibration on, On
// is locked and Off is free. Setting both sides here keeps them opposite.
void HomeOptionsPanelController::ShowVibrationChoice(bool on) {
    SetInteractable(_vibrationButtonOn, !on);
    SetInteractable(_vibrationButtonOff, on);
    SetVibrationTick(_vibrationButtonOn, on);
    SetVibrationTick(_vibrationButtonOff, !on);
}

void HomeOptionsPanelController::SetVibration(bool on) {
    ShowVibrationChoice(on);
    // Stored as 1 or 0, which LoadOptions reads back as on when above 0.
    PreferenceStore::SetFloat("OptionsVibration", on ? 1.0f : 0.0f);
    PreferenceStore::Save();
    // The audio player reads the choice now, not at the next launch.
    if (MusicManager* music = MusicManager::Instance()) music->SetVibration(on);
    MusicManager::Play("MenuButtonSFX");
}

void HomeOptionsPanelController::SelectVibrationOn() { SetVibration(true); }
void HomeOptionsPanelController::SelectVibrationOff() { SetVibration(false); }

void HomeOptionsPanelController::ShowCommandsPanel() {
    ui::SetActive(_selectCommandsPanel, true);
    PushPanel(_selectCommandsPanel.Get(), WhileAlive(this, &HomeOptionsPanelController::CloseCommandsPanel));
}

// Serves both the back button and the stack's close call, so hiding the panel and taking it off
// the stack stay together.
void HomeOptionsPanelController::CloseCommandsPanel() {
    ui::SetActive(_selectCommandsPanel, false);
    RemovePanel(_selectCommandsPanel.Get());
}

// Passes over the whole row, so the old tick goes as the new one appears: scheme 3 ticks entry 2
// and clears the rest.
void HomeOptionsPanelController::ShowSchemeTick(int scheme) {
    for (int i = 0; i < SCHEMES; ++i) SetTick(_selectControlsSchemeButtons[static_cast<size_t>(i)], i + 1 == scheme);
}

void HomeOptionsPanelController::SelectControlsScheme(int scheme) {
    // Checked before the tick and the save, so a number out of range changes neither.
    if (scheme < 1 || scheme > SCHEMES) return;
    ShowSchemeTick(scheme);
    PlayerState::Set(SaveKeys::ControlScheme, scheme);
    MusicManager::Play("MenuButtonSFX");
}

void HomeOptionsPanelController::ShowLanguageTick(bool italian) {
    SetTick(_setItalianButton, italian);
    SetTick(_setEnglishButton, !italian);
}

void HomeOptionsPanelController::SetLanguage(const std::string& code) {
    ShowLanguageTick(code == "it");
    PlayerState::Set(SaveKeys::Language, code);
    // The localization file is generated for the new code before the labels are loaded again
    // below; in the other order they would be filled while the old language's texts were still in
    // place.
    GameSaveManager::GenerateLocalizationFile(code);
    // Every label of the home follows, this panel's among them.
    if (MenuController* menu = _menuController.Get()) {
        menu->LoadTraductions();
    } else {
        // With no menu set, only this panel's own labels change.
        LoadTraductions();
    }
}

void HomeOptionsPanelController::SetItalianLanguage() { SetLanguage("it"); }
void HomeOptionsPanelController::SetEnglishLanguage() { SetLanguage("en"); }

// Paired with CloseCredits in the same way as the commands panel: shown and pushed here, hidden
// and removed there.
void HomeOptionsPanelController::ShowCredits() {
    ui::SetActive(_creditsPanel, true);
    PushPanel(_creditsPanel.Get(), WhileAlive(this, &HomeOptionsPanelController::CloseCredits));
}

void HomeOptionsPanelController::CloseCredits() {
    ui::SetActive(_creditsPanel, false);
    RemovePanel(_creditsPanel.Get());
}

} // namespace brivex
