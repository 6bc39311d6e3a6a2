/*
 * Turns trigger contacts into arrow movement by comparing peg names. Entering a peg other than the
 * last one flicks the arrow up and counts a tick; leaving the peg it waits for drops it.
 */
#include "menu/WheelArrow.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "presentation/MusicManager.h"

namespace brivex {

void WheelArrow::Awake() { _arrow = gameObject().GetComponent<Animator>(); }

void WheelArrow::OnTriggerEnter2D(Collider2D& other) {
    const std::string& peg = other.gameObject().name();
    if (peg == _lastPointID) return;
    _lastPointID = peg;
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
