#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiQuery.h"

using namespace brivex;
using brivex::test::UiTestWorld;

namespace {

// A 1000-wide view in the middle of the screen (x 460..1460) over 3000 of content, with a
// button at the content's left end and one far to the right, out of view.
struct ScrollFixture {
    UiTestWorld t;
    ScrollRect* scroll = ui::CreateScrollView(*t.canvas, "ButtonsScrollbar", UiRect::Centered({1000, 400}), 3000);
    Button* first = ui::CreateButton(scroll->content->gameObject(), "Map1Button", nullptr, "",
                                     UiRect::Anchored({0, 0.5f}, {100, 0}, {200, 200}));
    Button* far = ui::CreateButton(scroll->content->gameObject(), "Map4Button", nullptr, "",
                                   UiRect::Anchored({0, 0.5f}, {2500, 0}, {200, 200}));
    int firstClicks = 0;

    ScrollFixture() {
        first->onClick.AddListener([this] { ++firstClicks; });
    }
    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        t.Pointer(1, PointerPhase::Down, from);
        for (int i = 1; i <= steps; ++i) t.Pointer(1, PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / steps));
        t.Pointer(1, PointerPhase::Move, to); // at rest before lifting: no fling
        t.Pointer(1, PointerPhase::Move, to);
        t.Pointer(1, PointerPhase::Move, to);
        t.Pointer(1, PointerPhase::Up, to);
    }
};

} // namespace

TEST(ScrollRect, DragsTheContentWithinItsLimits) {
    ScrollFixture f;
    const Vector2 onFirst{660, 540};
    f.Drag(onFirst, {160, 540});
    EXPECT_NEAR(f.scroll->content->anchoredPosition().x, -500, 1);
    EXPECT_EQ(f.firstClicks, 0); // a drag that starts on a button is the scroll view's, not a tap

    f.Drag({1400, 540}, {0, 540});
    f.Drag({1400, 540}, {0, 540});
    EXPECT_NEAR(f.scroll->content->anchoredPosition().x, -2000, 0.01f); // the right end meets the view
    EXPECT_NEAR(f.scroll->horizontalNormalizedPosition(), 1, 1e-4f);

    f.Drag({500, 540}, {1900, 540});
    f.Drag({500, 540}, {1900, 540});
    EXPECT_NEAR(f.scroll->content->anchoredPosition().x, 0, 0.01f);
    f.t.Tap(onFirst);
    EXPECT_EQ(f.firstClicks, 1);

    f.scroll->horizontal = false; // the tutorial pins the first track in place
    f.Drag(onFirst, {160, 540});
    EXPECT_NEAR(f.scroll->content->anchoredPosition().x, 0, 0.01f);
}

TEST(ScrollRect, AFlingCoastsAndStopsAtTheEnd) {
    ScrollFixture f;
    f.t.Pointer(1, PointerPhase::Down, {1400, 540});
    for (int i = 1; i <= 5; ++i) f.t.Pointer(1, PointerPhase::Move, {1400.0f - 60.0f * i, 540});
    f.t.Pointer(1, PointerPhase::Up, {1100, 540});
    const float atRelease = f.scroll->content->anchoredPosition().x;
    for (int i = 0; i < 30; ++i) f.t.Frame();
    EXPECT_LT(f.scroll->content->anchoredPosition().x, atRelease - 100);
    for (int i = 0; i < 600; ++i) f.t.Frame();
    EXPECT_GE(f.scroll->content->anchoredPosition().x, -2000);
    EXPECT_EQ(f.scroll->velocity().x, 0);
}

