#pragma once
// Frame timing a player or tester can see and report: with --stats (or F3 in a window) a small
// panel in the corner shows the frame time, the time the game spent making it, draw calls,
// texture memory and the share of frames over 20 ms; at exit one summary line says the same for
// the whole run. Frames after a rest (nothing moved, the loop slept) are left out of the timing:
// that wait is not the game being slow.
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/render/FrameTimeHistogram.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

class FrameStats : public WorldService {
public:
    static constexpr double kSlowFrameMs = 20;
    // The panel's figures are refreshed this often (so a panel at rest stays at rest).
    static constexpr double kRefreshSeconds = 0.5;
    // The panel follows the last second or so of frames, so it shows what is on screen now.
    static constexpr size_t kRecentFrames = 60;

    explicit FrameStats(World& world, bool shown);
    // Adds the panel's drawing to the world's render pipeline.
    void Install();

    void BeginFrame() override;
    void EndFrame() override;

    bool shown() const { return shown_; }
    void SetShown(bool on);
    // Whether the panel was ever on in this run (the summary is then written at exit).
    bool everShown() const { return everShown_; }

    // Figures so far. Frame times are milliseconds from one frame's start to the next one's.
    long long framesCounted() const { return frameMs_.count(); }
    double MedianFrameMs() const;
    double SlowFrameShare() const; // 0..1
    // The panel's lines, and the one summary line.
    std::vector<std::string> PanelLines() const;
    std::string SummaryLine() const;

    // The backend has shown the frame: the game's work on it ends here (a window draws the picture
    // after the world's step).
    void FramePresented();

    // For tests: the frame that is starting took `frameMs` since the last one, of which the game
    // worked `workMs`.
    void CountFrame(double frameMs, double workMs, int drawCalls, size_t textureBytes);

private:
    using Clock = std::chrono::steady_clock;
    void DrawPanel(RenderDevice& device);
    void Refresh(RenderDevice& device);

    World* world_;
    bool shown_ = false;
    bool everShown_ = false;
    bool hasLast_ = false;
    bool lastWasRest_ = false;
    Clock::time_point runStart_, frameStart_, lastStart_;
    double workMs_ = 0;
    // The whole run's times in fixed memory, and the last few frames' for the panel.
    FrameTimeHistogram frameMs_, runWorkMs_;
    std::array<float, kRecentFrames> recentFrameMs_{}, recentWorkMs_{};
    size_t recentNext_ = 0, recentCount_ = 0;
    long long slowFrames_ = 0;
    long long restedFrames_ = 0;
    int drawCalls_ = 0, mostDrawCalls_ = 0;
    size_t textureBytes_ = 0, mostTextureBytes_ = 0;
    double lastRefresh_ = -1e9;
    // What the panel shows, rasterised once per refresh.
    std::vector<std::string> lines_;
    std::vector<std::unique_ptr<TextTexture>> texts_;
    RenderDevice* textsFor_ = nullptr;
};

} // namespace brivex
