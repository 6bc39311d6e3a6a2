/*
 * Runs the registered passes against either the device or a recorder standing in for it, then
 * presents the result. Render chooses the path: the recorded one replays and presents only a frame
 * that differs from the one shown, while the direct ones draw at once and make the recorder forget
 * what it knew.
 */
#include "platform/render/RenderPipeline.h"

namespace brivex {

void RenderPipeline::DrawPasses(RenderDevice& device) {
    device.Clear(clearColorSource ? clearColorSource() : clearColor);
    // Passes sharing an order run in the sequence they were added, as a multimap keeps it.
    for (auto& [order, pass] : passes_) pass(device);
}

void RenderPipeline::Render() {
    if (!drawEveryFrame) return;
    if (skipUnchangedFrames) {
        DrawFrameIfChanged();
    } else {
        DrawFrame();
    }
}

void RenderPipeline::DrawFrame() {
    if (!device_) return;
    DrawPasses(*device_);
    device_->Present();
    recorder_.Forget(); // drawn past the recorder: its idea of the screen is stale
    ++framesPresented_;
    unchangedFrames_ = 0;
}

void RenderPipeline::DrawFrameIfChanged() {
    if (!device_) return;
    recorder_.Begin(*device_);
    DrawPasses(recorder_);
    if (recorder_.SameAsShown()) {
        ++unchangedFrames_;
        return;
    }
    recorder_.Replay();
    device_->Present();
    ++framesPresented_;
    unchangedFrames_ = 0;
}

bool RenderPipeline::DrawFrameAndSave(const std::string& pngPath) {
    if (!device_) return false;
    DrawPasses(*device_);
    const bool saved = device_->SavePNG(pngPath);
    device_->Present();
    recorder_.Forget();
    ++framesPresented_;
    return saved;
}

} // namespace brivex
