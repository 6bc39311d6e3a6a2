#pragma once
// Draws the UI: a render pass (after the world, before overlays) that draws every canvas in
// order, skipping what is inactive or fully transparent, clipping scroll views, and mapping the
// screen pixels the canvases live in to the output pixels of the device.
#include "platform/engine/World.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

class UiRenderer : public WorldService {
public:
    explicit UiRenderer(World& world) : world_(world) {}
    // Adds the renderer (once) and hooks its pass into the RenderPipeline when there is one.
    static UiRenderer& Install(World& world);

    void BeginFrame() override { RegisterPass(); }
    void Draw(RenderDevice& device);

private:
    void RegisterPass();

    World& world_;
    bool registered_ = false;
};

} // namespace brivex
