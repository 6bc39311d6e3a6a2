/*
 * Sets up a run without a window: Init puts an off-screen SDL device into the world's render
 * pipeline and gives the Screen the same size, and Screenshot later draws through that pipeline.
 * Screenshot returns false while no pipeline is held, so Init has to come first.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/Log.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace brivex {

bool HeadlessBackend::Init(World& world, const BackendOptions& options) {
    Screen* screen = world.Service<Screen>();
    pipeline_ = world.Service<RenderPipeline>();
    if (!screen || !pipeline_) {
        Log::Error("the headless run needs the Screen and RenderPipeline services");
        return false;
    }
    // Width and height fall back separately: 800 by 0 gives 800×1080.
    const int w = options.width > 0 ? options.width : kDefaultWidth;
    const int h = options.height > 0 ? options.height : kDefaultHeight;
    auto device = SdlRenderDevice::CreateOffscreen(w, h);
    if (!device) return false;
    pipeline_->SetDevice(std::move(device));
    pipeline_->drawEveryFrame = false;
    screen->SetSize(w, h);
    ApplySafeArea(*screen, options.safeArea);
    maxFrames_ = options.maxFrames;
    return true;
}

bool HeadlessBackend::Screenshot(const std::string& pngPath) {
    return pipeline_ && pipeline_->DrawFrameAndSave(pngPath);
}

} // namespace brivex
