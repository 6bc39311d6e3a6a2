#include "menu/HomeModeSelectionMenuController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace brivex {

void HomeModeSelectionMenuController::Awake() {
    HomeSectionController::Awake();
    if (Button* b = _playAcademyButton.Get()) b->onClick.AddListener([this] { OpenAcademySection(); });
    if (Button* b = _playEndlessButton.Get()) b->onClick.AddListener([this] { OpenEndlessSection(); });
}

void HomeModeSelectionMenuController::OpenAcademySection() {
    if (GameObject* panel = _academyPanel.Get()) panel->SetActive(true);
    gameObject().SetActive(false);
}

void HomeModeSelectionMenuController::OpenEndlessSection() {
    if (GameObject* panel = _endlessPanel.Get()) panel->SetActive(true);
    gameObject().SetActive(false);
}

} // namespace brivex
