/*
 * Forwards each call to the TimeState of the current world, so a world must exist first:
 * World::Current() ends the program when none does.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace brivex {

float Time::deltaTime() {
    const TimeState& t = World::Current().time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return World::Current().time().fixedDeltaTime; }
double Time::time() { return World::Current().time().time; }
double Time::unscaledTime() { return World::Current().time().unscaledTime; }
float Time::timeScale() { return World::Current().time().timeScale; }
// Stops a negative scale at 0, so scaled time can pause but not run backwards.
void Time::SetTimeScale(float scale) { World::Current().time().timeScale = scale < 0 ? 0 : scale; }
long long Time::frameCount() { return World::Current().time().frameCount; }

} // namespace brivex
