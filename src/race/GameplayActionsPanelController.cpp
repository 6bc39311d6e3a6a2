#include "race/GameplayActionsPanelController.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brivex {

void GameplayActionsPanelController::PlayState(GameObject* panel, const std::string& state) {
    if (!panel) return;
    if (auto* anim = panel->GetComponent<Animator>()) anim->Play(state);
}

Routine GameplayActionsPanelController::HideAfterExit(GameObject* panel) {
    co_await WaitForSeconds(HIDE_DELAY);
    if (panel) panel->SetActive(false);
}

// The scene wires the badges by field; the struct gathers each one's parts for the shared steps.
void GameplayActionsPanelController::Refresh(Badge& badge) {
    if (&badge == &_shield) {
        badge.panel = _shieldActionPanel, badge.bar = _shieldActionDurationBar, badge.text = _shieldActionText;
    } else {
        badge.panel = _turboActionPanel, badge.bar = _turboActionDurationBar, badge.text = _turboActionText;
    }
}

GameplayActionsPanelController::Badge* GameplayActionsPanelController::BadgeFor(const std::string& actionCode) {
    Badge* badge = actionCode == "shield" ? &_shield : actionCode == "turbo" ? &_turbo : nullptr;
    if (badge) Refresh(*badge);
    return badge;
}

void GameplayActionsPanelController::ShowActionPanel(const std::string& actionCode, const std::string& text,
                                                     float duration) {
    Badge* badge = BadgeFor(actionCode);
    if (!badge) return;
    if (badge->text) badge->text->SetText(text);
    badge->duration = duration;
    badge->current = duration;
    if (badge->bar) badge->bar->fillAmount = 1;
    if (badge->panel) badge->panel->SetActive(true);
    PlayState(badge->panel, "ActionPanelEnterAnim");
    if (badge->hideRoutine.IsRunning()) StopRoutine(badge->hideRoutine);
}

void GameplayActionsPanelController::InterruptActionPanel(const std::string& actionCode) {
    Badge* badge = BadgeFor(actionCode);
    if (!badge) return;
    badge->current = 0;
    Exit(*badge);
}

void GameplayActionsPanelController::Update() {
    const float delta = Time::deltaTime();
    Refresh(_shield);
    Refresh(_turbo);
    Countdown(_shield, delta);
    Countdown(_turbo, delta);
}

void GameplayActionsPanelController::Countdown(Badge& badge, float delta) {
    if (badge.current <= 0) return;
    badge.current -= delta;
    if (badge.bar) badge.bar->fillAmount = badge.duration > 0 ? std::max(badge.current, 0.0f) / badge.duration : 0;
    if (badge.current <= 0) Exit(badge);
}

void GameplayActionsPanelController::Exit(Badge& badge) {
    PlayState(badge.panel, "ActionPanelExitAnim");
    if (badge.hideRoutine.IsRunning()) StopRoutine(badge.hideRoutine);
    badge.hideRoutine = StartRoutine(HideAfterExit(badge.panel));
}

} // namespace brivex
