/*
 * Shows two passing notices over the race, an action text that animates in and out and a new-lap
 * alert that is switched on and off. Each is timed by its own routine.
 */
#include "race/GameplayRaceBanners.h"

#include "core/GameSaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiNullSafe.h"
#include "race/IRaceText.h"

namespace brivex {

void GameplayRaceBanners::LoadTraductions() {
    ui::SetText(_newLapAlertText.Get(), GameSaveManager::LoadLocalizedString("gameplay.alerts.newLap", "nuovo giro completato!"));
}

void GameplayRaceBanners::ShowTextActionPanel(const std::string& text) {
    ui::SetText(_textActionPanelText.Get(), text);
    ui::SetActive(_textActionPanel.Get(), true);
    // A new text restarts the timing; the earlier wait would otherwise send it away too soon.
    if (_textActionPanelRoutine.IsRunning()) StopRoutine(_textActionPanelRoutine);
    _textActionPanelRoutine = StartRoutine(TextActionPanelRoutine());
}

Routine GameplayRaceBanners::TextActionPanelRoutine() {
    // Without an Animator the text still appears, but nothing plays it out.
    Animator* anim = _textActionPanel ? _textActionPanel->GetComponent<Animator>() : nullptr;
    if (anim) anim->Play("ActionPanelEnterAnim");
    co_await WaitForSeconds(TEXT_PANEL_TIME);
    if (anim) anim->Play("ActionPanelExitAnim");
}

void GameplayRaceBanners::ShowNewLapAlert() { StartRoutine(NewLapAlertRoutine()); }

Routine GameplayRaceBanners::NewLapAlertRoutine() {
    ui::SetActive(_newLapAlert.Get(), true);
    co_await WaitForSeconds(NEW_LAP_ALERT_TIME);
    ui::SetActive(_newLapAlert.Get(), false);
}

void GameplayRaceBanners::Hide() {
    // Stopped first, so no exit animation is played on the hidden panel.
    if (_textActionPanelRoutine.IsRunning()) StopRoutine(_textActionPanelRoutine);
    ui::SetActive(_textActionPanel.Get(), false);
    ui::SetActive(_newLapAlert.Get(), false);
}

} // namespace brivex
