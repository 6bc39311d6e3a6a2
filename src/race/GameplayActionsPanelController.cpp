/*
 * Runs the shield and turbo badges through one shared countdown. ShowActionPanel fills the bar and
 * starts the time, Update takes the frame time off both badges, and Exit plays the exit state and
 * schedules the hiding, either when time runs out or on an interrupt. Unknown action codes are
 * ignored, and unset scene parts are skipped.
 */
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

GameplayActionsPanelController::Parts GameplayActionsPanelController::PartsOf(const Badge& badge) const {
    // The badge is recognised by its address, so callers must pass the member itself; a copy of
    // _shield would get the turbo parts.
    if (&badge == &_shield) return {_shieldActionPanel.Get(), _shieldActionDurationBar.Get(), _shieldActionText.Get()};
    return {_turboActionPanel.Get(), _turboActionDurationBar.Get(), _turboActionText.Get()};
}

GameplayActionsPanelController::Badge* GameplayActionsPanelController::BadgeFor(const std::string& actionCode) {
    if (actionCode == "shield") return &_shield;
    if (actionCode == "turbo") return &_turbo;
    return nullptr;
}

void GameplayActionsPanelController::ShowActionPanel(const std::string& actionCode, const std::string& text,
                                                     float duration) {
    Badge* badge = BadgeFor(actionCode);
    if (!badge) return;
    const Parts parts = PartsOf(*badge);
    if (parts.text) parts.text->SetText(text);
    // Showing a running badge restarts it: with 2 seconds left, a new duration of 5 gives 5, not
    // 7.
    badge->duration = duration;
    badge->current = duration;
    if (parts.bar) parts.bar->fillAmount = 1;
    if (parts.panel) parts.panel->SetActive(true);
    PlayState(parts.panel, "ActionPanelEnterAnim");
    // A hide still waiting from an earlier exit would switch off the badge that was just shown.
    if (badge->hideRoutine.IsRunning()) StopRoutine(badge->hideRoutine);
}

void GameplayActionsPanelController::InterruptActionPanel(const std::string& actionCode) {
    Badge* badge = BadgeFor(actionCode);
    if (!badge) return;
    // At zero the countdown skips this badge, so it does not exit a second time.
    badge->current = 0;
    Exit(*badge);
}

void GameplayActionsPanelController::Update() {
    const float delta = Time::deltaTime();
    Countdown(_shield, delta);
    Countdown(_turbo, delta);
}

void GameplayActionsPanelController::Countdown(Badge& badge, float delta) {
    if (badge.current <= 0) return;
    badge.current -= delta;
    // With 1 of 4 seconds left the bar is at 0.25; the max keeps the last, overshooting frame from
    // giving a negative fill.
    if (Image* bar = PartsOf(badge).bar) bar->fillAmount = badge.duration > 0 ? std::max(badge.current, 0.0f) / badge.duration : 0;
    if (badge.current <= 0) Exit(badge);
}

void GameplayActionsPanelController::Exit(Badge& badge) {
    GameObject* panel = PartsOf(badge).panel;
    PlayState(panel, "ActionPanelExitAnim");
    if (badge.hideRoutine.IsRunning()) StopRoutine(badge.hideRoutine);
    badge.hideRoutine = StartRoutine(HideAfterExit(panel));
}

} // namespace brivex
