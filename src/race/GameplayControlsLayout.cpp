/*
 * Sizes and places the thumb buttons from the room left around the road on the current screen.
 * Update collects the screen, camera and canvas values that matter and calls Relayout when they
 * differ from the last set; Relayout gets the free room from MeasureRoom, asks SpotFor for a
 * placement and size per corner, and writes the result to the registered slots. Buttons have to be
 * registered through Add before a layout can move them.
 */
#include "race/GameplayControlsLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace brivex {
namespace {

// A world point of the road, relative to the camera, in the panel's own units (y up).
Vector2 RoadPointInPanel(const Camera& camera, const RectTransform& panel, Vector2 offset) {
    // Only x is taken relative to the camera; offset.y is used directly as a world height.
    const Vector3 eye = camera.transform().position();
    const Vector2 screen = camera.WorldToScreenPoint({eye.x + offset.x, offset.y, 0});
    const Canvas* canvas = panel.rootCanvas();
    const float screenHeight = canvas ? canvas->screenSize().y : 0;
    // The y value is mirrored about the canvas height before the conversion: 700 on a canvas 1080
    // high becomes 380.
    return panel.ScreenToLocal({screen.x, screenHeight - screen.y});
}

// The margin counts on both sides, so with a smallest size of 130 a room of 150 just fits and 149
// does not.
bool FitsAThumb(float room, float smallest) { return room - 2 * GameplayControlsLayout::MARGIN >= smallest; }

bool Differs(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) > 0.01f || std::fabs(a.y - b.y) > 0.01f; }

// A room of 190 gives 170, and one of 300 is capped at 210. The upper bound is raised to the
// smallest size when that is larger, because std::clamp is undefined if its bounds are reversed.
float SizeIn(float room, float smallest) {
    return std::clamp(room - 2 * GameplayControlsLayout::MARGIN, smallest,
                      std::max(smallest, GameplayControlsLayout::MAX_SIZE));
}

} // namespace

// Below the road is tried first for both corners; failing that, the left tries only the space
// behind the vehicle and the right only the space above the road. With below 100, behind 200,
// above 120 and smallest 130, the left gets 200 - 24 - 10 = 166 as a column, while the right lacks
// room and stays over the road at 130.
GameplayControlsLayout::Spot GameplayControlsLayout::SpotFor(const Room& room, int side) {
    const float smallest = room.smallest;
    if (FitsAThumb(room.below, smallest)) return {Placement::BelowRoad, SizeIn(room.below, smallest)};
    if (side == 0 && room.behind - EDGE - MARGIN >= smallest) {
        return {Placement::BehindVehicle, std::clamp(room.behind - EDGE - MARGIN, smallest, std::max(smallest, MAX_SIZE))};
    }
    if (side != 0 && FitsAThumb(room.above, smallest)) return {Placement::AboveRoad, SizeIn(room.above, smallest)};
    return {Placement::OverRoad, smallest};
}

// This only records the button; its position is written by the next Relayout.
void GameplayControlsLayout::Add(RectTransform* button, int side, int rowOrder, int columnOrder) {
    if (button) _slots.push_back({button, side, rowOrder, columnOrder});
}

void GameplayControlsLayout::Update() {
    // Measured again only when what it depends on changed, so a resting screen stays at rest.
    const Camera* camera = Camera::main();
    const auto* panel = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = panel ? panel->rootCanvas() : nullptr;
    const Screen* screen = world().Service<Screen>();
    const Rect area = panel ? panel->rect() : Rect{};
    // The leading 1 differs from the zero that _measuredFor starts with, so the first Update lays
    // out even when there is no Screen service.
    std::array<float, 11> seen{1, 0, 0, 0, 0, 0, 0, 0, area.width, area.height, 1};
    if (screen) {
        seen[0] = static_cast<float>(screen->width);
        seen[1] = static_cast<float>(screen->height);
        seen[2] = screen->safeArea.x;
        seen[3] = screen->safeArea.y;
        seen[4] = screen->safeArea.width;
        seen[5] = screen->safeArea.height;
        seen[10] = screen->pixelsPerPoint;
    }
    if (camera) seen[6] = camera->orthographicSize;
    if (canvas) seen[7] = canvas->scaleFactor();
    if (seen == _measuredFor) return;
    _measuredFor = seen;
    Relayout();
}

