#include "platform/render/RenderPipeline.h"

namespace brivex {

void RenderPipeline::DrawPasses() {
    device_->Clear(clearColorSource ? clearColorSource() : clearColor);
    for (auto& [order, pass] : passes_) pass(*device_);
}

void RenderPipeline::DrawFrame() {
    if (!device_) return;
    DrawPasses();
    device_->Present();
}

bool RenderPipeline::DrawFrameAndSave(const std::string& pngPath) {
    if (!device_) return false;
    DrawPasses();
    const bool saved = device_->SavePNG(pngPath);
    device_->Present();
    return saved;
}

} // namespace brivex
