#include "platform/render/RenderPipeline.h"

namespace brivex {

void RenderPipeline::DrawFrame() {
    if (!device_) return;
    device_->Clear(clearColor);
    for (auto& [order, pass] : passes_) pass(*device_);
    device_->Present();
}

} // namespace brivex
