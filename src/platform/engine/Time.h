#pragma once
// The clock of the world. Components read it through the static Time facade.
namespace brivex {

struct TimeState {
    double time = 0;            // scaled seconds since the world began
    double unscaledTime = 0;    // real seconds
    float deltaTime = 0;        // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double fixedAccumulator = 0;
    long long fixedStepCount = 0; // fixed steps run since the world began
    long long frameCount = 0;
    bool inFixedStep = false;
    float maximumDeltaTime = 0.1f; // a long hitch never runs more than this much simulation
};

class Time {
public:
    static float deltaTime();          // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long long frameCount();
};

} // namespace brivex