TEST(ScrollRect, TheViewportClipsDrawingAndTaps) {
    ScrollFixture f;
    // The far button lies right of the view, over screen x 2960..: move it to just outside.
    f.scroll->content->SetAnchoredPosition({-1500, 0}); // far button now at x 1460..1660
    EXPECT_EQ(ui::RaycastTopmost(f.t.world, {1500, 540}), nullptr);
    EXPECT_EQ(ui::RaycastTopmost(f.t.world, {1000, 540}), &f.scroll->gameObject()); // the view itself
    f.t.pipeline->DrawFrame();
    bool clipped = false;
    for (const auto& call : f.t.device->calls) {
        if (call.kind == "clip") {
            clipped = true;
            EXPECT_FLOAT_EQ(call.rect.x, 460);
            EXPECT_FLOAT_EQ(call.rect.w, 1000);
        }
    }
    EXPECT_TRUE(clipped);
    EXPECT_EQ(f.t.device->calls.back().kind, "unclip");
}

TEST(ScrollRect, TheMouseWheelScrollsASidewaysViewWithinItsLimits) {
    struct Turn {
        Vector2 at, notches;
        float expectedX;
    };
    ScrollFixture f;
    f.scroll->scrollSensitivity = 400;
    const Turn turns[] = {
        {{960, 540}, {0, -1}, -400},  // wheel down: on to the right
        {{960, 540}, {0, -3}, -1600},
        {{960, 540}, {0, -5}, -2000}, // the right end meets the view
        {{960, 540}, {0, 2}, -1200},  // wheel up: back to the left
        {{960, 540}, {-1, 0}, -800},  // a sideways wheel moves the way it turns
        {{960, 540}, {0, 9}, 0},
        {{200, 540}, {0, -1}, 0},     // outside the view nothing scrolls
    };
    for (const Turn& turn : turns) {
        f.t.input->QueueScroll({turn.at, turn.notches});
        f.t.Frame();
        EXPECT_NEAR(f.scroll->content->anchoredPosition().x, turn.expectedX, 0.01f)
            << turn.notches.x << "," << turn.notches.y << " at " << turn.at.x;
    }
    f.t.input->QueueScroll({{660, 540}, {0, -1}}); // over a button in the content: still the view's
    f.t.Frame();
    EXPECT_NEAR(f.scroll->content->anchoredPosition().x, -400, 0.01f);
    EXPECT_EQ(f.firstClicks, 0);
}

// A row that fits its cards (the shop): as wide as the cards shown, and when it shrinks or its
// view grows the content never shows a gap at either end; CentreOn brings a card to the middle.
TEST(ScrollRect, ARowAsWideAsItsCardsNeverShowsAGap) {
    UiTestWorld t;
    ScrollRect* scroll = ui::CreateScrollView(*t.canvas, "OffersScroll", UiRect::Centered({1000, 400}), 100);
    auto* row = scroll->content->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->spacing = 40;
    row->padding = {40, 40, 0, 0};
    row->fitWidth = true;
    std::vector<GameObject*> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(ui::CreateRect(scroll->content->gameObject(), "Card" + std::to_string(i), UiRect::Centered({400, 300})));
    // Laid out as a drawn frame does it, then a frame for the view to follow.
    auto settle = [&t] {
        Canvas::UpdateAllLayouts(t.world);
        t.Frame();
    };
    settle();
    EXPECT_NEAR(scroll->content->rect().width, 40 + 5 * 400 + 4 * 40 + 40, 0.01f);
    scroll->CentreOn(40 + 2 * 440 + 200); // the middle card
    EXPECT_NEAR(scroll->content->anchoredPosition().x, 500 - 1120, 0.01f);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, -1240, 0.01f);
    struct Step {
        int shown;
        float width, x;
    };
    const Step steps[] = {{3, 1360, -360}, {1, 480, 0}, {4, 1800, 0}};
    for (const Step& s : steps) {
        for (int i = 0; i < 5; ++i) cards[static_cast<size_t>(i)]->SetActive(i < s.shown);
        settle();
        EXPECT_NEAR(scroll->content->rect().width, s.width, 0.01f) << s.shown;
        EXPECT_NEAR(scroll->content->anchoredPosition().x, s.x, 0.01f) << s.shown;
    }
    scroll->CentreOn(1800); // past the right end: the end meets the view
    EXPECT_NEAR(scroll->content->anchoredPosition().x, -800, 0.01f);
}
