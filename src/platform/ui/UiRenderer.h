#pragma once
// Draws the UI: a render pass (after the world, before overlays) that draws every canvas in
// order, skipping what is inactive or fully transparent, clipping scroll views, and mapping the
// screen pixels the canvases live in to the output pixels of the device. What lies under an
// opaque picture or fill over the whole screen (a panel's backdrop) is not drawn, nor is the
// world below the UI then.
#include <optional>
#include <vector>

#include "platform/engine/World.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/UiDrawOrder.h"

namespace brivex {

class UiRenderer : public WorldService {
public:
    explicit UiRenderer(World& world) : world_(world) {}
    // Adds the renderer (once) and hooks its pass into the RenderPipeline when there is one.
    static UiRenderer& Install(World& world);

    void BeginFrame() override { RegisterPass(); }
    // Whether this frame's UI hides the whole screen; what it found is kept for the Draw that
    // follows in the same frame.
    bool HidesScreen(RenderDevice& device);
    void Draw(RenderDevice& device);

private:
    void RegisterPass();
    UiDrawContext ContextFor(RenderDevice& device, float alpha) const;
    // The topmost item that hides the whole screen, if any.
    std::optional<size_t> Hiding(const std::vector<UiDrawItem>& items, RenderDevice& device) const;

    World& world_;
    bool registered_ = false;
    std::vector<UiDrawItem> prepared_;
    std::optional<size_t> preparedHiding_;
    long long preparedFrame_ = -1;
};

} // namespace brivex
