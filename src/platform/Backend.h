#pragma once
// What runs the game on a device: opens the output (a window, or nothing), feeds the Input
// service, says how long each frame lasts and when to stop. The SDL window and the headless run
// implement it; a phone port adds one more.
//
//   backend->Init(world, options);
//   ... the game's services ...
//   backend->FitServices(world);
//   return backend->RunFrames([&] {
//       backend->PumpEvents();
//       world.Step(backend->FrameDelta());
//       backend->FrameDone();
//   }, [&] { return exitStatus; });
#include <functional>
#include <optional>

#include "platform/engine/World.h"

namespace brivex {

class Screen;

// Pixels cut off each edge of the screen (notches, rounded corners).
struct SafeAreaInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

struct BackendOptions {
    int width = 0, height = 0; // 0: the backend's default size
    std::optional<SafeAreaInsets> safeArea;
    long long maxFrames = 0; // 0: no limit
    bool vsync = true;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Needs the world's Screen, Input and RenderPipeline; gives the pipeline its device. False
    // (with a log line saying why) when the output cannot be opened.
    virtual bool Init(World& world, const BackendOptions& options) = 0;
    // Once the game's services are made: gives them the device's own ways where it has them (the
    // page opens links in a new tab, offers pictures through the phone's share sheet, and has
    // rewarded videos reported on the main loop). The desktop's ways are the services' own.
    virtual void FitServices(World&) {}
    virtual void PumpEvents() = 0;
    // Seconds of wall time the coming frame stands for.
    virtual float FrameDelta() = 0;
    // After the frame: presents, and waits so as not to run faster than the target rate.
    virtual void FrameDone() = 0;
    virtual bool ShouldQuit() const = 0;
    virtual void RequestQuit() = 0;
    virtual bool headless() const = 0;
    long long framesRun() const { return framesRun_; }
    // Runs frame() until the backend should quit, then returns done()'s exit status. A page cannot
    // block in a loop: the browser's backend overrides this to run the frames from the page's
    // animation frames and never returns (what the caller holds stays where it is).
    virtual int RunFrames(const std::function<void()>& frame, const std::function<int()>& done) {
        while (!ShouldQuit()) frame();
        return done();
    }

protected:
    // The safe area from the insets for the screen's current size (the whole screen without).
    static void ApplySafeArea(Screen& screen, const std::optional<SafeAreaInsets>& insets);
    long long framesRun_ = 0;
};

} // namespace brivex
