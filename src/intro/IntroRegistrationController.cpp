/*
 * Walks a new player through language, terms, pilot and vehicle, then hands control back to the
 * intro. Awake binds the buttons, and each continue handler disables its button, saves what its
 * step needs and starts a routine that swaps the panels. The pilot and vehicle cards are filled
 * only after their panel is up, and each card calls back here to clear the other cards and free
 * the continue button. The steps depend on their order: the pilot panel resets the helmets before
 * the confirmed pilot's own are unlocked.
 */
#include "intro/IntroRegistrationController.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/LaunchWork.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "intro/IntroController.h"
#include "intro/OpenHyperlinks.h"
#include "intro/RegistrationTexts.h"
#include "intro/SelectPilotButton.h"
#include "intro/SelectVehicleButton.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"

namespace brivex {
namespace {

void PlayButtonSound() {
    if (MusicManager::Instance()) MusicManager::Instance()->PlayEffect("MenuButtonSFX", 0.6f);
}

void SetInteractable(Button* button, bool value) {
    if (button) button->SetInteractable(value);
}

void ShowChild(Component* owner, int index, bool visible) {
    if (owner) ui::SetActive(ui::Child(owner->gameObject(), index), visible);
}

// The registration has no way back: each panel swallows the Back key while it is up.
void TakeBackKey(World& world, GameObject* from, GameObject* to) {
    // The old panel leaves the stack before the new one goes on, so the two are not held together.
    // Either may be null: the language panel has nothing before it and the vehicle panel nothing
    // after it.
    PanelStack* stack = PanelStack::Of(world);
    if (!stack) return;
    if (from) stack->Remove(from);
    if (to) stack->Push(to);
}

void Bind(Button* button, IntroRegistrationController* controller, void (IntroRegistrationController::*handler)()) {
    // A button that is not set is skipped, and the others are still bound.
    if (button) button->onClick.AddListener([controller, handler] { (controller->*handler)(); });
}

void SetLabel(Text* text, const std::string& language, RegistrationTexts::Id id) {
    ui::SetText(text, RegistrationTexts::Get(language, id));
}

} // namespace

void IntroRegistrationController::Awake() {
    Bind(_language1Button.Get(), this, &IntroRegistrationController::SetItalian);
    Bind(_language2Button.Get(), this, &IntroRegistrationController::SetEnglish);
    Bind(_languageContinueButton.Get(), this, &IntroRegistrationController::ShowTermsPanel);
    Bind(_termsAcceptButton.Get(), this, &IntroRegistrationController::ToggleAcceptTerms);
    Bind(TermsLabelButton(), this, &IntroRegistrationController::ToggleAcceptTerms);
    Bind(_termsContinueButton.Get(), this, &IntroRegistrationController::ShowPilotsPanel);
    Bind(_pilotsContinueButton.Get(), this, &IntroRegistrationController::ShowVehiclesPanel);
    Bind(_vehiclesContinueButton.Get(), this, &IntroRegistrationController::SaveRegistrationAndStartGame);
    // Until a choice is made, each step's continue button waits.
    SetInteractable(_languageContinueButton.Get(), false);
    // The terms' continue button is left out here because _termsAccepted starts true: that step
    // needs no choice before it can be left.
    SetInteractable(_pilotsContinueButton.Get(), false);
    SetInteractable(_vehiclesContinueButton.Get(), false);
    // Texts start in the stored language, so the first panel is readable before a language is
    // picked.
    LoadTraductions(StoredLanguage());
}

void IntroRegistrationController::OnEnable() { TakeBackKey(world(), nullptr, _selectLanguagePanel.Get()); }

void IntroRegistrationController::LoadTraductions(const std::string& language) {
    using Id = RegistrationTexts::Id;
    SetLabel(_trad_languageTitleText.Get(), language, Id::LanguageTitle);
    for (Text* text : {_trad_continue1Text.Get(), _trad_continue2Text.Get(), _trad_continue3Text.Get(), _trad_continue4Text.Get()}) {
        SetLabel(text, language, Id::Continue);
    }
    SetLabel(_trad_termsTitleText.Get(), language, Id::TermsTitle);
    SetLabel(_trad_termsLinkText.Get(), language, Id::TermsLink);
    SetLabel(_trad_termsDeclareText.Get(), language, Id::TermsDeclare);
    SetLabel(_trad_pilotsTitleText.Get(), language, Id::PilotsTitle);
    SetLabel(_trad_vehiclesTitleText.Get(), language, Id::VehiclesTitle);
}

// ---- Step 1: language

void IntroRegistrationController::SetItalian() { SetLanguage("it", true); }

void IntroRegistrationController::SetEnglish() { SetLanguage("en", false); }

// Shared by both language buttons. The mark is child 1 of each button, and one is shown exactly
// when the other is hidden: picking English passes italian = false, so the first mark goes and the
// second appears. Picking again just repeats this with the other language.
void IntroRegistrationController::SetLanguage(const std::string& language, bool italian) {
    PlayButtonSound();
    SetInteractable(_languageContinueButton.Get(), true);
    ShowChild(_language1Button.Get(), 1, italian);
    ShowChild(_language2Button.Get(), 1, !italian);
    // An option, not progress: synced once the terms panel opens.
    GameSaveManager::SaveKeyToFile(SaveKeys::Language, language);
    // Uses the language just picked, so the panels change at once without the localization file,
    // which ShowTermsPanel rebuilds later.
    LoadTraductions(language);
}

void IntroRegistrationController::ShowTermsPanel() {
    PlayButtonSound();
    // Off before the exit animation starts, so a second press cannot start a second panel switch.
    SetInteractable(_languageContinueButton.Get(), false);
    // Built from the stored language, so it must come after SetLanguage has saved the choice; the
    // sync then writes after both. Names read later with LoadLocalizedString, such as those on the
    // vehicle cards, depend on this rebuild.
    GameSaveManager::GenerateLocalizationFile(StoredLanguage());
    GameSaveManager::SyncFile();
    StartRoutine(ShowTermsPanelAnim());
}

// Plays the exit animation, waits 0.15 seconds for it, and only then hides the old panel and shows
// the new one. A panel without an Animator still waits and switches, and a null panel is skipped.
// Callers await this routine, so the code after it runs with the new panel up.
Routine IntroRegistrationController::SwitchPanels(GameObject* from, GameObject* to) {
    if (from) {
        if (auto* animator = from->GetComponent<Animator>()) animator->Play(EXIT_ANIM);
    }
    co_await WaitForSeconds(PANEL_EXIT_SECONDS);
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
    TakeBackKey(world(), from, to);
}

Routine IntroRegistrationController::ShowTermsPanelAnim() {
    co_await SwitchPanels(_selectLanguagePanel.Get(), _termsPanel.Get());
    // Added only when absent, because the component adds its link listener when it wakes and a
    // second one would open a tapped link twice.
    if (_termsLinkText && !_termsLinkText->gameObject().GetComponent<OpenHyperlinks>()) {
        _termsLinkText->gameObject().AddComponent<OpenHyperlinks>();
    }
}

// ---- Step 2: terms

Button* IntroRegistrationController::TermsLabelButton() const {
    Text* label = _trad_termsDeclareText.Get();
    // The sentence works as a second tick box only if its object has a Button; otherwise null is
    // returned, and Bind and SetInteractable skip it.
    return label ? label->gameObject().GetComponent<Button>() : nullptr;
}

// The button and the tick are set from the old value negated, then the field follows. Since it
// starts true, the first press gives false: continue is disabled and the tick hidden. The second
// press gives true and brings both back.
void IntroRegistrationController::ToggleAcceptTerms() {
    PlayButtonSound();
    SetInteractable(_termsContinueButton.Get(), !_termsAccepted);
    ShowChild(_termsAcceptButton.Get(), 0, !_termsAccepted);
    _termsAccepted = !_termsAccepted;
}

void IntroRegistrationController::ShowPilotsPanel() {
    PlayButtonSound();
    SetInteractable(_termsContinueButton.Get(), false);
    // The box and its sentence are locked too, or a toggle during the exit animation would enable
    // the continue button again.
    SetInteractable(_termsAcceptButton.Get(), false);
    SetInteractable(TermsLabelButton(), false);
    StartRoutine(ShowPilotsPanelAnim());
}

Routine IntroRegistrationController::ShowPilotsPanelAnim() {
    co_await SwitchPanels(_termsPanel.Get(), _selectPilotPanel.Get());
    LoadPilots();
}

// ---- Step 3: pilot

void IntroRegistrationController::LoadPilots() {
    if (_pilotsButtonsPanel.Get()) {
        // The shorter of the two lists decides: 11 pilots with 8 slots fill 8 cards, and 12 slots
        // leave the last one untouched. Slots are matched to PILOTS by index, so the order of the
        // children matters.
        const int count = std::min(static_cast<int>(PILOTS.size()), _pilotsButtonsPanel->childCount());
        for (int i = 0; i < count; ++i) {
            GameObject& slot = _pilotsButtonsPanel->GetChild(i)->gameObject();
            SelectPilotButton* button = slot.GetComponent<SelectPilotButton>();
            // A slot that already has its component is reused and set again; SetButton does not
            // add its press listener twice.
            if (!button) button = slot.AddComponent<SelectPilotButton>();
            button->SetButton(this, PILOTS[static_cast<size_t>(i)]);
        }
    }
    // A registration started again drops the helmets of an earlier pilot choice.
    PlayerState::StartCollection(PlayerState::Collection::Helmets, "h1");
}

void IntroRegistrationController::DeselectAllPilotsAndActivateContinueButton() {
    if (_pilotsButtonsPanel.Get()) {
        for (Transform* child : _pilotsButtonsPanel->children()) {
            // Child 0 is the card's selection frame. The pressed card turns its own back on after
            // this call, so one frame at most stays lit.
            if (child->childCount() > 0) child->GetChild(0)->gameObject().SetActive(false);
        }
    }
    SetInteractable(_pilotsContinueButton.Get(), true);
}

void IntroRegistrationController::ShowVehiclesPanel() {
    // The pilot comes from the save, where the pressed card put it; the continue button is enabled
    // only by such a press.
    const std::string pilot = PlayerState::InUse(PlayerState::Collection::Pilots);
    const int helmets = GameSaveManager::LoadValueFromFile(SaveKeys::HelmetsTotal);
    {
        SaveTransaction pilotHelmets;
        // Helmet codes count from 1, so a total of 3 checks h1, h2 and h3.
        for (int i = 1; i <= helmets; ++i) {
            const std::string helmet = "h" + std::to_string(i);
            const auto rule = SaveEncoding::Split(GameSaveManager::LoadValueFromFile(SaveKeys::HelmetRule.For(helmet)), '^');
            // A rule has its kind and its argument separated by '^'. With pilot_model_3 in use,
            // "character^pilot_model_3" unlocks that helmet, while "character^pilot_model_4",
            // another kind or a rule with fewer than two parts is passed over. These unlocks add
            // to the h1 collection started by LoadPilots.
            if (rule.size() >= 2 && rule[0] == "character" && rule[1] == pilot) {
                PlayerState::Unlock(PlayerState::Collection::Helmets, helmet);
            }
        }
    }
    // The transaction's block has closed by now, so the helmets are dealt with before the panel
    // switch begins.
    SetInteractable(_pilotsContinueButton.Get(), false);
    StartRoutine(ShowVehiclesPanelAnim());
    PlayButtonSound();
    if (GameManagerScript::Instance()) GameManagerScript::Instance()->SendAnalyticsEvent(pilot);
}

Routine IntroRegistrationController::ShowVehiclesPanelAnim() {
    co_await SwitchPanels(_selectPilotPanel.Get(), _selectVehiclePanel.Get());
    LoadVehicles();
}

// ---- Step 4: vehicle

void IntroRegistrationController::LoadVehicles() {
    if (!_vehiclesButtonsPanel) return;
    const int count = std::min(static_cast<int>(VEHICLES.size()), _vehiclesButtonsPanel->childCount());
    for (int i = 0; i < count; ++i) {
        GameObject& slot = _vehiclesButtonsPanel->GetChild(i)->gameObject();
        // A filled slot is left alone: SetButton on a vehicle card adds a press listener and loads
        // a model on each call, so a second run would double both.
        if (slot.GetComponent<SelectVehicleButton>()) continue;
        slot.AddComponent<SelectVehicleButton>()->SetButton(this, VEHICLES[static_cast<size_t>(i)]);
    }
}

void IntroRegistrationController::DeselectAllVehiclesAndActivateContinueButton() {
    if (_vehiclesButtonsPanel.Get()) {
        for (Transform* child : _vehiclesButtonsPanel->children()) {
            // The card swaps its own two looks. A child with no SelectVehicleButton, such as a
            // slot beyond the vehicle list, is skipped.
            if (auto* button = child->gameObject().GetComponent<SelectVehicleButton>()) button->SetButtonSelected(false);
        }
    }
    SetInteractable(_vehiclesContinueButton.Get(), true);
}

void IntroRegistrationController::SaveRegistrationAndStartGame() {
    SetInteractable(_vehiclesContinueButton.Get(), false);
    // Stored before the closing routine starts. On the next launch the intro reads this value and
    // goes straight to the touch prompt.
    PlayerState::SetFlag(SaveKeys::RegistrationCompleted, true);
    StartRoutine(LoadGame());
    PlayButtonSound();
    if (GameManagerScript::Instance()) {
        GameManagerScript::Instance()->SendAnalyticsEvent(GameSaveManager::LoadValueFromFile(SaveKeys::VehicleInUseForAnalytics));
    }
}

Routine IntroRegistrationController::LoadGame() {
    if (_vehiclesButtonsPanel.Get()) {
        for (Transform* child : _vehiclesButtonsPanel->children()) {
            // Child 1 is the loaded model, beside the card's looks. It is hidden at once rather
            // than left up during the panel's exit; a card whose model has not arrived has one
            // child and is skipped.
            if (child->childCount() > 1) child->GetChild(1)->gameObject().SetActive(false);
        }
    }
    if (_selectVehiclePanel.Get()) {
        if (auto* animator = _selectVehiclePanel->GetComponent<Animator>()) animator->Play(EXIT_ANIM);
    }
    co_await WaitForSeconds(PANEL_EXIT_SECONDS);
    TakeBackKey(world(), _selectVehiclePanel.Get(), nullptr);
    // This panel is not switched off here. The intro's prompt hides the whole introduction panel,
    // and nothing follows if the intro object or its controller is not found.
    if (GameObject* intro = world().Find("IntroController")) {
        if (auto* controller = intro->GetComponent<IntroController>()) controller->ShowTouchStartAnim();
    }
}

} // namespace brivex
