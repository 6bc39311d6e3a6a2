#pragma once
// The desktop window: "Brivex Drivers", landscape 1280×720 unless told otherwise, resizable,
// fullscreen on F11. Mouse (as finger 0), touch (fingers 1 and up) and keys go to the Input
// service; minimising, losing focus or going to the background is reported as focus lost. Frames
// are held to the screen's target rate even where vsync is off, to spare the battery.
#include <cstdint>
#include <map>

#include "platform/Backend.h"

struct SDL_Window;
union SDL_Event;

namespace brivex {

class Input;
class RenderPipeline;
class Screen;
class SdlRenderDevice;

class SdlBackend : public Backend {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool Init(World& world, const BackendOptions& options) override;
    void PumpEvents() override;
    float FrameDelta() override;
    void FrameDone() override;
    bool ShouldQuit() const override { return quit_ || (maxFrames_ > 0 && framesRun_ >= maxFrames_); }
    void RequestQuit() override { quit_ = true; }
    bool headless() const override { return false; }

    // Once every world and backend is gone: SDL itself.
    static void QuitLibraries();

    SDL_Window* window() const { return window_; }
    // Sleeps until an event comes (it is handled at once) or the time is up; true when woken by
    // an event. The loop calls it when the picture is at rest.
    bool WaitForInput(double seconds);
    void ToggleFullscreen();

    // When the next frame is due (in performance-counter ticks): one period after the last one
    // was due, so frames keep an even beat whatever a sleep overshoots, unless the frame that just
    // started is already a period late (a slow frame, a rest): then one period after it.
    static uint64_t NextFrameDue(uint64_t lastDue, uint64_t frameStart, uint64_t period);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void UpdateScreenSize();
    void CoverDisplay();
    void RestoreWindowed();
    Vector2 MousePixels(int x, int y) const;
    int FingerId(int64_t sdlFinger, bool release);

    SDL_Window* window_ = nullptr;
    Screen* screen_ = nullptr;
    Input* input_ = nullptr;
    SdlRenderDevice* device_ = nullptr; // owned by the world's render pipeline, which goes first
    RenderPipeline* pipeline_ = nullptr;
    World* world_ = nullptr;
    std::optional<SafeAreaInsets> insets_;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_; // where the window was before fullscreen
    std::map<int64_t, int> fingers_; // SDL finger → our pointer id (1 and up)
    uint64_t frameStart_ = 0;
    uint64_t lastFrame_ = 0;
    uint64_t frameDue_ = 0;
    long long maxFrames_ = 0;
    bool mouseDown_ = false;
    bool quit_ = false;
    bool sdlStarted_ = false;
};

} // namespace brivex
