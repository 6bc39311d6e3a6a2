#pragma once
// Keeps the race's thumb buttons off the road ahead: nothing that comes in from the right over the
// road (items, the teacher's lane arrows, spike strips) may pass under a button. Each button has a
// bottom corner (left or right) and a place in that corner's row, counted from the screen edge.
// The rows sit in the grass below the road when it is tall enough for a thumb; where it is not
// (wide screens show less height), the left row stands as a column behind the vehicle, where only
// what has been passed goes by, and the right row moves up between the heads-up bar and the road.
// Laid out again whenever the screen, its safe area, the camera or the canvas scale changes.
#include <array>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Camera;
class RectTransform;

class GameplayControlsLayout : public Component {
public:
    // World heights of the road's edges, and the vehicle's rear and nose relative to the camera.
    static constexpr float ROAD_BOTTOM = -4.18f;
    static constexpr float ROAD_TOP = 2.02f;
    static constexpr float VEHICLE_REAR_X = -8.8f;
    static constexpr float VEHICLE_NOSE_X = -5.8f;
    // Canvas units.
    static constexpr float MAX_SIZE = 210;
    static constexpr float MIN_SIZE = 130; // smaller than this is no longer a sure thumb target
    static constexpr float EDGE = 24;      // from the safe area's side to the first button
    static constexpr float GAP = 30;       // between two buttons of one corner
    static constexpr float MARGIN = 10;    // from the road and the screen's bottom
    static constexpr float HUD_CLEARANCE = 160; // the heads-up bar at the top of the safe area
    // Device points (CSS pixels on a page): a sure thumb target on any screen, however dense or low.
    static constexpr float THUMB_POINTS = 44;

    enum class Placement { BelowRoad, BehindVehicle, AboveRoad, OverRoad };
    // Room for buttons in the panel, canvas units: under the road, over it up to the heads-up
    // bar, and from the left edge to the vehicle's rear.
    struct Room {
        float below = 0;
        float above = 0;
        float behind = 0;
        float roadTop = 0; // the road's top edge above the panel's bottom
        float smallest = MIN_SIZE; // the smallest button: MIN_SIZE, or THUMB_POINTS where larger
    };
    struct Spot {
        Placement placement = Placement::BelowRoad;
        float size = MAX_SIZE;
    };
    // Where a corner's buttons go, given the room. side 0 left, 1 right.
    static Spot SpotFor(const Room& room, int side);
    // side 0 left, 1 right; rowOrder counts from the screen edge, columnOrder from the bottom.
    void Add(RectTransform* button, int side, int rowOrder, int columnOrder);
    void Update() override;
    // Places every button now; false when there is no camera to measure the road by.
    bool Relayout();
    Placement placementOf(int side) const { return _placements[side == 0 ? 0 : 1]; }

private:
    struct Slot {
        Ref<RectTransform> rect;
        int side = 0;
        int rowOrder = 0;
        int columnOrder = 0;
    };
    std::optional<Room> MeasureRoom() const;

    std::vector<Slot> _slots;
    std::array<float, 11> _measuredFor{};
    Placement _placements[2] = {Placement::BelowRoad, Placement::BelowRoad};
};

} // namespace brivex
