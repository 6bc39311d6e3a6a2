/*
 * Runs the game in an SDL window: it opens the window and its render device, turns SDL events into
 * calls on Input, and paces the frames. Init has to succeed first, since the other window, event
 * and frame methods use the pointers it stores. Each event goes through Handle, whether it was
 * polled between frames or ended an idle wait, and mouse and finger positions are converted to the
 * output pixels that Screen holds. FrameDelta stamps the start of a frame and FrameDone measures
 * its sleep from that stamp, so they belong at the two ends of the same frame.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/Vibration.h"
#include "platform/input/Input.h"
#include "platform/render/FrameStats.h"
#include "platform/render/IdleRest.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlRumble.h"

namespace brivex {

// Shuts down every SDL subsystem regardless of who still uses it, while the destructor gives back
// only the two that Init started. It therefore belongs at the very end of the process.
void SdlBackend::QuitLibraries() { SDL_Quit(); }

// The world (and so the render device drawing into this window) must be gone before this.
SdlBackend::~SdlBackend() {
    // The window goes before the video subsystem it lives in. Both tests let an Init that stopped
    // halfway be cleaned up here, which is why its early returns undo nothing.
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::Init(World& world, const BackendOptions& options) {
    screen_ = world.Service<Screen>();
    input_ = world.Service<Input>();
    auto* pipeline = world.Service<RenderPipeline>();
    if (!screen_ || !input_ || !pipeline) {
        Log::Error("the window needs the Screen, Input and RenderPipeline services");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("there is no display to open the game's window on (") + SDL_GetError() +
                   "); run it with --headless instead");
        return false;
    }
    // Set only after SDL has started, so the destructor never gives back a subsystem that was not
    // taken.
    sdlStarted_ = true;
    Vibration::Of(world).SetDevice(SdlRumble::Open());
    const int w = options.width > 0 ? options.width : kDefaultWidth;
    const int h = options.height > 0 ? options.height : kDefaultHeight;
    window_ = SDL_CreateWindow("Brivex Drivers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("cannot open the game's window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    auto device = SdlRenderDevice::CreateForWindow(window_, options.vsync);
    if (!device) return false;
    // The pipeline takes ownership on the next line. This plain pointer stays for FrameDone and is
    // valid only while the pipeline keeps that device.
    device_ = device.get();
    pipeline->SetDevice(std::move(device));
    pipeline->drawEveryFrame = true;
    // An unchanged picture is not presented again, so window events that spoil or resize the
    // picture must call RequestRedraw.
    pipeline->skipUnchangedFrames = true;
    pipeline_ = pipeline;
    world_ = &world;
    insets_ = options.safeArea;
    maxFrames_ = options.maxFrames;
    // Needs the renderer made with the device and the insets stored above, so it cannot move
    // further up.
    UpdateScreenSize();
    lastFrame_ = frameStart_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlBackend::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
    // Without a usable renderer size, the window's own size stands in.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    // One resize can send two events, and the second stops here without making layouts recompute.
    // While sizeVersion is 0 the size is applied even if it equals Screen's default, so the safe
    // area insets take effect at startup.
    if (w == screen_->width && h == screen_->height && screen_->sizeVersion > 0) return;
    screen_->SetSize(w, h);
    ApplySafeArea(*screen_, insets_);
}

void SdlBackend::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) {
        // Saved before CoverDisplay changes them; afterwards they would describe the whole display
        // and there would be no way back.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        CoverDisplay();
    }
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("cannot change to or from fullscreen: ") + SDL_GetError());
    }
    if (full) RestoreWindowed();
    screen_->fullscreen = !full;
    // The screen takes its new size from the resize events that follow, once the window has it.
}

// Without a window manager nobody carries out a fullscreen request, though SDL takes it as done:
// the window itself is made to cover the display, so the picture fills it either way.
void SdlBackend::CoverDisplay() {
    SDL_Rect bounds;
    // SDL gives a negative index when it cannot tell the display; the first display is then used.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0) return;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

// Back to the window the player had, whoever (or nobody) handled the fullscreen.
void SdlBackend::RestoreWindowed() {
    if (windowed_.w <= 0 || windowed_.h <= 0) return;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

Vector2 SdlBackend::MousePixels(int x, int y) const {
    // Window coordinates differ from output pixels on high-density screens.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A 1280-wide window with a 2560-wide output turns x = 100 into 200. The lower bound of 1
    // avoids dividing by a zero window size.
    return {static_cast<float>(x) * static_cast<float>(screen_->width) / static_cast<float>(std::max(ww, 1)),
            static_cast<float>(y) * static_cast<float>(screen_->height) / static_cast<float>(std::max(wh, 1))};
}

int SdlBackend::FingerId(int64_t sdlFinger, bool release) {
    auto it = fingers_.find(sdlFinger);
    int id = 0;
    if (it != fingers_.end()) {
        id = it->second;
    } else {
        // The lowest free id, so ids stay small as fingers come and go.
        id = 1;
        // With ids 1 and 3 held, 1 is taken, 2 is free and the loop breaks before the increment.
        // Counting starts at 1 because the mouse is pointer 0.
        for (bool taken = true; taken; ++id) {
            taken = std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; });
            if (!taken) break;
        }
        fingers_[sdlFinger] = id;
    }
    // The id is forgotten only after being read, so the Up event still carries the one its Down
    // had.
    if (release) fingers_.erase(sdlFinger);
    return id;
}

bool SdlBackend::WaitForInput(double seconds) {
    SDL_Event event;
    // Short waits round to 0 ms, which would not wait at all, so at least 1 ms is asked for.
    const int ms = std::max(1, static_cast<int>(std::lround(seconds * 1000)));
    if (SDL_WaitEventTimeout(&event, ms) == 0) return false;
    // Handles just the event that ended the wait; others stay queued for PumpEvents.
    Handle(event);
    return true;
}

void SdlBackend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: input_->QueueFocusLost(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    case SDL_KEYDOWN:
        // A held key reaches the game as one press, and holding F11 does not flip the window back
        // and forth.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
        input_->QueueKeyDown(SDL_GetKeyName(event.key.keysym.sym));
        break;
    case SDL_KEYUP: input_->QueueKeyUp(SDL_GetKeyName(event.key.keysym.sym)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; the finger events below already carry them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
        input_->QueuePointer({0, mouseDown_ ? PointerPhase::Down : PointerPhase::Up,
                              MousePixels(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        // Mouse movement counts only during a press, so hovering queues nothing.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        input_->QueuePointer({0, PointerPhase::Move, MousePixels(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // Systems with reversed scrolling report negated amounts; the sign is turned back so the
        // game sees one convention.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input_->QueueScroll({MousePixels(x, y), {flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)}});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const PointerPhase phase = event.type == SDL_FINGERDOWN   ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
        const int id = FingerId(event.tfinger.fingerId, phase == PointerPhase::Up);
        // SDL gives finger positions as fractions of the window, so 0.5 on a 1280-pixel width
        // becomes 640.
        input_->QueuePointer({id, phase,
                              {event.tfinger.x * static_cast<float>(screen_->width),
                               event.tfinger.y * static_cast<float>(screen_->height)}});
        break;
    }
    default: break;
    }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        UpdateScreenSize();
        pipeline_->RequestRedraw();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: pipeline_->RequestRedraw(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input_->QueueFocusLost();
        // A finger or button held when focus went will never be seen coming up.
        if (mouseDown_) {
            mouseDown_ = false;
            input_->QueuePointer({0, PointerPhase::Cancel, {}});
        }
        for (const auto& [finger, id] : fingers_) input_->QueuePointer({id, PointerPhase::Cancel, {}});
        fingers_.clear();
        break;
    default: break;
    }
}

float SdlBackend::FrameDelta() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double delta = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // The next delta starts here, so it includes the time FrameDone sleeps or rests.
    lastFrame_ = frameStart_ = now;
    return static_cast<float>(delta);
}

void SdlBackend::FrameDone() {
    ++framesRun_;
    device_->PresentPending();
    if (auto* stats = world_->Service<FrameStats>()) stats->FramePresented();
    // Nothing new on screen: sleep until input or the next timer instead of drawing it again.
    if (const double rest = IdleRest::SecondsToRest(*world_); rest > 0) {
        // Input ends the rest early. frameDue_ is left alone: after a long rest NextFrameDue sees
        // it has fallen behind and starts afresh.
        WaitForInput(rest);
        return;
    }
    const int rate = screen_->targetFrameRate > 0 ? screen_->targetFrameRate : 60;
    const auto period = static_cast<uint64_t>(static_cast<double>(SDL_GetPerformanceFrequency()) / rate);
    frameDue_ = NextFrameDue(frameDue_, frameStart_, period);
    // One sleep to the next frame: every wake-up costs a phone battery.
    if (const uint64_t now = SDL_GetPerformanceCounter(); now < frameDue_) {
        const double seconds = static_cast<double>(frameDue_ - now) / static_cast<double>(SDL_GetPerformanceFrequency());
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

uint64_t SdlBackend::NextFrameDue(uint64_t lastDue, uint64_t frameStart, uint64_t period) {
    // Due times step from the previous due time, so small delays don't add up. With period 16 and
    // last due 100, a frame started at 103 is due at 116, not 119. One started at 120 has missed
    // that slot and is due at 136, without a burst of frames to catch up.
    if (lastDue == 0 || frameStart >= lastDue + period) return frameStart + period;
    return lastDue + period;
}

} // namespace brivex
