#include "menu/WheelArrow.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "presentation/MusicManager.h"

namespace brivex {

void WheelArrow::Awake() {
    _arrow = gameObject().GetComponent<Animator>();
    _wokeAtStep = world().time().fixedStepCount;
}

void WheelArrow::OnTriggerEnter2D(Collider2D& other) {
    const std::string& peg = other.gameObject().name();
    if (peg == _lastPointID) return;
    _lastPointID = peg;
    // A peg found at the first physics step was already under the pointer when the panel
    // opened: the wheel has not turned, so nothing knocks and nothing ticks.
    if (world().time().fixedStepCount <= _wokeAtStep + 1) return;
    _nextPointDownID = peg;
    ++_ticks;
    if (Animator* arrow = _arrow.Get()) arrow->Play("ArrowUpAnim");
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuWheelTickSFX", 0.6f);
}

void WheelArrow::OnTriggerExit2D(Collider2D& other) {
    // If a new peg enters before the old one leaves, the awaited name is already the new one, so
    // the old peg's exit keeps the arrow up.
    if (other.gameObject().name() != _nextPointDownID) return;
    _nextPointDownID.clear();
    if (Animator* arrow = _arrow.Get()) arrow->Play("ArrowDownAnim");
}

} // namespace brivex
