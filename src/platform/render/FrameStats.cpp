/*
 * Times frames and turns the figures into a small on-screen panel and a summary line. A frame can
 * only be measured once the next one starts, so the start hook files the previous frame, using the
 * work time and device counts left in members by the end hook. Filed times go both into whole-run
 * histograms and into a short ring of recent frames. Drawing runs as a pipeline pass and rebuilds
 * its texts only when a refresh is due or the device changes.
 */
#include "platform/render/FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "platform/input/Input.h"
#include "platform/render/IdleRest.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"

namespace brivex {
namespace {

double StatsMs(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The value below which `share` of the figures lie (0 for none).
double StatsPercentile(std::vector<float> values, double share) {
    // Taken by value because nth_element reorders the list. The rank rounds to the nearest index:
    // 60 values at share 0.5 give 0.5 * 59 + 0.5 = 30, so the 31st smallest is returned.
    if (values.empty()) return 0;
    const auto at = static_cast<size_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// Patterns may use only floating-point conversions, at most three, since counts arrive here as
// doubles too. Text beyond 159 characters is cut off.
std::string StatsFormat(const char* pattern, double a, double b = 0, double c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

double StatsMegabytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

} // namespace

FrameStats::FrameStats(World& world, bool shown) : world_(&world), runStart_(Clock::now()) { SetShown(shown); }

void FrameStats::Install() {
    if (auto* pipeline = world_->Service<RenderPipeline>()) {
        // The pass keeps a pointer to this object, so it must outlive any drawing of that pass.
        pipeline->AddPass(RenderPassOrder::Stats, [this](RenderDevice& device) { DrawPanel(device); });
    }
}

void FrameStats::SetShown(bool on) {
    shown_ = on;
    everShown_ = everShown_ || on;
    lastRefresh_ = -1e9; // fresh figures at once
}

void FrameStats::BeginFrame() {
    const Clock::time_point now = Clock::now();
    // The first frame has no earlier start to measure from, so it only sets the clock.
    if (hasLast_) {
        if (lastWasRest_) {
            ++restedFrames_;
        } else {
            // The work time and counts still describe the frame that just ended, as this frame's
            // end hook has not run yet.
            CountFrame(StatsMs(now - lastStart_), workMs_, drawCalls_, textureBytes_);
        }
    }
    hasLast_ = true;
    lastStart_ = frameStart_ = now;
    if (const auto* input = world_->Service<Input>(); input && input->GetKeyDown("F3")) SetShown(!shown_);
}

void FrameStats::EndFrame() {
    workMs_ = StatsMs(Clock::now() - frameStart_);
    // A positive answer lets the loop wait before the next frame, so the coming interval would
    // include that wait.
    lastWasRest_ = IdleRest::SecondsToRest(*world_) > 0;
    if (const auto* pipeline = world_->Service<RenderPipeline>(); pipeline && pipeline->device()) {
        drawCalls_ = pipeline->device()->DrawCallsLastFrame();
        textureBytes_ = pipeline->device()->TextureBytes();
    }
}

// Overwrites the figure from EndFrame when called after it, so that drawing and presenting count
// as work.
void FrameStats::FramePresented() { workMs_ = StatsMs(Clock::now() - frameStart_); }

void FrameStats::CountFrame(double frameMs, double workMs, int drawCalls, size_t textureBytes) {
    frameMs_.Add(frameMs);
    runWorkMs_.Add(workMs);
    // Strictly greater: a frame of exactly 20 ms is not slow.
    slowFrames_ += frameMs > kSlowFrameMs ? 1 : 0;
    recentFrameMs_[recentNext_] = static_cast<float>(frameMs);
    recentWorkMs_[recentNext_] = static_cast<float>(workMs);
    recentNext_ = (recentNext_ + 1) % kRecentFrames;
    recentCount_ = std::min(recentCount_ + 1, kRecentFrames);
    drawCalls_ = drawCalls;
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
    textureBytes_ = textureBytes;
    mostTextureBytes_ = std::max(mostTextureBytes_, textureBytes);
}

double FrameStats::MedianFrameMs() const { return frameMs_.Percentile(0.5); }

double FrameStats::SlowFrameShare() const {
    if (frameMs_.count() == 0) return 0;
    return static_cast<double>(slowFrames_) / static_cast<double>(frameMs_.count());
}

std::vector<std::string> FrameStats::PanelLines() const {
    // The ring fills from index 0, so its first recentCount_ entries are the valid ones. Their
    // order is lost after wrapping, which a median does not mind.
    const auto recent = static_cast<std::ptrdiff_t>(recentCount_);
    const std::vector<float> lastFrames(recentFrameMs_.begin(), recentFrameMs_.begin() + recent);
    const std::vector<float> lastWork(recentWorkMs_.begin(), recentWorkMs_.begin() + recent);
    // The two medians cover recent frames, while the share over 20 ms covers the whole run.
    return {StatsFormat("frame %.1f ms (game %.1f ms)", StatsPercentile(lastFrames, 0.5), StatsPercentile(lastWork, 0.5)),
            StatsFormat("draw calls %.0f", drawCalls_), StatsFormat("textures %.1f MB", StatsMegabytes(textureBytes_)),
            StatsFormat("over 20 ms: %.1f%% of frames", SlowFrameShare() * 100)};
}

std::string FrameStats::SummaryLine() const {
    const double seconds = StatsMs(Clock::now() - runStart_) / 1000.0;
    // Rested frames count towards the total but not the timings: 300 timed and 100 rested give 400
    // frames, 25% at rest.
    const long long all = framesCounted() + restedFrames_;
    const double rested = all > 0 ? 100.0 * static_cast<double>(restedFrames_) / static_cast<double>(all) : 0;
    return "brivex stats: " + StatsFormat("%.0f frames in %.1f s (%.0f%% at rest); ", static_cast<double>(all), seconds, rested) +
           StatsFormat("frame median %.1f ms, 99th %.1f ms, worst %.1f ms; ", MedianFrameMs(), frameMs_.Percentile(0.99),
                  frameMs_.worst()) +
           StatsFormat("game median %.1f ms; %.1f%% of frames over 20 ms; ", runWorkMs_.Percentile(0.5), SlowFrameShare() * 100) +
           StatsFormat("draw calls %.0f (most %.0f); ", drawCalls_, mostDrawCalls_) +
           StatsFormat("textures %.1f MB (most %.1f MB)", StatsMegabytes(textureBytes_), StatsMegabytes(mostTextureBytes_));
}

void FrameStats::Refresh(RenderDevice& device) {
    lastRefresh_ = world_->time().unscaledTime;
    std::vector<std::string> lines = PanelLines();
    // Keeping the old texts keeps their serials, so a recorded frame can still match the one shown
    // and the loop can rest.
    if (lines == lines_ && textsFor_ == &device) return;
    lines_ = std::move(lines);
    textsFor_ = &device;
    texts_.clear();
    // A height of 1080 gives 24 pixels; 14 is the floor for small outputs.
    const int size = std::max(14, device.height() / 45);
    for (const auto& line : lines_) texts_.push_back(device.MakeText(line, size, FontStyle::Bold, Color::White()));
}

void FrameStats::DrawPanel(RenderDevice& device) {
    if (!shown_) return;
    if (world_->time().unscaledTime - lastRefresh_ >= kRefreshSeconds || textsFor_ != &device) Refresh(device);
    float width = 0, height = 0;
    for (const auto& t : texts_) {
        if (!t) continue;
        width = std::max(width, static_cast<float>(t->width()));
        height += static_cast<float>(t->height());
    }
    // In the top-left corner of the safe area (clear of a notch), in output pixels.
    float left = 0, top = 0;
    if (const auto* screen = world_->Service<Screen>(); screen && screen->width > 0 && screen->height > 0) {
        const float k = static_cast<float>(device.height()) / static_cast<float>(screen->height);
        left = screen->safeArea.x * k;
        // The safe area's y counts up from the bottom, while the device counts down from the top.
        // With height 1000, y 40 and area height 900, the top inset is 60, or 120 on a device 2000
        // high.
        top = (static_cast<float>(screen->height) - screen->safeArea.y - screen->safeArea.height) * k;
    }
    const float margin = static_cast<float>(std::max(4, device.height() / 120));
    device.FillRect({left + margin, top + margin, width + 2 * margin, height + 2 * margin}, {0, 0, 0, 0.65f});
    float y = top + 2 * margin;
    for (const auto& t : texts_) {
        if (!t) continue;
        // One margin lies outside the box and one inside, hence two before the text.
        device.DrawText(*t, left + 2 * margin, y);
        y += static_cast<float>(t->height());
    }
}

} // namespace brivex
