#pragma once
// The drawing of a frame, in passes: the world's sprites through the main camera, then the UI
// canvases, then overlays (the sponsor video, the loading screen). The headless backend runs it
// only when a screenshot is asked for.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/render/FrameRecorder.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

// Stats: the frame-timing panel, over everything.
enum class RenderPassOrder { World = 0, Ui = 100, Overlay = 200, Stats = 300 };

class RenderPipeline : public WorldService {
public:
    using Pass = std::function<void(RenderDevice&)>;
    // Whether the pass will hide, in this frame, everything drawn before it (an opaque picture
    // or fill over the whole screen): the passes below it are then not drawn at all.
    using Hides = std::function<bool(RenderDevice&)>;
    void SetDevice(std::unique_ptr<RenderDevice> device) { device_ = std::move(device); }
    RenderDevice* device() const { return device_.get(); }
    void AddPass(RenderPassOrder order, Pass pass, Hides hidesBelow = {}) {
        passes_.emplace(static_cast<int>(order), PassEntry{std::move(pass), std::move(hidesBelow)});
    }

    // Draws every pass now (headless: on demand before a screenshot).
    void DrawFrame();
    // The window backend draws every frame; headless leaves this off.
    bool drawEveryFrame = true;
    // A frame that would draw what is already on screen is neither drawn nor presented (the
    // window sets this; headless runs and benchmarks draw every frame they are asked for).
    bool skipUnchangedFrames = false;
    void Render() override;
    // Frames presented so far, and how many frames in a row have had nothing new to show.
    long long framesPresented() const { return framesPresented_; }
    int unchangedFrames() const { return unchangedFrames_; }
    // The next frame is drawn even if nothing changed (the window was uncovered or resized).
    void RequestRedraw() { recorder_.Forget(); }
    void OnSceneUnload() override {
        if (device_) device_->SceneReplaced();
    }
    Color clearColor{0.08f, 0.09f, 0.12f, 1};
    // When set, gives the clear colour of each frame (the main camera's background).
    std::function<Color()> clearColorSource;

    // Draws every pass and writes the picture before it is presented (a window's back buffer is
    // not kept after presenting). False when there is no device or the file cannot be written.
    bool DrawFrameAndSave(const std::string& pngPath);

    static RenderPipeline* Get() { return World::Current().Service<RenderPipeline>(); }

private:
    void DrawPasses(RenderDevice& device);
    // Records the frame; draws and presents it only when it differs from the one on screen.
    void DrawFrameIfChanged();
    std::unique_ptr<RenderDevice> device_;
    FrameRecorder recorder_;
    long long framesPresented_ = 0;
    int unchangedFrames_ = 0;
    struct PassEntry {
        Pass draw;
        Hides hidesBelow;
    };
    std::multimap<int, PassEntry> passes_;
};

} // namespace brivex
