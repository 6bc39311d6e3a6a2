#include "platform/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/DurableWrite.h"
#include "platform/Log.h"
#include "platform/Vibration.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/services/ShareServices.h"
#include "platform/services/WebBrowser.h"
#include "platform/web/BrowserCalls.h"
#include "platform/web/WebRenderDevice.h"
#include "platform/web/WebRumble.h"

namespace brivex {
namespace {
// What the page queues (BrowserLibrary.js numbers them the same).
enum PageEvent { kNone = 0, kDown, kMove, kUp, kCancel, kKeyDown, kKeyUp, kScroll, kFocusLost, kResized };
} // namespace

bool WebBackend::Init(World& world, const BackendOptions& options) {
    screen_ = world.Service<Screen>();
    input_ = world.Service<Input>();
    auto* pipeline = world.Service<RenderPipeline>();
    if (!screen_ || !input_ || !pipeline) {
        Log::Error("the page needs the Screen, Input and RenderPipeline services");
        return false;
    }
    // Fixed frames (a test run) keep one resolution; a player's page lowers it when frames run late.
    brivex_web_init(fixedFrames_ ? 0 : 1);
    auto device = std::make_unique<WebRenderDevice>();
    device_ = device.get();
    pipeline->SetDevice(std::move(device));
    pipeline->drawEveryFrame = true;
    // A screen at rest is not drawn again: the canvas keeps its picture, and a phone its battery.
    pipeline->skipUnchangedFrames = !fixedFrames_;
    pipeline_ = pipeline;
    Vibration::Of(world).SetDevice(std::make_unique<WebRumble>());
    // Every synced file goes on to the browser's lasting storage.
    DurableWrite::SetAfterSync([] { brivex_web_persist(); });
    insets_ = options.safeArea;
    maxFrames_ = options.maxFrames;
    UpdateScreenSize();
    lastFrameMs_ = brivex_web_now_ms();
    return true;
}

void WebBackend::FitServices(World& world) {
    // Links open in a new tab.
    WebBrowser::Of(world).SetOpener([](const std::string& url) {
        brivex_web_open(url.c_str());
        return true;
    });
    if (auto* share = world.Service<ShareServices>()) share->SetSheet(&WebBackend::SharePicture);
    if (auto* ads = world.Service<RewardedVideoService>()) ads->SetWorkerThreads(false);
}

void WebBackend::FollowKeepOn() {
    if (screen_->keepOn == screenKeptOn_) return;
    screenKeptOn_ = screen_->keepOn;
    brivex_web_keep_screen_on(screenKeptOn_ ? 1 : 0);
}

// The picture goes to the phone's share sheet (or is offered as a download) and leaves the page's
// files: a race result is the player's to keep where they choose, not in the browser's storage.
bool WebBackend::SharePicture(const std::string& imagePath, const std::string& text) {
    std::ifstream in(imagePath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::error_code ec;
    std::filesystem::remove(imagePath, ec);
    if (bytes.empty()) return false;
    const std::string name = std::filesystem::path(imagePath).filename().string();
    brivex_web_share(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), name.c_str(),
                     text.c_str());
    return true;
}

void WebBackend::UpdateScreenSize() {
    int size[2] = {0, 0};
    brivex_web_canvas_size(size);
    device_->SetSize(size[0], size[1]);
    screen_->SetSize(size[0], size[1]);
    screen_->pixelsPerPoint = static_cast<float>(brivex_web_pixels_per_point());
    if (insets_) {
        ApplySafeArea(*screen_, insets_);
        return;
    }
    int sides[4] = {0, 0, 0, 0};
    brivex_web_safe_area(sides);
    const SafeAreaInsets reported{sides[0], sides[1], sides[2], sides[3]};
    ApplySafeArea(*screen_, reported == SafeAreaInsets{} ? std::nullopt : std::optional<SafeAreaInsets>(reported));
}

void WebBackend::PumpEvents() {
    brivex_web_frame_begin();
    float values[5] = {0, 0, 0, 0, 0};
    char key[32] = {0};
    for (int kind; (kind = brivex_web_next_event(values, key, sizeof key)) != kNone;) {
        const int id = static_cast<int>(values[0]);
        const Vector2 at{values[1], values[2]};
        switch (kind) {
        case kDown: input_->QueuePointer({id, PointerPhase::Down, at}); break;
        case kMove: input_->QueuePointer({id, PointerPhase::Move, at}); break;
        case kUp: input_->QueuePointer({id, PointerPhase::Up, at}); break;
        case kCancel: input_->QueuePointer({id, PointerPhase::Cancel, at}); break;
        case kKeyDown: input_->QueueKeyDown(key); break;
        case kKeyUp: input_->QueueKeyUp(key); break;
        case kScroll: input_->QueueScroll({at, {values[3], values[4]}}); break;
        case kFocusLost: input_->QueueFocusLost(); break;
        case kResized:
            UpdateScreenSize();
            pipeline_->RequestRedraw(); // a resized canvas is blank
            break;
        default: break;
        }
    }
}

float WebBackend::FrameDelta() {
    const double now = brivex_web_now_ms();
    const double delta = (now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;
    if (fixedFrames_) return kFixedFrame;
    return static_cast<float>(std::clamp(delta, 0.0, static_cast<double>(kLongestFrame)));
}

int WebBackend::RunFrames(const std::function<void()>& frame, const std::function<int()>& done) {
    frame_ = frame;
    done_ = done;
    // Never returns: the browser calls Tick at each animation frame. What the caller holds on its
    // stack stays in place, as the loop is simulated rather than unwound.
    emscripten_set_main_loop_arg(&WebBackend::Tick, this, 0, 1);
    return 0;
}

void WebBackend::Tick(void* backend) {
    auto* self = static_cast<WebBackend*>(backend);
    // Fixed frames run as fast as the page allows, as a headless run does: frames without drawing
    // for most of the animation frame, then one drawn (the page stays responsive in between).
    const double until = brivex_web_now_ms() + (self->fixedFrames_ ? kBusyMs : 0);
    for (;;) {
        if (self->ShouldQuit()) {
            if (!self->LastPictureWaitsForArt()) Finish(*self);
            return;
        }
        const bool drawn = !self->fixedFrames_ || brivex_web_now_ms() >= until;
        self->pipeline_->drawEveryFrame = drawn;
        try {
            self->frame_();
            self->FollowKeepOn();
            // Art still loading when the frame was drawn: drawn again until it is all there.
            if (self->device_->artPending()) self->pipeline_->RequestRedraw();
        } catch (const std::exception& e) {
            // The page has no crash report: say what stopped the game, then stop as a run would.
            Log::Error(std::string("the game stopped: ") + e.what());
            self->quit_ = true;
        }
        if (drawn) return;
    }
}

// The page is left showing the game as it stopped: the frames run without drawing (fixed frames)
// are drawn once more, and again while pictures it asked for are still loading (the browser
// decodes them in the background), a while at most. The game itself does not run on.
bool WebBackend::LastPictureWaitsForArt() {
    const double now = brivex_web_now_ms();
    const bool first = quitAtMs_ < 0;
    if (first) quitAtMs_ = now;
    if (!first && (!device_->artPending() || now - quitAtMs_ > kArtWaitMs)) return false;
    pipeline_->drawEveryFrame = true;
    pipeline_->Render();
    return true;
}

void WebBackend::Finish(WebBackend& self) {
    emscripten_cancel_main_loop();
    // done() lets the world and this backend go: nothing of it is touched after.
    const std::function<int()> done = std::move(self.done_);
    const int status = done();
    brivex_web_finished(status);
}

} // namespace brivex
