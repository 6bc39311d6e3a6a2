#pragma once
// Hands work from other threads to the game's main loop: posted actions run at the start of the
// next frame, in the order they were posted.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/World.h"

namespace brivex {

class MainLoopDispatcher : public WorldService {
public:
    void Post(std::function<void()> action); // any thread
    // Runs the action now when called on the main loop, else posts it.
    void Run(std::function<void()> action);
    void BeginFrame() override;              // main loop
    size_t PendingCount() const;

    static MainLoopDispatcher* Get() { return World::Current().Service<MainLoopDispatcher>(); }

private:
    std::thread::id mainThread_ = std::this_thread::get_id(); // made by the main loop
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace brivex
