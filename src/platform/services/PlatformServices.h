#pragma once
// Start-up of the platform services (ads, analytics) for an environment, as on a phone: the
// answer comes on a later frame, success or a failure message. A run can be told to fail
// (tests, or BRIVEX_SERVICES_FAIL=1) to check that the game carries on without them.
#include <functional>
#include <string>

#include "platform/engine/World.h"

namespace brivex {

class PlatformServices : public WorldService {
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& message)>;
    // Answers on a later frame of `world`.
    explicit PlatformServices(World& world) : world_(world) {}

    void Initialize(const std::string& environment, Success onSuccess, Failure onFailure);
    void FailNextInitialization(std::string message) { failWith_ = std::move(message); }
    bool initialized() const { return initialized_; }
    // The phone's runtime for rewarded videos and sharing, set up once after a successful start.
    void InitializeMobileRuntime() { mobileRuntime_ = true; }
    bool mobileRuntimeInitialized() const { return mobileRuntime_; }
    const std::string& environment() const { return environment_; }
    void BeginFrame() override;

    static PlatformServices* Get() { return World::Current().Service<PlatformServices>(); }

private:
    World& world_;
    std::string environment_;
    std::string failWith_;
    bool pending_ = false;
    bool initialized_ = false;
    bool mobileRuntime_ = false;
    long long askedAtFrame_ = 0;
    Success onSuccess_;
    Failure onFailure_;
};

} // namespace brivex
