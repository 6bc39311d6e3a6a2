#pragma once
// The browser page: the game draws on the page's canvas (filling the page, in device pixels),
// takes touch (several fingers), mouse (finger 0), keys and the mouse wheel, and hears the page
// going hidden as focus lost. Frames come from the page's animation frames; a page cannot block,
// so RunFrames returns to the browser and the frames run from there. With fixed frames (a
// headless run's rule) every frame lasts 1/60 s and they run as fast as the page allows, showing
// one in each animation frame, so a script plays as it does on the desktop.
#include <functional>
#include <optional>

#include "platform/Backend.h"

namespace brivex {

class Input;
class RenderPipeline;
class Screen;
class WebRenderDevice;

class WebBackend : public Backend {
public:
    static constexpr float kFixedFrame = 1.0f / 60.0f;
    static constexpr float kLongestFrame = 0.25f; // a page coming back after a pause is not one long frame
    static constexpr double kBusyMs = 12;          // fixed frames run for this long in each animation frame
    static constexpr double kArtWaitMs = 2000;     // the last picture waits this long at most for art still loading

    explicit WebBackend(bool fixedFrames) : fixedFrames_(fixedFrames) {}
    bool Init(World& world, const BackendOptions& options) override;
    void FitServices(World& world) override;
    void PumpEvents() override;
    float FrameDelta() override;
    void FrameDone() override { ++framesRun_; }
    bool ShouldQuit() const override { return quit_ || (maxFrames_ > 0 && framesRun_ >= maxFrames_); }
    void RequestQuit() override { quit_ = true; }
    bool headless() const override { return fixedFrames_; }
    int RunFrames(const std::function<void()>& frame, const std::function<int()>& done) override;

private:
    static void Tick(void* backend);
    static void Finish(WebBackend& self);
    static bool SharePicture(const std::string& imagePath, const std::string& text);
    // A wake lock while the game wants the screen on.
    void FollowKeepOn();
    bool LastPictureWaitsForArt();
    void UpdateScreenSize();

    Screen* screen_ = nullptr;
    Input* input_ = nullptr;
    RenderPipeline* pipeline_ = nullptr;
    WebRenderDevice* device_ = nullptr; // owned by the world's render pipeline
    std::optional<SafeAreaInsets> insets_;
    std::function<void()> frame_;
    std::function<int()> done_;
    double lastFrameMs_ = 0;
    long long maxFrames_ = 0;
    bool fixedFrames_;
    bool screenKeptOn_ = false;
    bool quit_ = false;
    double quitAtMs_ = -1; // when the game asked to stop, before the last picture was drawn
};

} // namespace brivex
