#pragma once
// Routes the pointer events of Input to the UI: each event goes to the topmost graphic that takes
// taps under the pointer, and from there up the hierarchy to the nearest object that handles it.
// Every finger is tracked on its own (its press, its drag, the objects it is over), so one finger
// can hold the brake while another taps a lane button. A finger is over objects only while it
// touches: it enters where it goes down and exits everything when lifted; its pointer up goes to
// the object where it went down, and a click needs the down and the up on the same object.
// A drag goes to the nearest object (from the press upwards) with any of the drag handlers, and a
// wheel turn to the nearest scroll handler above the topmost object under the mouse.
// Add it to the world after Input: it reads the events in its BeginFrame.
#include <map>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"

namespace brivex {

class GameObject;

class EventSystem : public WorldService {
public:
    explicit EventSystem(World& world) : world_(world) {}
    // The world's event system, created (after Input) when it has none.
    static EventSystem& Ensure(World& world);

    float dragThreshold = 10; // pixels a press moves before it becomes a drag
    // Whether a pointer that is not pressed (a desktop mouse) enters and exits objects.
    bool hoverWithoutPress = false;

    void BeginFrame() override;
    void OnSceneUnload() override { pointers_.clear(); }

    // One pointer event (screen pixels, top-left origin, as Input gives them).
    void Process(const PointerEvent& event);
    // A wheel turn: to the nearest object that handles scrolling, from the topmost one under it up.
    void Process(const ScrollEvent& event);
    // The topmost object that takes taps at a screen point (top-left origin), or null.
    GameObject* RaycastTopmost(Vector2 screenPx) const;
    // Fingers down now.
    int pressedPointerCount() const;

private:
    struct PointerState {
        Vector2 position, pressPosition;
        Ref<GameObject> press; // took the down; gets the up
        Ref<GameObject> drag;  // would take a drag
        bool dragging = false;
        bool eligibleForClick = false;
        bool pressed = false;
        std::vector<Ref<GameObject>> hovered; // the object under the pointer and its ancestors
    };
    void Down(int id, Vector2 pos);
    void Move(int id, Vector2 pos);
    void Release(int id, Vector2 pos, bool cancelled);
    void UpdateHover(int id, PointerState& state, GameObject* hit);
    PointerEventData MakeData(int id, const PointerState& state, GameObject* hit, Vector2 delta) const;
    GameObject* RaycastYUp(Vector2 pos) const;
    void ForgetDestroyedObjects();

    World& world_;
    std::map<int, PointerState> pointers_;
};

} // namespace brivex
