/*
 * Keeps the object's pose from before and after the latest fixed step, and writes a blend of the
 * two into the transform for drawing. BeforeStep and AfterStep fill the pair, ShowBetweenSteps
 * applies the blend, and ShowStepped puts the stepped pose back. That last call has to come before
 * the next BeforeStep, because Current reads the transform and would record the blend as a real
 * pose.
 */
#include "platform/engine/InterpolatedMotion.h"

#include <cmath>

#include "platform/engine/FixedStepPoses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace brivex {

InterpolatedMotion& InterpolatedMotion::On(GameObject& object) {
    if (auto* motion = object.GetComponent<InterpolatedMotion>()) return *motion;
    return *object.AddComponent<InterpolatedMotion>();
}

InterpolatedMotion::Pose InterpolatedMotion::Current() const {
    const Transform& t = transform();
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

void InterpolatedMotion::Apply(const Pose& pose) {
    Transform& t = transform();
    t.SetLocalPosition(pose.position);
    t.SetLocalRotation(pose.rotation);
    t.SetLocalScale(pose.scale);
}

void InterpolatedMotion::Teleport() {
    // Both poses are read from the transform below, so a blend still showing there has to go
    // first.
    if (_showingBetween) ShowStepped();
    _previous = _stepped = Current();
}

void InterpolatedMotion::OnEnable() {
    Teleport();
    world().fixedStepPoses().Add(*this);
}

void InterpolatedMotion::OnDisable() {
    if (_showingBetween) ShowStepped();
    world().fixedStepPoses().Remove(*this);
}

void InterpolatedMotion::BeforeStep() { _previous = Current(); }

void InterpolatedMotion::AfterStep() { _stepped = Current(); }

void InterpolatedMotion::ShowBetweenSteps(float fraction) {
    const Pose now = Current();
    // Something outside the step moved it since: that place is the one to draw.
    if (now != _stepped) {
        _previous = _stepped = now;
        return;
    }
    if (_previous == _stepped) return;
    // Turns take the short way round.
    const float turn = std::remainder(_stepped.rotation - _previous.rotation, 360.0f);
    Apply({_previous.position + (_stepped.position - _previous.position) * fraction,
           _previous.rotation + turn * fraction,
           _previous.scale + (_stepped.scale - _previous.scale) * fraction});
    _showingBetween = true;
}

void InterpolatedMotion::ShowStepped() {
    if (!_showingBetween) return;
    _showingBetween = false;
    Apply(_stepped);
}

} // namespace brivex
