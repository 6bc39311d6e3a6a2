#pragma once
// Runs the game with no window and no sound device: every frame lasts exactly 1/60 s and runs as
// fast as the CPU allows. The world is drawn into a software surface (1920×1080 unless told
// otherwise) only when a screenshot is asked for, so a run on a machine without a display still
// gives real pictures.
#include <string>

#include "platform/Backend.h"

namespace brivex {

class RenderPipeline;

class HeadlessBackend : public Backend {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kFrameTime = 1.0f / 60.0f;

    bool Init(World& world, const BackendOptions& options) override;
    void PumpEvents() override {}
    float FrameDelta() override { return kFrameTime; }
    void FrameDone() override { ++framesRun_; }
    bool ShouldQuit() const override { return quit_ || (maxFrames_ > 0 && framesRun_ >= maxFrames_); }
    void RequestQuit() override { quit_ = true; }
    bool headless() const override { return true; }

    // Draws the current frame and writes it as a PNG.
    bool Screenshot(const std::string& pngPath);

private:
    RenderPipeline* pipeline_ = nullptr;
    long long maxFrames_ = 0;
    bool quit_ = false;
};

} // namespace brivex