std::optional<GameplayControlsLayout::Room> GameplayControlsLayout::MeasureRoom() const {
    const Camera* camera = Camera::main();
    const auto* panel = gameObject().GetComponent<RectTransform>();
    Canvas* canvas = panel ? panel->rootCanvas() : nullptr;
    if (!camera || !canvas) return std::nullopt;
    // The canvas lays itself out when it is drawn; the road is measured against today's layout.
    canvas->UpdateLayout();
    const Rect area = panel->rect();
    const Vector2 roadBottom = RoadPointInPanel(*camera, *panel, {VEHICLE_REAR_X, ROAD_BOTTOM});
    const Vector2 roadTop = RoadPointInPanel(*camera, *panel, {VEHICLE_REAR_X, ROAD_TOP});
    Room room;
    room.below = roadBottom.y - area.y;
    room.roadTop = roadTop.y - area.y;
    // This can come out negative on a low panel, which simply fails the fit test in SpotFor.
    room.above = area.height - HUD_CLEARANCE - room.roadTop;
    room.behind = roadBottom.x - area.x;
    const Screen* screen = world().Service<Screen>();
    const float pixelsPerUnit = canvas->scaleFactor();
    // Converts the thumb target from points to canvas units: 44 points at 3 pixels per point are
    // 132 pixels, or 264 units at a scale factor of 0.5. Without a screen or a positive scale the
    // default MIN_SIZE stands, which also avoids dividing by zero.
    if (screen && pixelsPerUnit > 0) room.smallest = std::max(MIN_SIZE, THUMB_POINTS * screen->pixelsPerPoint / pixelsPerUnit);
    return room;
}

bool GameplayControlsLayout::Relayout() {
    // If measuring fails, the room below is set to 210 + 20 = 230, which SizeIn turns back into
    // 210 for both corners.
    const auto measured = MeasureRoom();
    // With no camera to measure the road by, the rows take the bottom corners at full size.
    const Room room = measured.value_or(Room{MAX_SIZE + 2 * MARGIN, 0, 0, 0});
    for (int side = 0; side < 2; ++side) _placements[side] = SpotFor(room, side).placement;
    for (const Slot& slot : _slots) {
        RectTransform* rect = slot.rect.Get();
        if (!rect) continue;
        const Spot spot = SpotFor(room, slot.side);
        const float sideX = slot.side == 0 ? 0.0f : 1.0f;
        const float sign = slot.side == 0 ? 1.0f : -1.0f;
        // Offsets run inward from the corner, hence the negative sign on the right. At size 210
        // the second button of a row (rowOrder 1) starts at 24 + 240 = 264.
        Vector2 at{sign * (EDGE + static_cast<float>(slot.rowOrder) * (spot.size + GAP)), MARGIN};
        if (spot.placement == Placement::BehindVehicle) {
            at = {sign * EDGE, MARGIN + static_cast<float>(slot.columnOrder) * (spot.size + GAP)};
        } else if (spot.placement == Placement::AboveRoad) {
            at.y = room.roadTop + MARGIN;
        }
        // Only a real change is written, so a resting screen stays at rest.
        const Vector2 corner{sideX, 0};
        // Both anchors and the pivot share one bottom corner, so sizeDelta is the button's full
        // size and the position is measured from corner to corner.
        if (Differs(rect->anchorMin(), corner) || Differs(rect->anchorMax(), corner)) rect->SetAnchors(corner, corner);
        if (Differs(rect->pivot(), corner)) rect->SetPivot(corner);
        if (Differs(rect->sizeDelta(), {spot.size, spot.size})) rect->SetSizeDelta({spot.size, spot.size});
        if (Differs(rect->anchoredPosition(), at)) rect->SetAnchoredPosition(at);
    }
    return measured.has_value();
}

} // namespace brivex
