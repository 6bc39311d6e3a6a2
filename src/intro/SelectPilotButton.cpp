/*
 * Turns one slot of the registration into a pilot card. A press asks the controller to clear the
 * other cards, lights this one and stores its pilot, which the controller reads back when the
 * choice is confirmed.
 */
#include "intro/SelectPilotButton.h"

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "intro/IntroRegistrationController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/MusicManager.h"

namespace brivex {

void SelectPilotButton::SetButton(IntroRegistrationController* controller, const std::string& pilotCode) {
    // Read before the controller is overwritten, as it is what tells a first call from a repeat. A
    // repeat updates the code and name but adds no second listener.
    const bool bound = _controller != nullptr;
    _controller = controller;
    _pilotCode = pilotCode;
    if (Transform* name = transform().Find("Name")) {
        if (auto* text = name->gameObject().GetComponent<Text>()) {
            text->SetText(GameSaveManager::LoadValueFromFile(SaveKeys::PilotName.For(pilotCode).name, pilotCode));
        }
    }
    if (bound) return;
    if (auto* button = gameObject().GetComponent<Button>()) button->onClick.AddListener(this, &SelectPilotButton::SelectPilot);
}

void SelectPilotButton::SelectPilot() {
    if (MusicManager::Instance()) MusicManager::Instance()->PlayEffect("MenuButtonSFX", 0.6f);
    // Clearing comes first because it also covers this card's frame.
    if (_controller.Get()) _controller->DeselectAllPilotsAndActivateContinueButton();
    SetButtonSelected(true);
    PlayerState::StartCollection(PlayerState::Collection::Pilots, _pilotCode);
}

void SelectPilotButton::SetButtonSelected(bool selected) {
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(selected);
}

} // namespace brivex
