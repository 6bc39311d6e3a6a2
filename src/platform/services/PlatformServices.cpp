/*
 * Holds one start request and answers it from BeginFrame, once the world's frame count has passed
 * the asking frame.
 */
#include "platform/services/PlatformServices.h"

#include <cstdlib>

namespace brivex {

// A second call before the answer replaces the first one's callbacks, which then never run.
void PlatformServices::Initialize(const std::string& environment, Success onSuccess, Failure onFailure) {
    environment_ = environment;
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    pending_ = true;
    askedAtFrame_ = world_.frameCount();
    // A message already set by FailNextInitialization wins over this one.
    if (const char* fail = std::getenv("BRIVEX_SERVICES_FAIL"); fail && std::string(fail) == "1" && failWith_.empty()) {
        failWith_ = "the services are switched off for this run";
    }
}

void PlatformServices::BeginFrame() {
    // Asked at frame 10, the answer comes at 11 at the earliest.
    if (!pending_ || world_.frameCount() <= askedAtFrame_) return;
    pending_ = false;
    if (!failWith_.empty()) {
        // Taking the message empties it, so it fails one start only.
        const std::string message = std::exchange(failWith_, {});
        if (onFailure_) onFailure_(message);
        return;
    }
    initialized_ = true;
    if (onSuccess_) onSuccess_();
}

} // namespace brivex
