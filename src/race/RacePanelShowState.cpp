/*
 * Plays the configured animator state on each enable; without an Animator nothing happens.
 */
#include "race/RacePanelShowState.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

namespace brivex {

void RacePanelShowState::OnEnable() {
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->Play(_state);
}

} // namespace brivex
