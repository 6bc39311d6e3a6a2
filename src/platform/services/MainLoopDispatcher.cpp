/*
 * Passes closures between threads through one mutex-guarded vector, which BeginFrame empties.
 */
#include "platform/services/MainLoopDispatcher.h"

namespace brivex {

void MainLoopDispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainLoopDispatcher::Run(std::function<void()> action) {
    if (std::this_thread::get_id() == mainThread_) {
        action();
    } else {
        Post(std::move(action));
    }
}

void MainLoopDispatcher::BeginFrame() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out lets the actions run without the lock, so an action that posts
        // again does not deadlock and its new action waits for the next BeginFrame.
        now.swap(pending_);
    }
    for (auto& action : now) action();
}

size_t MainLoopDispatcher::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

} // namespace brivex
