/*
 * Passes each stage of the fixed-step cycle on to the registered motions, in the order they were
 * added. The list does not own them, so a motion has to be removed before it is destroyed.
 */
#include "platform/engine/FixedStepPoses.h"

#include <algorithm>

#include "platform/engine/InterpolatedMotion.h"
#include "platform/engine/Math.h"

namespace brivex {

void FixedStepPoses::Add(InterpolatedMotion& motion) {
    // A motion listed twice would have its hooks run twice per step, so adding it again does
    // nothing.
    if (std::find(_motions.begin(), _motions.end(), &motion) == _motions.end()) _motions.push_back(&motion);
}

void FixedStepPoses::Remove(InterpolatedMotion& motion) { std::erase(_motions, &motion); }

void FixedStepPoses::BeforeStep() {
    for (InterpolatedMotion* m : _motions) m->BeforeStep();
}

void FixedStepPoses::AfterStep() {
    for (InterpolatedMotion* m : _motions) m->AfterStep();
}

void FixedStepPoses::ShowBetweenSteps(float fraction) {
    const float f = Clamp01(fraction);
    for (InterpolatedMotion* m : _motions) m->ShowBetweenSteps(f);
}

void FixedStepPoses::ShowStepped() {
    for (InterpolatedMotion* m : _motions) m->ShowStepped();
}

} // namespace brivex
