#include "platform/render/RenderPipeline.h"

namespace brivex {

void RenderPipeline::DrawPasses(RenderDevice& device) {
    device.Clear(clearColorSource ? clearColorSource() : clearColor);
    // From the topmost pass that hides what is below it (a panel's opaque backdrop over the home).
    auto first = passes_.begin();
    for (auto it = passes_.begin(); it != passes_.end(); ++it) {
        if (it->second.hidesBelow && it->second.hidesBelow(device)) first = it;
    }
    for (auto it = first; it != passes_.end(); ++it) it->second.draw(device);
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
