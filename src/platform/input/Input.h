#pragma once
// What the player does, gathered by the backend each frame: fingers (the mouse acts as one finger),
// keys, and the app going to the background. UI routing of pointers lives in the UI toolkit.
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"

namespace brivex {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int pointerId = 0;       // finger id; the mouse is 0
    PointerPhase phase = PointerPhase::Down;
    Vector2 screen;          // output pixels, origin top-left, y down
};

// A turn of the mouse wheel (or a two-finger scroll on a touchpad) over a point of the screen.
struct ScrollEvent {
    Vector2 screen; // output pixels, origin top-left, y down
    Vector2 amount; // notches: y > 0 away from the player (up), x > 0 to the right
};

// Names are the game's own: "Up", "Down", "Left", "Right", "W", "S", "Space", "Escape", "F11",
// "Return" (as SDL names them, upper-cased first letter).
class Input : public WorldService {
public:
    // Backends and the automation driver feed these.
    void QueuePointer(const PointerEvent& e) { queued_.push_back(e); }
    void QueueKeyDown(const std::string& key) { queuedDown_.push_back(key); }
    void QueueKeyUp(const std::string& key) { queuedUp_.push_back(key); }
    void QueueFocusLost() { focusLostQueued_ = true; }
    void QueueScroll(const ScrollEvent& e) { queuedScrolls_.push_back(e); }

    // Read by the game during a frame.
    const std::vector<PointerEvent>& PointerEvents() const { return pointers_; }
    const std::vector<ScrollEvent>& ScrollEvents() const { return scrolls_; }
    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return down_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return up_.count(key) > 0; }
    // True in the frame after the window was minimised, lost focus or the app went to the background.
    bool FocusLost() const { return focusLost_; }

    void BeginFrame() override {
        pointers_.swap(queued_);
        queued_.clear();
        scrolls_.swap(queuedScrolls_);
        queuedScrolls_.clear();
        down_.clear();
        up_.clear();
        for (auto& k : queuedDown_) {
            down_.insert(k);
            held_.insert(k);
        }
        for (auto& k : queuedUp_) {
            up_.insert(k);
            held_.erase(k);
        }
        queuedDown_.clear();
        queuedUp_.clear();
        focusLost_ = focusLostQueued_;
        focusLostQueued_ = false;
    }

    static Input* Get() { return World::Current().Service<Input>(); }

private:
    std::vector<PointerEvent> queued_, pointers_;
    std::vector<ScrollEvent> queuedScrolls_, scrolls_;
    std::vector<std::string> queuedDown_, queuedUp_;
    std::set<std::string> held_, down_, up_;
    bool focusLost_ = false, focusLostQueued_ = false;
};

} // namespace brivex
