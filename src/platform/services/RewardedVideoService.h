#pragma once
// The rewarded-video service as the game sees it on a phone: is a video ready, show it, and a
// completion event. On the desktop a "video" is a full-screen sponsor overlay with a countdown and
// a close button; closing it early reports nothing. As with the real networks, completion is
// reported from a worker thread, so listeners must hand their work to the main loop. An instant
// video (automation) reports on the main loop at the start of the next frame, so a script knows
// when its reward has come.
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/World.h"

namespace brivex {

enum class AdAvailability { Ready, Never, Instant };

// Draws the sponsor overlay and reports a press of its close button (set by the game's UI).
class RewardedVideoPresenter {
public:
    virtual ~RewardedVideoPresenter() = default;
    virtual void Open(const std::string& placement, float duration) = 0;
    virtual void Progress(float secondsLeft, float duration) = 0;
    virtual void Close() = 0;
};

class RewardedVideoService : public WorldService {
public:
    static constexpr float kVideoSeconds = 6;
    static constexpr const char* kNetworkName = "brivex-sponsor";

    // Counts its videos down on `world`'s clock.
    explicit RewardedVideoService(World& world, AdAvailability availability = AdAvailability::Ready);
    ~RewardedVideoService() override;

    bool IsRewardedVideoReady() const;
    void ShowRewardedVideo(const std::string& placement);
    // Called with the placement of the completed video: on a worker thread, or for an instant
    // video on the main loop at the start of the next frame.
    void AddCompletedListener(std::function<void(const std::string&)> listener);
    // The player closed the overlay before the end: no reward.
    void CloseEarly();

    bool isShowing() const { return showing_; }
    float secondsLeft() const { return secondsLeft_; }
    void SetPresenter(RewardedVideoPresenter* presenter) { presenter_ = presenter; }
    AdAvailability availability() const { return availability_; }
    int completedCount() const { return completed_; }

    void BeginFrame() override; // runs the countdown in real time, reports instant videos

    // A backend without threads by design (the page's) has completions reported on the main loop.
    void SetWorkerThreads(bool available) { workerThreads_ = available; }

private:
    void ReportCompleted(const std::string& placement);
    void ReportInstantVideos();
    std::vector<std::function<void(const std::string&)>> Listeners();
    void JoinWorkers();

    World& world_;
    AdAvailability availability_;
    RewardedVideoPresenter* presenter_ = nullptr;
    bool showing_ = false;
    float secondsLeft_ = 0;
    double lastTime_ = 0;
    std::string placement_;
    std::vector<std::string> instantDone_; // shown this frame, reported at the next
    int completed_ = 0;
    bool workerThreads_ = true;
    std::mutex listenersMutex_;
    std::vector<std::function<void(const std::string&)>> listeners_;
    std::vector<std::thread> workers_;
};

} // namespace brivex
