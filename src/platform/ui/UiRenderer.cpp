/*
 * Draws the UI through one pipeline pass with two callbacks: one tells whether the UI covers the
 * whole screen, the other draws it. HidesScreen collects the items and stores them with the frame
 * number; Draw takes them over if the number still matches and otherwise collects its own. Drawing
 * then runs from the topmost hiding item up to the last one, changing the device's clip along the
 * way.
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
    // The flag is still unset here, so without a pipeline the next BeginFrame tries again; once
    // set, it keeps the pass from being added twice.
    if (!pipeline) return;
    registered_ = true;
    // The pass looks the renderer up each time: it must not outlive a removed renderer.
    World* world = &world_;
    pipeline->AddPass(
        RenderPassOrder::Ui,
        [world](RenderDevice& device) {
            if (UiRenderer* r = world->Service<UiRenderer>()) r->Draw(device);
        },
        [world](RenderDevice& device) {
            UiRenderer* r = world->Service<UiRenderer>();
            return r && r->HidesScreen(device);
        });
}

UiDrawContext UiRenderer::ContextFor(RenderDevice& device, float alpha) const {
    const Vector2 screen = Canvas::ScreenSizeOf(world_);
    const float pixelScale = screen.x > 0 ? static_cast<float>(device.width()) / screen.x : 1;
    return {device, pixelScale, screen.y, alpha};
}

std::optional<size_t> UiRenderer::Hiding(const std::vector<UiDrawItem>& items, RenderDevice& device) const {
    // Walks from the top down. The test comes before the decrement, so three items give 2, 1, 0
    // and an empty list gives none, without the unsigned index wrapping inside the loop.
    for (size_t i = items.size(); i-- > 0;) {
        const UiDrawItem& item = items[i];
        // An item with a clip never counts as hiding, however large the clip is.
        if (item.clip || item.alpha <= 0 || !item.graphic->isActiveAndEnabled()) continue;
        if (item.graphic->HidesScreen(ContextFor(device, item.alpha))) return i;
    }
    return std::nullopt;
}

bool UiRenderer::HidesScreen(RenderDevice& device) {
    prepared_ = UiDrawOrder::Collect(world_);
    preparedHiding_ = Hiding(prepared_, device);
    preparedFrame_ = world_.time().frameCount;
    return preparedHiding_.has_value();
}

void UiRenderer::Draw(RenderDevice& device) {
    // What HidesScreen found this frame, else found now.
    const bool prepared = preparedFrame_ == world_.time().frameCount;
    // The stored list serves one Draw only: a second Draw in the same frame must collect again,
    // since the list has been moved out.
    preparedFrame_ = -1;
    const std::vector<UiDrawItem> items = prepared ? std::move(prepared_) : UiDrawOrder::Collect(world_);
    prepared_.clear();
    // The index is meaningful only for the list it was found in, so both come from the same
    // source.
    const std::optional<size_t> hiding = prepared ? preparedHiding_ : Hiding(items, device);
    const float pixelScale = ContextFor(device, 1).pixelScale;
    const float screenHeight = ContextFor(device, 1).screenHeight;
    const PixelRect* currentClip = nullptr;
    PixelRect clipPx{};
    bool clipping = false;
    // With a hiding item at index 4 of 10, items 4 to 9 are drawn; with none, drawing starts at 0.
    for (size_t i = hiding.value_or(0); i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        if (item.alpha <= 0 || !item.graphic->isActiveAndEnabled()) continue;
        if (item.clip) {
            const PixelRect scaled{item.clip->x * pixelScale, item.clip->y * pixelScale, item.clip->w * pixelScale,
                                   item.clip->h * pixelScale};
            // An empty clip skips the item before the clip state is touched, so the next item
            // still compares against what the device really has.
            if (scaled.w <= 0 || scaled.h <= 0) continue;
            // Neighbouring items with the same clip, such as the contents of one scroll view,
            // share a single SetClip call.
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
        UiDrawContext context{device, pixelScale, screenHeight, item.alpha};
        item.graphic->Draw(context);
    }
    // Lifts a clip left by the last items, which would otherwise stay set on the device after this
    // pass.
    if (clipping) device.SetClip(nullptr);
}

} // namespace brivex
