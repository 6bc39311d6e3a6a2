#include "intro/IntroRegistrationController.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/LaunchWork.h"
#include "core/SaveEncoding.h"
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
#include "presentation/MusicManager.h"

namespace brivex {
namespace {

void PlayButtonSound() {
    if (MusicManager::instance) MusicManager::instance->PlayEffect("MenuButtonSFX", 0.6f);
}

void SetInteractable(Button* button, bool value) {
    if (button) button->SetInteractable(value);
}

void ShowChild(Component* owner, int index, bool visible) {
    if (!owner || owner->transform().childCount() <= index) return;
    owner->transform().GetChild(index)->gameObject().SetActive(visible);
}

void Bind(Button* button, IntroRegistrationController* controller, void (IntroRegistrationController::*handler)()) {
    if (button) button->onClick.AddListener([controller, handler] { (controller->*handler)(); });
}

void SetLabel(Text* text, const std::string& language, RegistrationTexts::Id id) {
    if (text) text->SetText(RegistrationTexts::Get(language, id));
}

} // namespace

void IntroRegistrationController::Awake() {
    Bind(_language1Button, this, &IntroRegistrationController::SetItalian);
    Bind(_language2Button, this, &IntroRegistrationController::SetEnglish);
    Bind(_languageContinueButton, this, &IntroRegistrationController::ShowTermsPanel);
    Bind(_termsAcceptButton, this, &IntroRegistrationController::ToggleAcceptTerms);
    Bind(_termsContinueButton, this, &IntroRegistrationController::ShowPilotsPanel);
    Bind(_pilotsContinueButton, this, &IntroRegistrationController::ShowVehiclesPanel);
    Bind(_vehiclesContinueButton, this, &IntroRegistrationController::SaveRegistrationAndStartGame);
    // Until a choice is made, each step's continue button waits.
    SetInteractable(_languageContinueButton, false);
    SetInteractable(_pilotsContinueButton, false);
    SetInteractable(_vehiclesContinueButton, false);
    LoadTraductions(StoredLanguage());
}

void IntroRegistrationController::LoadTraductions(const std::string& language) {
    using Id = RegistrationTexts::Id;
    SetLabel(_trad_languageTitleText, language, Id::LanguageTitle);
    for (Text* text : {_trad_continue1Text, _trad_continue2Text, _trad_continue3Text, _trad_continue4Text}) {
        SetLabel(text, language, Id::Continue);
    }
    SetLabel(_trad_termsTitleText, language, Id::TermsTitle);
    SetLabel(_trad_termsLinkText, language, Id::TermsLink);
    SetLabel(_trad_termsDeclareText, language, Id::TermsDeclare);
    SetLabel(_trad_pilotsTitleText, language, Id::PilotsTitle);
    SetLabel(_trad_vehiclesTitleText, language, Id::VehiclesTitle);
}

// ---- Step 1: language

void IntroRegistrationController::SetItalian() { SetLanguage("it", true); }

void IntroRegistrationController::SetEnglish() { SetLanguage("en", false); }

void IntroRegistrationController::SetLanguage(const std::string& language, bool italian) {
    PlayButtonSound();
    SetInteractable(_languageContinueButton, true);
    ShowChild(_language1Button, 1, italian);
    ShowChild(_language2Button, 1, !italian);
    GameSaveManager::SaveKeyToFile("player.options.language", language);
    LoadTraductions(language);
}

void IntroRegistrationController::ShowTermsPanel() {
    PlayButtonSound();
    SetInteractable(_languageContinueButton, false);
    GameSaveManager::GenerateLocalizationFile(StoredLanguage());
    GameSaveManager::SyncFile();
    StartRoutine(ShowTermsPanelAnim());
}

Routine IntroRegistrationController::SwitchPanels(GameObject* from, GameObject* to) {
    if (from) {
        if (auto* animator = from->GetComponent<Animator>()) animator->Play(EXIT_ANIM);
    }
    co_await WaitForSeconds(PANEL_EXIT_SECONDS);
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
}

Routine IntroRegistrationController::ShowTermsPanelAnim() {
    co_await SwitchPanels(_selectLanguagePanel, _termsPanel);
    if (_termsLinkText && !_termsLinkText->gameObject().GetComponent<OpenHyperlinks>()) {
        _termsLinkText->gameObject().AddComponent<OpenHyperlinks>();
    }
}

// ---- Step 2: terms

void IntroRegistrationController::ToggleAcceptTerms() {
    PlayButtonSound();
    SetInteractable(_termsContinueButton, !_termsAccepted);
    ShowChild(_termsAcceptButton, 0, !_termsAccepted);
    _termsAccepted = !_termsAccepted;
}

void IntroRegistrationController::ShowPilotsPanel() {
    PlayButtonSound();
    SetInteractable(_termsContinueButton, false);
    SetInteractable(_termsAcceptButton, false);
    StartRoutine(ShowPilotsPanelAnim());
}

Routine IntroRegistrationController::ShowPilotsPanelAnim() {
    co_await SwitchPanels(_termsPanel, _selectPilotPanel);
    LoadPilots();
}

// ---- Step 3: pilot

void IntroRegistrationController::LoadPilots() {
    if (_pilotsButtonsPanel) {
        const int count = std::min(static_cast<int>(PILOTS.size()), _pilotsButtonsPanel->childCount());
        for (int i = 0; i < count; ++i) {
            GameObject& slot = _pilotsButtonsPanel->GetChild(i)->gameObject();
            SelectPilotButton* button = slot.GetComponent<SelectPilotButton>();
            if (!button) button = slot.AddComponent<SelectPilotButton>();
            button->SetButton(this, PILOTS[static_cast<size_t>(i)]);
        }
    }
    // A registration started again drops the helmets of an earlier pilot choice.
    GameSaveManager::SaveKeyToFileAndSync("player.unlockedHelmets", "h1");
}

void IntroRegistrationController::DeselectAllPilotsAndActivateContinueButton() {
    if (_pilotsButtonsPanel) {
        for (Transform* child : _pilotsButtonsPanel->children()) {
            if (child->childCount() > 0) child->GetChild(0)->gameObject().SetActive(false);
        }
    }
    SetInteractable(_pilotsContinueButton, true);
}

void IntroRegistrationController::ShowVehiclesPanel() {
    const std::string pilot = GameSaveManager::LoadValueFromFile("player.pilot.model", "pilot_model_2");
    const int helmets = GameSaveManager::LoadValueFromFile("data.helmets.total", 1);
    for (int i = 1; i <= helmets; ++i) {
        const std::string helmet = "h" + std::to_string(i);
        const auto rule = SaveEncoding::Split(GameSaveManager::LoadValueFromFile("data.helmets.unlock." + helmet, "cost^coins^5000"), '^');
        if (rule.size() >= 2 && rule[0] == "character" && rule[1] == pilot) {
            GameSaveManager::AppendCodeToList("player.unlockedHelmets", helmet, "h1");
        }
    }
    SetInteractable(_pilotsContinueButton, false);
    GameSaveManager::SyncFile();
    StartRoutine(ShowVehiclesPanelAnim());
    PlayButtonSound();
    if (GameManagerScript::instance) GameManagerScript::instance->SendAnalyticsEvent(pilot);
}

Routine IntroRegistrationController::ShowVehiclesPanelAnim() {
    co_await SwitchPanels(_selectPilotPanel, _selectVehiclePanel);
    LoadVehicles();
}

// ---- Step 4: vehicle

void IntroRegistrationController::LoadVehicles() {
    if (!_vehiclesButtonsPanel) return;
    const int count = std::min(static_cast<int>(VEHICLES.size()), _vehiclesButtonsPanel->childCount());
    for (int i = 0; i < count; ++i) {
        GameObject& slot = _vehiclesButtonsPanel->GetChild(i)->gameObject();
        if (slot.GetComponent<SelectVehicleButton>()) continue;
        slot.AddComponent<SelectVehicleButton>()->SetButton(this, VEHICLES[static_cast<size_t>(i)]);
    }
}

void IntroRegistrationController::DeselectAllVehiclesAndActivateContinueButton() {
    if (_vehiclesButtonsPanel) {
        for (Transform* child : _vehiclesButtonsPanel->children()) {
            if (auto* button = child->gameObject().GetComponent<SelectVehicleButton>()) button->SetButtonSelected(false);
        }
    }
    SetInteractable(_vehiclesContinueButton, true);
}

void IntroRegistrationController::SaveRegistrationAndStartGame() {
    SetInteractable(_vehiclesContinueButton, false);
    GameSaveManager::SaveKeyToFileAndSync("player.registration.completed", "Y");
    StartRoutine(LoadGame());
    PlayButtonSound();
    if (GameManagerScript::instance) {
        GameManagerScript::instance->SendAnalyticsEvent(GameSaveManager::LoadValueFromFile("player.vehicle.model", "ns"));
    }
}

Routine IntroRegistrationController::LoadGame() {
    if (_vehiclesButtonsPanel) {
        for (Transform* child : _vehiclesButtonsPanel->children()) {
            if (child->childCount() > 1) child->GetChild(1)->gameObject().SetActive(false);
        }
    }
    if (_selectVehiclePanel) {
        if (auto* animator = _selectVehiclePanel->GetComponent<Animator>()) animator->Play(EXIT_ANIM);
    }
    co_await WaitForSeconds(PANEL_EXIT_SECONDS);
    if (GameObject* intro = world().Find("IntroController")) {
        if (auto* controller = intro->GetComponent<IntroController>()) controller->ShowTouchStartAnim();
    }
}

} // namespace brivex
