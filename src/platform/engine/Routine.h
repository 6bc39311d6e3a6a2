#pragma once
// Routines: C++20 coroutines that pause across frames. A component starts one with
// StartRoutine(SomeRoutine(args)); the routine's parameters are taken by value so nothing dangles
// when the owner dies. The routine stops when its handle says so, or when its owner's object is
// destroyed or deactivated.
//
//   Routine GameplayManager::StartSequence() {
//       co_await WaitForSeconds(0.5f);
//       co_await LoadSomething();      // runs a nested routine to its end
//   }
#include "platform/engine/Coroutine.h"
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace brivex {

class Component;
class AssetRequest;

namespace detail {

enum class WaitKind { None, ScaledSeconds, FixedSteps, RealSeconds, NextFrame, EndOfFrame, Until, Routine };

struct RoutineState;

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;                 // scaled or real clock time to resume at
    long long frame = 0;              // frame number the wait was taken in
    long long fixedStep = 0;          // FixedSteps: the fixed step after which to resume
    bool takenAtEndOfFrame = false;
    std::function<bool()> condition;  // Until
    std::shared_ptr<RoutineState> child;
};

} // namespace detail

class Routine {
public:
    struct promise_type {
        detail::WaitState wait;
        Component* owner = nullptr;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // co_await a routine inside another: the inner one runs (owned by the same component) and
    // the outer one resumes when it has finished.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    Handle handle_;
};

namespace detail {
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::weak_ptr<RoutineState> parent; // the routine that awaits this one, resumed when it ends
    bool running = false;
    bool done = false;
    bool stopped = false;
    ~RoutineState() {
        if (handle) handle.destroy();
    }
};
} // namespace detail

// A started routine; empty when the routine ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->done && !s->stopped;
    }
    void Stop();
    bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }
    std::shared_ptr<detail::RoutineState> state() const { return state_.lock(); }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

// Awaitables. Every one of them records its wait in the current routine's promise; the scheduler
// resumes the routine when the wait is over.
template <detail::WaitKind Kind>
struct BasicWait {
    detail::WaitState wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds : BasicWait<detail::WaitKind::ScaledSeconds> {
    explicit WaitForSeconds(float seconds);
};
// Scaled seconds counted in fixed steps: the routine resumes right after the fixed step that
// completes them (after its contacts), before any later step. What it ends (a turbo, a skid, the
// next fuel tick) so happens at the same step of the race whatever the screen's refresh rate.
// Frozen while the time scale is 0, like every scaled wait.
struct WaitForFixedSeconds : BasicWait<detail::WaitKind::FixedSteps> {
    explicit WaitForFixedSeconds(float seconds);
};
struct WaitForSecondsRealtime : BasicWait<detail::WaitKind::RealSeconds> {
    explicit WaitForSecondsRealtime(float seconds);
};
struct NextFrame : BasicWait<detail::WaitKind::NextFrame> {
    NextFrame();
};
struct WaitForEndOfFrame : BasicWait<detail::WaitKind::EndOfFrame> {
    WaitForEndOfFrame();
};
// GCC 12 destroys a lambda written inside a co_await expression twice (the second time a bitwise
// copy of it), so a capture that owns something (a shared_ptr, a string) would be freed twice;
// other temporaries in the expression are fine. So: name a condition before the co_await
// (a source scan rejects a lambda in any co_await expression of the game), and a condition
// captures only what is trivially copyable: `this`, raw pointers, references, numbers. A test
// tells when the compiler no longer has the fault.
struct WaitUntil : BasicWait<detail::WaitKind::Until> {
    template <typename F>
    explicit WaitUntil(F&& condition) {
        static_assert(std::is_trivially_copyable_v<std::decay_t<F>>,
                      "capture only this, raw pointers, references or numbers in a WaitUntil condition");
        wait = Taken();
        wait.condition = std::function<bool()>(std::forward<F>(condition));
    }

protected:
    // For awaitables built on this one, whose condition is made inside their own constructor
    // (not in a co_await expression) and may own what it looks at.
    struct Owned {};
    WaitUntil(Owned, std::function<bool()> condition) {
        wait = Taken();
        wait.condition = std::move(condition);
    }

private:
    static detail::WaitState Taken();
};
// Waits for a routine started elsewhere (or returns at once if it already ended).
struct WaitForRoutine {
    std::shared_ptr<detail::RoutineState> child;
    explicit WaitForRoutine(const RoutineHandle& handle) : child(handle.state()) {}
    bool await_ready() const noexcept { return !child || child->done || child->stopped; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct Routine::Awaiter {
    Routine inner;
    explicit Awaiter(Routine&& r) : inner(std::move(r)) {}
    bool await_ready() const noexcept { return !inner.valid(); }
    bool await_suspend(Routine::Handle h); // false when the inner routine finished at once
    void await_resume() const noexcept {}
};

} // namespace brivex
