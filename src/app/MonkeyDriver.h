#pragma once
// A seeded monkey: plays whatever scene is on screen the way a careless child would, with taps
// on the buttons it can see and anywhere else, swipes, the game's keys (and a few it ignores),
// brakes held with a key or a finger, and pauses. The same seed gives the same hands, so a crash
// it finds can be played again. It knows no scene: a new screen gets the same treatment.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace brivex {

class MonkeyDriver : public WorldService {
public:
    explicit MonkeyDriver(uint64_t seed);

    void EndFrame() override; // acts after each frame, so its input lands in the next one
    long long actions() const { return actions_; }

    // The keys the game listens to, and a few it does not, in the spelling scripts use.
    static const std::vector<std::string>& Keys();

private:
    enum class Gesture { None, Tap, Swipe, Key, HoldKey, HoldFinger, Wait };

    void Begin();
    void Continue();
    bool TapAButton();
    Vector2 AnyPoint();
    void Pointer(int finger, PointerPhase phase, Vector2 at);
    int Frames(float minSeconds, float maxSeconds);

    std::mt19937_64 rng_;
    Gesture gesture_ = Gesture::None;
    int framesLeft_ = 0;
    int step_ = 0;
    int finger_ = 0;
    Vector2 from_, to_;
    std::string key_;
    long long actions_ = 0;
};

} // namespace brivex
