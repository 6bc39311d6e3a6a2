/*
 * Carries capture requests through two queues: EndFrame moves them from asked_ to written_ with
 * their result, and BeginFrame empties written_ into the callbacks.
 */
#include "platform/services/ScreenCapture.h"

#include <filesystem>

#include "platform/Log.h"
#include "platform/render/RenderPipeline.h"

namespace brivex {

void ScreenCapture::CaptureScreenshot(const std::string& path, Done done) { asked_.push_back({path, std::move(done)}); }

bool ScreenCapture::CaptureNow(const std::string& path) {
    RenderPipeline* pipeline = RenderPipeline::Get();
    // Without a pipeline or device the request still completes, with ok false.
    if (!pipeline || !pipeline->device()) {
        Log::Warning("no screen to capture for " + path);
        return false;
    }
    // Draws first so that the saved picture shows the world as it is now.
    pipeline->DrawFrame();
    return pipeline->device()->SavePNG(path);
}

void ScreenCapture::EndFrame() {
    for (auto& r : asked_) {
        r.ok = CaptureNow(r.path);
        written_.push_back(std::move(r));
    }
    asked_.clear();
}

void ScreenCapture::BeginFrame() {
    std::vector<Request> done;
    done.swap(written_);
    for (auto& r : done) {
        if (r.done) r.done(r.ok, r.path);
    }
}

} // namespace brivex
