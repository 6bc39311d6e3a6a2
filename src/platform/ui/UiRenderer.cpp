/*
 * Keeps one UI renderer per world and draws the world's UI items through a render pass. Install
 * and BeginFrame both try to register that pass, so a pipeline that arrives later is still picked
 * up, and a flag stops a second registration. Draw walks the items in the order Collect gives them
 * and touches the device's clip only when it has to change.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/render/RenderPipeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawOrder.h"

namespace brivex {

UiRenderer& UiRenderer::Install(World& world) {
    UiRenderer* renderer = world.Service<UiRenderer>();
    if (!renderer) renderer = world.SetService(std::make_unique<UiRenderer>(world));
    renderer->RegisterPass();
    return *renderer;
}

void UiRenderer::RegisterPass() {
    if (registered_) return;
    RenderPipeline* pipeline = world_.Service<RenderPipeline>();
    if (!pipeline) return;
    registered_ = true;
    // The pass looks the renderer up each time: it must not outlive a removed renderer.
    World* world = &world_;
    pipeline->AddPass(RenderPassOrder::Ui, [world](RenderDevice& device) {
        if (UiRenderer* r = world->Service<UiRenderer>()) r->Draw(device);
    });
}

void UiRenderer::Draw(RenderDevice& device) {
    const Vector2 screen = Canvas::ScreenSizeOf(world_);
    // A device 1920 wide over a screen 960 wide gives 2. A screen without width gives 1, which
    // avoids a division by zero.
    const float pixelScale = screen.x > 0 ? static_cast<float>(device.width()) / screen.x : 1;
    const std::vector<UiDrawItem> items = UiDrawOrder::Collect(world_);
    const PixelRect* currentClip = nullptr;
    PixelRect clipPx{};
    bool clipping = false;
    for (const UiDrawItem& item : items) {
        if (item.alpha <= 0 || !item.graphic->isActiveAndEnabled()) continue;
        if (item.clip) {
            const PixelRect scaled{item.clip->x * pixelScale, item.clip->y * pixelScale, item.clip->w * pixelScale,
                                   item.clip->h * pixelScale};
            // Nothing can show through an empty clip, so the item is skipped and the clip in force
            // stays as it was.
            if (scaled.w <= 0 || scaled.h <= 0) continue;
            if (!clipping || scaled.x != clipPx.x || scaled.y != clipPx.y || scaled.w != clipPx.w || scaled.h != clipPx.h) {
                clipPx = scaled;
                clipping = true;
                currentClip = &clipPx;
                device.SetClip(currentClip);
            }
        } else if (clipping) {
            clipping = false;
            device.SetClip(nullptr);
        }
        UiDrawContext context{device, pixelScale, screen.y, item.alpha};
        item.graphic->Draw(context);
    }
    if (clipping) device.SetClip(nullptr);
}

} // namespace brivex
