/*
 * Runs one timed video at a time: ShowRewardedVideo starts it, BeginFrame counts it down, and
 * ReportCompleted passes the placement to the listeners. Instant videos skip the countdown and the
 * presenter, waiting in instantDone_ for the next BeginFrame. The countdown's end and CloseEarly
 * both clear showing_, which makes the service ready again.
 */
#include "platform/services/RewardedVideoService.h"

#include <system_error>

#include "platform/Log.h"

namespace brivex {

RewardedVideoService::RewardedVideoService(World& world, AdAvailability availability)
    : world_(world), availability_(availability) {}

// Destroying a std::thread that is still joinable terminates the program, so the workers are
// waited for first.
RewardedVideoService::~RewardedVideoService() { JoinWorkers(); }

bool RewardedVideoService::IsRewardedVideoReady() const { return availability_ != AdAvailability::Never && !showing_; }

void RewardedVideoService::AddCompletedListener(std::function<void(const std::string&)> listener) {
    std::lock_guard lock(listenersMutex_);
    listeners_.push_back(std::move(listener));
}

void RewardedVideoService::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoReady()) {
        Log::Warning("rewarded video \"" + placement + "\" asked for while none is ready");
        return;
    }
    placement_ = placement;
    if (availability_ == AdAvailability::Instant) {
        instantDone_.push_back(placement);
        return;
    }
    showing_ = true;
    secondsLeft_ = kVideoSeconds;
    // Without this stamp the first BeginFrame would subtract all the time since the previous
    // video's last frame.
    lastTime_ = world_.time().unscaledTime;
    if (presenter_) presenter_->Open(placement, kVideoSeconds);
}

void RewardedVideoService::CloseEarly() {
    if (!showing_) return;
    showing_ = false;
    if (presenter_) presenter_->Close();
}

void RewardedVideoService::BeginFrame() {
    ReportInstantVideos();
    if (!showing_) return;
    const double now = world_.time().unscaledTime;
    // Subtracts the real time since the last call: 6 seconds left and a 0.5 second frame leave
    // 5.5.
    secondsLeft_ -= static_cast<float>(now - lastTime_);
    lastTime_ = now;
    if (secondsLeft_ > 0) {
        if (presenter_) presenter_->Progress(secondsLeft_, kVideoSeconds);
        return;
    }
    // Cleared before the presenter closes, so a CloseEarly made from its Close returns at once.
    showing_ = false;
    secondsLeft_ = 0;
    if (presenter_) presenter_->Close();
    ReportCompleted(placement_);
}

// Returns a copy so that listeners run with the mutex released; one that adds another listener
// does not deadlock.
std::vector<std::function<void(const std::string&)>> RewardedVideoService::Listeners() {
    std::lock_guard lock(listenersMutex_);
    return listeners_;
}

void RewardedVideoService::ReportInstantVideos() {
    if (instantDone_.empty()) return;
    std::vector<std::string> done;
    // Emptying the member first lets a listener show another instant video: it lands in the fresh
    // list and is reported a frame later.
    done.swap(instantDone_);
    for (const std::string& placement : done) {
        ++completed_;
        for (const auto& l : Listeners()) l(placement);
    }
}

void RewardedVideoService::ReportCompleted(const std::string& placement) {
    ++completed_;
    const auto listeners = Listeners();
    if (!workerThreads_) {
        for (const auto& l : listeners) l(placement);
        return;
    }
    try {
        // The thread holds its own copies of the listeners and the placement, so later changes to
        // either member do not reach it.
        workers_.emplace_back([listeners, placement] {
            for (const auto& l : listeners) l(placement);
        });
    } catch (const std::system_error& e) {
        // No worker thread to be had (none left, or a page without threads): report from here;
        // the listeners hand the reward to the main loop all the same.
        Log::Warning(std::string("rewarded video reported without a worker thread: ") + e.what());
        for (const auto& l : listeners) l(placement);
    }
    // Finished workers are joined at the next report or when the service goes.
    if (workers_.size() > 4) {
        // The fifth thread makes this wait for the oldest, leaving four; erasing it unjoined would
        // terminate the program.
        workers_.front().join();
        workers_.erase(workers_.begin());
    }
}

void RewardedVideoService::JoinWorkers() {
    for (auto& t : workers_) {
        if (t.joinable()) t.join();
    }
    workers_.clear();
}

} // namespace brivex
