/*
 * Plays the game with random input, one gesture at a time. EndFrame starts a new gesture when none
 * is running, and in the same call lets Continue queue that gesture's input for the frame. Begin
 * only rolls the dice and fills the fields that describe the gesture; Continue works through them
 * with step_ and framesLeft_, and sets gesture_ back to None when it is done. The random draws
 * come from one seeded generator, so adding, removing or reordering a draw changes what a given
 * seed does afterwards.
 */
#include "app/MonkeyDriver.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"

namespace brivex {
namespace {
constexpr int kMonkeySwipeFrames = 8;
constexpr int kHoldFinger = 1; // a second finger, so a held brake and a tap can overlap
} // namespace

MonkeyDriver::MonkeyDriver(uint64_t seed) : rng_(seed) {}

const std::vector<std::string>& MonkeyDriver::Keys() {
    static const std::vector<std::string> keys = {"Up", "Down", "W", "S", "Space", "Escape", "Return", "Left", "Right", "A"};
    return keys;
}

// Turns a random time into frames at 60 a second, so 0.2 to 2 seconds gives about 12 to 120. The
// floor of 1 keeps a very short time from giving no frames.
int MonkeyDriver::Frames(float minSeconds, float maxSeconds) {
    std::uniform_real_distribution<float> seconds(minSeconds, maxSeconds);
    return std::max(1, static_cast<int>(seconds(rng_) * 60));
}

void MonkeyDriver::Pointer(int finger, PointerPhase phase, Vector2 at) {
    if (Input* input = World::Current().Service<Input>()) input->QueuePointer({finger, phase, at});
}

Vector2 MonkeyDriver::AnyPoint() {
    const Screen* screen = World::Current().Service<Screen>();
    // Without a Screen service the points fall in a 1920 by 1080 area.
    const float w = screen ? static_cast<float>(screen->width) : 1920, h = screen ? static_cast<float>(screen->height) : 1080;
    std::uniform_real_distribution<float> x(0, w), y(0, h);
    // Braces evaluate left to right, so x is drawn before y and a seed repeats.
    return {x(rng_), y(rng_)};
}

// Presses the centre of one of the buttons that can be pressed now, as a finger would.
bool MonkeyDriver::TapAButton() {
    std::vector<Vector2> centres;
    World::Current().ForEachObject([&centres](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        const Button* button = o.GetComponent<Button>();
        if (!button || !button->IsInteractable()) return;
        if (const auto rect = ui::ScreenRectOf(o)) centres.push_back({rect->x + rect->w / 2, rect->y + rect->h / 2});
    });
    if (centres.empty()) return false;
    // Only the aim is chosen here; Continue queues the press and the release.
    from_ = centres[std::uniform_int_distribution<size_t>(0, centres.size() - 1)(rng_)];
    return true;
}

void MonkeyDriver::Begin() {
    ++actions_;
    step_ = 0;
    // The roll is 0 to 99, so the bounds below are running percentages: 35 for a button, 15 for a
    // tap anywhere, 10 for a swipe, 18 for a key, 6 for each of the two holds and 10 for a pause.
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
    if (roll < 35) {
        gesture_ = Gesture::Tap;
        if (!TapAButton()) from_ = AnyPoint();
        finger_ = 0;
    } else if (roll < 50) {
        gesture_ = Gesture::Tap;
        from_ = AnyPoint();
        finger_ = 0;
    } else if (roll < 60) {
        gesture_ = Gesture::Swipe;
        from_ = AnyPoint();
        to_ = AnyPoint();
        finger_ = 0;
    } else if (roll < 78) {
        gesture_ = Gesture::Key;
        key_ = Keys()[std::uniform_int_distribution<size_t>(0, Keys().size() - 1)(rng_)];
    } else if (roll < 84) {
        gesture_ = Gesture::HoldKey;
        key_ = "Space";
        framesLeft_ = Frames(0.2f, 2.0f);
    } else if (roll < 90) {
        gesture_ = Gesture::HoldFinger;
        from_ = AnyPoint();
        finger_ = kHoldFinger;
        framesLeft_ = Frames(0.2f, 2.0f);
    } else {
        gesture_ = Gesture::Wait;
        framesLeft_ = Frames(0.1f, 2.0f);
    }
}

void MonkeyDriver::Continue() {
    Input* input = World::Current().Service<Input>();
    switch (gesture_) {
    case Gesture::Tap:
        if (step_ == 0) Pointer(finger_, PointerPhase::Down, from_);
        if (step_ == 1) Pointer(finger_, PointerPhase::Up, from_);
        if (++step_ > 1) gesture_ = Gesture::None;
        break;
    case Gesture::Swipe:
        if (step_ == 0) Pointer(finger_, PointerPhase::Down, from_);
        if (step_ > 0 && step_ <= kMonkeySwipeFrames) {
            // At step 4 the finger is half way and at step 8 it reaches to_, where the next frame
            // lifts it.
            Pointer(finger_, PointerPhase::Move, from_ + (to_ - from_) * (static_cast<float>(step_) / kMonkeySwipeFrames));
        }
        if (step_ == kMonkeySwipeFrames + 1) Pointer(finger_, PointerPhase::Up, to_);
        if (++step_ > kMonkeySwipeFrames + 1) gesture_ = Gesture::None;
        break;
    case Gesture::Key:
    case Gesture::HoldKey:
        if (!input) {
            gesture_ = Gesture::None;
            break;
        }
        if (step_ == 0) input->QueueKeyDown(key_);
        step_ = 1;
        // A plain key goes down and up in one call; a hold of 12 frames goes up on its twelfth.
        if (gesture_ == Gesture::HoldKey && --framesLeft_ > 0) break;
        input->QueueKeyUp(key_);
        gesture_ = Gesture::None;
        break;
    case Gesture::HoldFinger:
        if (step_ == 0) Pointer(finger_, PointerPhase::Down, from_);
        step_ = 1;
        if (--framesLeft_ > 0) break;
        Pointer(finger_, PointerPhase::Up, from_);
        gesture_ = Gesture::None;
        break;
    case Gesture::Wait:
        if (--framesLeft_ <= 0) gesture_ = Gesture::None;
        break;
    case Gesture::None:
        break;
    }
}

void MonkeyDriver::EndFrame() {
    if (gesture_ == Gesture::None) Begin();
    Continue();
}

} // namespace brivex
