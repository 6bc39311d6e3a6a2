/*
 * Fills in the wait records that tell the scheduler when a paused routine may go on. Taken stamps
 * the kind and the current frame, and the caller adds what ends the wait: a clock time, a step
 * number or a child routine. Timed waits fix their end when they are constructed, not when they
 * are awaited.
 */
#include "platform/engine/Routine.h"

#include <cmath>

#include "platform/engine/World.h"

namespace brivex {
namespace {
detail::WaitState Taken(detail::WaitKind kind) {
    detail::WaitState w;
    w.kind = kind;
    w.frame = World::Current().time().frameCount;
    return w;
}

// Whole steps that cover the time; a thousandth of a step of slack so that 1 s of 0.02 s steps
// is 50 steps and not 51 through float rounding.
long long FixedStepsIn(float seconds, float step) {
    if (seconds <= 0 || step <= 0) return 0;
    // A part of a step rounds up: 0.05 s of 0.02 s steps is 2.5, so 3 steps.
    return static_cast<long long>(std::ceil(static_cast<double>(seconds) / static_cast<double>(step) - 1e-3));
}
} // namespace

void RoutineHandle::Stop() {
    // Only sets a flag, and does nothing if the routine's state is already gone.
    if (auto s = state_.lock()) s->stopped = true;
}

WaitForSeconds::WaitForSeconds(float seconds) {
    wait = Taken(detail::WaitKind::ScaledSeconds);
    wait.until = World::Current().time().time + seconds;
}

WaitForFixedSeconds::WaitForFixedSeconds(float seconds) {
    wait = Taken(detail::WaitKind::FixedSteps);
    const TimeState& t = World::Current().time();
    wait.fixedStep = t.fixedStepCount + FixedStepsIn(seconds, t.fixedDeltaTime);
}

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds) {
    wait = Taken(detail::WaitKind::RealSeconds);
    wait.until = World::Current().time().unscaledTime + seconds;
}

NextFrame::NextFrame() { wait = Taken(detail::WaitKind::NextFrame); }

WaitForEndOfFrame::WaitForEndOfFrame() { wait = Taken(detail::WaitKind::EndOfFrame); }

detail::WaitState WaitUntil::Taken() { return ::brivex::Taken(detail::WaitKind::Until); }

void WaitForRoutine::await_suspend(Routine::Handle h) {
    detail::WaitState w = Taken(detail::WaitKind::Routine);
    w.child = child;
    h.promise().wait = std::move(w);
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter(std::move(*this)); }

bool Routine::Awaiter::await_suspend(Routine::Handle h) {
    // The inner routine starts here under the outer one's owner, and may reach its end before this
    // call returns.
    auto child = World::Current().StartRoutineState(h.promise().owner, std::move(inner));
    // Returning false resumes the outer routine at once, so an inner one that never pauses costs
    // no frame.
    if (!child || child->done || child->stopped) return false;
    child->parent = World::Current().RunningRoutine();
    detail::WaitState w = Taken(detail::WaitKind::Routine);
    w.child = child;
    h.promise().wait = std::move(w);
    return true;
}

} // namespace brivex
