#pragma once
// The drawing of a frame, in passes: the world's sprites through the main camera, then the UI
// canvases, then overlays (the sponsor video, the loading screen). The headless backend runs it
// only when a screenshot is asked for.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

enum class RenderPassOrder { World = 0, Ui = 100, Overlay = 200 };

class RenderPipeline : public WorldService {
public:
    using Pass = std::function<void(RenderDevice&)>;
    void SetDevice(std::unique_ptr<RenderDevice> device) { device_ = std::move(device); }
    RenderDevice* device() const { return device_.get(); }
    void AddPass(RenderPassOrder order, Pass pass) { passes_.emplace(static_cast<int>(order), std::move(pass)); }

    // Draws every pass now (headless: on demand before a screenshot).
    void DrawFrame();
    // The window backend draws every frame; headless leaves this off.
    bool drawEveryFrame = true;
    void Render() override {
        if (drawEveryFrame) DrawFrame();
    }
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
    void DrawPasses();
    std::unique_ptr<RenderDevice> device_;
    std::multimap<int, Pass> passes_;
};

} // namespace brivex
