// A block laid out for 16:9 grows on a taller screen, as far as its width allows, and still
// spans its parent.
#include <gtest/gtest.h>

#include "../platform/ui/UiTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "presentation/TallScreenZoom.h"

using namespace brivex;

// Puts a filled block inside a centred band of each size, applies the zoom by hand and checks the
// scale together with the fit: the block's own rect times the scale must still equal the band.
TEST(TallScreenZoom, GrowsWithTheParentsHeightUpToItsLimits) {
    struct Case {
        const char* what;
        Vector2 parent;
        float designWidth, zoom;
    };
    // The lowest limit wins: 1200 / 840 is about 1.43 and stops at 1.3, while 1440 / 840 is about
    // 1.71 and stops at 1920 / 1560, about 1.23.
    const Case cases[] = {
        {"16:9: as built", {1860, 840}, 0, 1},
        {"shorter than built: never smaller", {1860, 700}, 0, 1},
        {"a little taller", {1860, 1000}, 0, 1000.0f / 840},
        {"4:3: up to the most zoom", {1860, 1200}, 0, 1.3f},
        {"a window as wide as the screen holds", {1920, 1440}, 1560, 1920.0f / 1560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::UiTestWorld t;
        GameObject* band = ui::CreateRect(*t.canvas, "Band", UiRect::Centered(c.parent));
        GameObject* block = ui::CreateRect(*band, "Cards", UiRect::Fill());
        auto* zoom = block->AddComponent<TallScreenZoom>();
        zoom->designHeight = 840;
        zoom->designWidth = c.designWidth;
        zoom->Apply();
        EXPECT_NEAR(block->transform().localScale().x, c.zoom, 1e-4f);
        const Rect own = block->GetComponent<RectTransform>()->rect();
        // The rect is measured before scaling, so at 1.3 in a band 1860 wide it is about 1430.8.
        EXPECT_NEAR(own.width * c.zoom, c.parent.x, 0.05f);
        EXPECT_NEAR(own.height * c.zoom, c.parent.y, 0.05f);
    }
}
