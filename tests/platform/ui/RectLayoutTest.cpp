/*
 * Builds small trees of rects in a test world and compares their final places in screen pixels,
 * read through ui::ScreenRectOf. Screen y runs down from the top while anchored offsets run up, so
 * an offset of -24 from a top anchor lands 24 units below the edge. Expected values are worked out
 * in canvas units and multiplied by the scaler's factor. The cases go from plain anchors and
 * resizes through the two layout groups to rects built under an inactive panel.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQuery.h"

using namespace brivex;
using brivex::test::UiTestWorld;

namespace {
// With match 0 the scale is the width over 1920, with match 1 the height over 1080.
struct ScreenCase {
    int w, h;
    float match;
    float scale; // screen pixels per canvas unit
};
} // namespace

TEST(RectLayout, AnchorsFollowTheScreenAndTheScaler) {
    const ScreenCase cases[] = {
        {1024, 768, 0, 1024.0f / 1920}, {1024, 768, 1, 768.0f / 1080},   // 4:3
        {1280, 720, 0, 1280.0f / 1920}, {1280, 720, 1, 720.0f / 1080},   // 16:9
        {2520, 1080, 0, 2520.0f / 1920}, {2520, 1080, 1, 1},             // 21:9
    };
    for (const ScreenCase& c : cases) {
        UiTestWorld t(c.w, c.h, c.match);
        // Anchored to the top right corner and held 20 units in from both edges. Its left edge is
        // therefore 20 + 200 = 220 units from the right of the screen.
        GameObject* corner = ui::CreateRect(*t.canvas, "Corner", UiRect::Anchored({1, 1}, {-20, -20}, {200, 100}));
        GameObject* fill = ui::CreateRect(*t.canvas, "Fill", UiRect::Fill(10));
        const std::string label = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);

        // The canvas is the screen measured in its own units: 1024x768 at match 0 has a scale of
        // 0.533, which gives 1920 by 1440.
        const Vector2 canvasSize = t.canvas->GetComponent<Canvas>()->canvasSize();
        EXPECT_NEAR(canvasSize.x, c.w / c.scale, 0.05f) << label;
        EXPECT_NEAR(canvasSize.y, c.h / c.scale, 0.05f) << label;

        const PixelRect r = *ui::ScreenRectOf(*corner);
        EXPECT_NEAR(r.x, c.w - 220 * c.scale, 0.05f) << label;
        EXPECT_NEAR(r.y, 20 * c.scale, 0.05f) << label;
        EXPECT_NEAR(r.w, 200 * c.scale, 0.05f) << label;
        EXPECT_NEAR(r.h, 100 * c.scale, 0.05f) << label;

        const PixelRect f = *ui::ScreenRectOf(*fill);
        EXPECT_NEAR(f.x, 10 * c.scale, 0.05f) << label;
        // The margin of 10 applies on both sides, so the size loses 20 units.
        EXPECT_NEAR(f.w, c.w - 20 * c.scale, 0.05f) << label;
        EXPECT_NEAR(f.h, c.h - 20 * c.scale, 0.05f) << label;
    }
}

TEST(RectLayout, AResizeKeepsAnchoredPositionsAndLocalWritesMoveThem) {
    UiTestWorld t(1920, 1080, 1);
    t.pipeline->SetDevice(nullptr); // the fake device keeps its size; compare in screen pixels
    GameObject* panel = ui::CreateRect(*t.canvas, "Panel", UiRect::Fill());
    GameObject* pin = ui::CreateRect(*panel, "Pin", UiRect::Anchored({0, 0}, {30, 40}, {10, 10}));
    t.screen->SetSize(2520, 1080);
    t.Frame();
    // Only the width grew, and match 1 follows the height, so the scale stays 1 and the pin stays
    // at 30.
    EXPECT_NEAR(ui::ScreenRectOf(*pin)->x, 30, 0.01f);
    // The pin's bottom edge is 40 above the bottom of the screen and it is 10 high, so its top is
    // 50 above.
    EXPECT_NEAR(ui::ScreenRectOf(*pin)->y, 1080 - 50, 0.01f);

    // Writing the local position has to carry over into the anchored position, 30 + 5 = 35.
    // Otherwise the next resize would put the pin back at its old place.
    pin->transform().SetLocalPosition({pin->transform().localPosition().x + 5, pin->transform().localPosition().y, 0});
    EXPECT_NEAR(pin->GetComponent<RectTransform>()->anchoredPosition().x, 35, 0.01f);
    t.screen->SetSize(1280, 720);
    // Read straight after the resize, with no frame between: 35 units at a scale of 720 / 1080
    // give about 23.3 pixels.
    EXPECT_NEAR(ui::ScreenRectOf(*pin)->x, 35 * 720.0f / 1080, 0.01f);
    EXPECT_FALSE(ui::ScreenRectOf(*t.world.CreateObject("NotUi")));
}

// One step is cell plus spacing, 110 across and 70 down, starting at the padding of 5 and 7. Cell
// 3 is in the second column and second row: 5 + 110 = 115 and 7 + 70 = 77.
TEST(RectLayout, GridPlacesCellsFromItsStartCorner) {
    UiTestWorld t;
    GameObject* panel = ui::CreateRect(*t.canvas, "Grid", UiRect::Anchored({0, 1}, {0, 0}, {1000, 1000}));
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {5, 0, 7, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<GameObject*> cells;
    // The children ask for 1 by 1, so the width of 100 checked below can only come from the grid.
    for (int i = 0; i < 5; ++i) cells.push_back(ui::CreateRect(*panel, "Cell" + std::to_string(i), UiRect::Centered({1, 1})));
    cells[4]->SetActive(false); // inactive children take no cell
    cells.push_back(ui::CreateRect(*panel, "Cell5", UiRect::Centered({1, 1})));

    struct Expect {
        int cell;
        float x, y;
    };
    // Runs no frame, so rects read after a property of the grid changes must already follow the
    // new value.
    auto check = [&](const std::vector<Expect>& expected, const char* what) {
        for (const Expect& e : expected) {
            const PixelRect r = *ui::ScreenRectOf(*cells[static_cast<size_t>(e.cell)]);
            EXPECT_NEAR(r.x, e.x, 0.01f) << what << " cell " << e.cell;
            EXPECT_NEAR(r.y, e.y, 0.01f) << what << " cell " << e.cell;
            EXPECT_NEAR(r.w, 100, 0.01f);
        }
    };
    check({{0, 5, 7}, {1, 115, 7}, {2, 5, 77}, {3, 115, 77}, {5, 5, 147}}, "upper left");
    // The columns swap within the two-column block, which itself stays at the left padding: cell 0
    // moves to 115 and cell 1 to 5.
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    check({{0, 115, 7}, {1, 5, 7}, {5, 115, 147}}, "upper right");
    grid->keepCellsOfHiddenChildren = true; // the hidden cell 4 keeps its place, so cell 5 moves on
    check({{0, 115, 7}, {3, 5, 77}, {5, 5, 147}}, "hidden cells kept");
}

TEST(RectLayout, HorizontalGroupRowsChildrenAtTheirOwnWidths) {
    UiTestWorld t;
    GameObject* row = ui::CreateRect(*t.canvas, "Row", UiRect::Anchored({0, 1}, {0, 0}, {1000, 200}));
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->childAlignment = TextAnchor::MiddleCenter;
    GameObject* a = ui::CreateRect(*row, "A", UiRect::Centered({100, 50}));
    GameObject* b = ui::CreateRect(*row, "B", UiRect::Centered({300, 100}));
    // 420 wide in all, centred in 1000: starts at 290.
    EXPECT_NEAR(ui::ScreenRectOf(*a)->x, 290, 0.01f);
    // A's start, its width and the gap: 290 + 100 + 20.
    EXPECT_NEAR(ui::ScreenRectOf(*b)->x, 410, 0.01f);
    // Each child is centred by its own height in the 200 high row: (200 - 50) / 2 = 75 for A and
    // (200 - 100) / 2 = 50 for B.
    EXPECT_NEAR(ui::ScreenRectOf(*a)->y, 75, 0.01f);
    EXPECT_NEAR(ui::ScreenRectOf(*b)->y, 50, 0.01f);
}

TEST(RectLayout, APanelBuiltHiddenKeepsItsCornersWhenTheCanvasChangedBeforeItShows) {
    // A 4:3 screen whose canvas switches from matching the height to matching the width (as the
    // camera sizing does) while a panel built hidden waits to be shown.
    UiTestWorld t(1024, 768, 1);
    GameObject* panel = ui::CreateRect(*t.canvas, "Section", UiRect::Fill());
    // Switched off before its children exist, so both are created under an inactive parent.
    panel->SetActive(false);
    GameObject* title = ui::CreateRect(*panel, "Title", UiRect::Anchored({0.5f, 1}, {0, -24}, {900, 130}));
    GameObject* back = ui::CreateRect(*panel, "Back", UiRect::Anchored({0, 1}, {30, -24}, {130, 130}));
    t.Frame();
    // The scale drops from 768 / 1080 = 0.711 to 1024 / 1920 = 0.533. The frame after it runs
    // while the panel is still hidden.
    t.canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    t.Frame();
    panel->SetActive(true);
    t.Frame();
    const float scale = 1024.0f / 1920;
    const PixelRect r = *ui::ScreenRectOf(*title);
    // The title is 900 * 0.533 = 480 pixels wide, so centred in 1024 it starts at 272. A place
    // kept from the old scale would miss this.
    EXPECT_NEAR(r.x, (1024 - 900 * scale) / 2, 0.05f);
    EXPECT_NEAR(r.y, 24 * scale, 0.05f);
    const PixelRect b = *ui::ScreenRectOf(*back);
    EXPECT_NEAR(b.x, 30 * scale, 0.05f);
    EXPECT_NEAR(b.y, 24 * scale, 0.05f);
}
