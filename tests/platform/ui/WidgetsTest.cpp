/*
 * Checks the list, slider and text widgets, and what the UI hands to the render device. Widget
 * tests queue input and step frames, then read the widget's state and what its listeners
 * collected. Render tests call DrawFrame themselves, because UiTestWorld turns drawing every frame
 * off, and then read the recorded calls. Expected sizes follow from the recording device's simple
 * metrics: a glyph is half the pixel size wide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UiTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/ICircularListBank.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLinkHandler.h"
#include "platform/ui/UiQuery.h"

using namespace brivex;
using brivex::test::UiTestWorld;

namespace {

// Hands the list its boxes by index. It keeps plain pointers to transforms that live in the world,
// and GetListContent does not check its index, which has to be within 0..size-1.
struct Bank : Component, ICircularListBank {
    std::vector<Transform*> items;
    int GetListLength() override { return static_cast<int>(items.size()); }
    Transform* GetListContent(int index) override { return items[static_cast<size_t>(index)]; }
};

} // namespace

TEST(CircularList, WrapsAroundAndCentresABox) {
    UiTestWorld t;
    CircularList* list = ui::CreateCircularList(*t.canvas, "PilotsScrollbar", UiRect::Fill());
    list->boxSpacing = {300, 0};
    // With five boxes and 4 in the centre, boxes 3 and 0 are one step away and shown, while 1 and
    // 2 are two steps away and hidden.
    list->visibleRange = 1.5f;
    auto* bank = list->gameObject().AddComponent<Bank>();
    for (int i = 0; i < 5; ++i) {
        bank->items.push_back(&ui::CreatePanel(*t.canvas, "Box" + std::to_string(i), UiRect::Centered({200, 200}),
                                               Color::White())->transform());
    }
    std::vector<int> centred;
    // Added before SetBank, so the first centring on box 0 is recorded too.
    list->onCenteredChanged.AddListener([&](int i) { centred.push_back(i); });
    list->SetBank(bank);
    list->ResetCenteredBox(4);
    EXPECT_EQ(list->centeredIndex(), 4);
    auto x = [&](int i) { return bank->items[static_cast<size_t>(i)]->gameObject().GetComponent<RectTransform>()->anchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(4), 0);
    // 0 - 4 = -4 steps, wrapped by 5 to +1, times the spacing of 300.
    EXPECT_FLOAT_EQ(x(0), 300);   // after the last comes the first
    EXPECT_FLOAT_EQ(x(3), -300);
    EXPECT_FALSE(bank->items[1]->gameObject().activeSelf()); // two boxes away: hidden
    EXPECT_EQ(ui::RaycastTopmost(t.world, {960, 540}), &bank->items[4]->gameObject()); // centred box on top

    // Drag one box to the left, slowly, and let it settle: box 0 comes to the centre.
    t.Pointer(1, PointerPhase::Down, {960, 540});
    // 30 moves of 10 px make 300 px, exactly one box.
    for (int step = 1; step <= 30; ++step) t.Pointer(1, PointerPhase::Move, {960.0f - 10.0f * step, 540});
    for (int still = 0; still < 10; ++still) t.Pointer(1, PointerPhase::Move, {660, 540}); // stops before lifting
    t.Pointer(1, PointerPhase::Up, {660, 540});
    // At most 240 frames, four seconds of world time. A list that never settles fails the next
    // check instead of hanging the test.
    for (int i = 0; i < 240 && !list->isSettled(); ++i) t.Frame();
    EXPECT_TRUE(list->isSettled());
    EXPECT_EQ(list->centeredIndex(), 0);
    // 0 from SetBank, 4 from ResetCenteredBox, then 0 from the drag.
    EXPECT_EQ(centred, (std::vector<int>{0, 4, 0}));
    // 0 - 4.6 = -4.6, and adding the length 5 gives the shorter way round, 0.4.
    EXPECT_FLOAT_EQ(CircularList::WrappedOffset(0, 4.6f, 5), 0.4f);
}

TEST(CircularList, ArrowKeysAndTheWheelTurnItABoxAtATime) {
    UiTestWorld t;
    CircularList* list = ui::CreateCircularList(*t.canvas, "PilotsScrollbar", UiRect::Fill());
    auto* bank = list->gameObject().AddComponent<Bank>();
    for (int i = 0; i < 5; ++i) {
        bank->items.push_back(&ui::CreatePanel(*t.canvas, "Box" + std::to_string(i), UiRect::Centered({200, 200}),
                                               Color::White())->transform());
    }
    list->SetBank(bank);
    // Steps until the list is at rest, with the same limit of 240 frames, and returns the box it
    // stopped on.
    auto settle = [&] {
        for (int i = 0; i < 240 && !list->isSettled(); ++i) t.Frame();
        return list->centeredIndex();
    };
    // Every row starts from box 0. In the "wheel up" row two notches arrive in one frame and still
    // turn one box, to 4; two boxes would have ended at 3.
    const struct {
        const char* what;
        bool arrowKeys;
        std::vector<std::string> keys;
        float wheel;
        int expected;
    } cases[] = {
        {"Right", true, {"Right"}, 0, 1},
        {"Left from the first wraps to the last", true, {"Left"}, 0, 4},
        {"wheel down", true, {}, -1, 1},
        {"wheel up", true, {}, 2, 4},
        {"Left and Right cancel out", true, {"Left", "Right"}, 0, 0},
        {"keys ignored unless asked for", false, {"Right"}, 0, 0},
        {"the wheel works either way", false, {}, -1, 1},
    };
    for (const auto& c : cases) {
        list->arrowKeys = c.arrowKeys;
        // Back to box 0, so no row depends on where the one before it stopped.
        list->ResetCenteredBox(0);
        for (const auto& key : c.keys) t.input->QueueKeyDown(key);
        if (c.wheel != 0) t.input->QueueScroll({{960, 540}, {0, c.wheel}});
        t.Frame();
        // Queued after the frame that handles the press, so the down and the up are not taken in
        // the same step.
        for (const auto& key : c.keys) t.input->QueueKeyUp(key);
        EXPECT_EQ(settle(), c.expected) << c.what;
        // The position has to be wrapped as well as the index: one step left of 0 ends at 4, not
        // at -1.
        EXPECT_FLOAT_EQ(list->position(), static_cast<float>(c.expected)) << c.what;
    }
    // Two steps in a row add up, also across the wrap.
    list->arrowKeys = true;
    // The second press comes two frames after the first without waiting for the list to settle. 4
    // + 1 + 1 = 6, which wraps to 1.
    list->ResetCenteredBox(4);
    t.input->QueueKeyDown("Right");
    t.Frame();
    t.input->QueueKeyUp("Right");
    t.Frame();
    t.input->QueueKeyDown("Right");
    t.Frame();
    t.input->QueueKeyUp("Right");
    EXPECT_EQ(settle(), 1);
}

TEST(Slider, PressAndDragSetTheValue) {
    UiTestWorld t;
    Slider* slider = ui::CreateSlider(*t.canvas, "MusicSlider", UiRect::Centered({1000, 50}), nullptr, nullptr, nullptr);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // The track runs from x 460 to 1460 on screen.
    t.Pointer(1, PointerPhase::Down, {710, 540});
    // (710 - 460) / 1000 = 0.25: the press alone sets the value, before any move.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    t.Pointer(1, PointerPhase::Move, {1210, 545});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // Well past the right end at 1460: the drag still counts there, and the value stops at 1.
    t.Pointer(1, PointerPhase::Move, {1900, 545});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    t.Pointer(1, PointerPhase::Up, {1900, 545});
    // One change for the press and one for each move; the lift at the same place adds none.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_NEAR(ui::ScreenRectOf(slider->fillRect->gameObject())->w, 1000, 0.01f);

    // Sets the value silently, yet the fill has to follow: half of 1000 is 500.
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_NEAR(ui::ScreenRectOf(slider->fillRect->gameObject())->w, 500, 0.01f);
}

TEST(UiRender, DrawsInOrderAndSkipsHiddenAndTransparent) {
    UiTestWorld t;
    ui::CreatePanel(*t.canvas, "Back", UiRect::Fill(), Color{0, 0, 1, 1});
    ui::CreatePanel(*t.canvas, "Hidden", UiRect::Fill(), Color::White())->SetActive(false);
    ui::CreatePanel(*t.canvas, "Clear", UiRect::Fill(), Color::Clear());
    Image* bar = ui::CreateImage(*t.canvas, "Bar", nullptr, UiRect::Centered({400, 40}));
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.25f;
    // Order 5 puts this canvas above MainCanvas at 0, so its label is the last call.
    GameObject* top = ui::CreateCanvas(t.world, "Top", 5);
    ui::CreateText(*top, "Label", "hi", 40, UiRect::Centered({200, 100}));
    t.pipeline->DrawFrame();

    // Back, Bar and Label. The inactive panel and the fully clear one make no call at all.
    ASSERT_EQ(t.device->calls.size(), 3u);
    EXPECT_EQ(t.device->calls[0].kind, "rect");
    EXPECT_FLOAT_EQ(t.device->calls[0].rect.w, 1920);
    // The bar spans x 760..1160; filled to 0.25 it keeps its left edge and 400 * 0.25 = 100 of its
    // width.
    EXPECT_FLOAT_EQ(t.device->calls[1].rect.w, 100); // a quarter of the bar
    EXPECT_FLOAT_EQ(t.device->calls[1].rect.x, 760);
    EXPECT_EQ(t.device->calls[2].kind, "text");
    EXPECT_EQ(t.device->calls[2].what, "hi");
    EXPECT_FLOAT_EQ(t.device->calls[2].rect.x, 960 - 20); // centred: 2 glyphs of 20 px
}

TEST(UiRender, CanvasGroupAlphaMultipliesAndZeroHides) {
    UiTestWorld t;
    GameObject* panel = ui::CreatePanel(*t.canvas, "Panel", UiRect::Fill(), Color{1, 1, 1, 0.8f});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    t.pipeline->DrawFrame();
    ASSERT_EQ(t.device->calls.size(), 1u);
    // The panel's own 0.8 times the group's 0.5.
    EXPECT_FLOAT_EQ(t.device->calls[0].color.a, 0.4f);
    group->alpha = 0;
    t.pipeline->DrawFrame();
    // At zero the panel is left out altogether, not drawn with an alpha of 0.
    EXPECT_TRUE(t.device->calls.empty());
}

TEST(UiRender, AnOpaqueCoverOverTheWholeScreenHidesTheWorldAndTheUiBelowIt) {
    Sprite solid, seeThrough;
    // The recording device tells opaque sprites by address, so these two need different ones.
    solid.address = "solid";
    seeThrough.address = "see_through";
    // One kind of cover, and whether it should spare the device everything below it.
    struct Case {
        const char* what;
        UiRect rect;
        std::function<void(Image&)> tweak;
        bool hides;
    };
    const Case cases[] = {
        {"a solid fill", UiRect::Fill(), [](Image&) {}, true},
        {"a solid fill past the edges", UiRect::Fill(-400), [](Image&) {}, true},
        {"a fill short of the edges", UiRect::Fill(10), [](Image&) {}, false},
        {"a fill a little see-through", UiRect::Fill(), [](Image& i) { i.color.a = 0.9f; }, false},
        {"a solid fill under a fading group", UiRect::Fill(), [](Image& i) { i.gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f; }, false},
        {"a solid fill half filled", UiRect::Fill(), [](Image& i) {
             i.type = Image::Type::Filled;
             i.fillAmount = 0.5f;
         }, false},
        {"an opaque picture", UiRect::Fill(), [&](Image& i) { i.sprite = &solid; }, true},
        {"a picture with see-through pixels", UiRect::Fill(), [&](Image& i) { i.sprite = &seeThrough; }, false},
        {"an opaque picture turned", UiRect::Fill(-400), [&](Image& i) {
             i.sprite = &solid;
             // Grown by 400 on each side, the picture would still reach past every corner of the
             // screen after 10 degrees, yet a turned cover is expected not to hide anything.
             i.transform().SetLocalRotation(10);
         }, false},
    };
    // A new world for each row, so neither a tweak nor a recorded call carries over to the next.
    for (const Case& c : cases) {
        UiTestWorld t;
        t.device->opaqueSprites = {"solid"};
        int worldDrawn = 0;
        // Stands in for the world's drawing: the count shows whether the pass ran at all.
        t.pipeline->AddPass(RenderPassOrder::World, [&](RenderDevice&) { ++worldDrawn; });
        ui::CreatePanel(*t.canvas, "Below", UiRect::Centered({400, 300}), Color{1, 0, 0, 1});
        Image* cover = ui::CreatePanel(*t.canvas, "Cover", c.rect, Color::White())->GetComponent<Image>();
        c.tweak(*cover);
        ui::CreateText(*t.canvas, "Above", "hi", 40, UiRect::Centered({200, 100}));
        t.pipeline->DrawFrame();
        // Matches the colour as well as the kind, because a cover without a sprite can be recorded
        // as a "rect" too; only the panel below is red.
        const auto drawn = [&](const char* kind, Color color) {
            return std::count_if(t.device->calls.begin(), t.device->calls.end(),
                                 [&](const auto& call) { return call.kind == kind && call.color == color; });
        };
        EXPECT_EQ(worldDrawn, c.hides ? 0 : 1) << c.what;
        EXPECT_EQ(drawn("rect", Color{1, 0, 0, 1}), c.hides ? 0 : 1) << c.what << ": the panel below";
        EXPECT_EQ(t.device->calls.back().kind, "text") << c.what << ": what is above is always drawn";
    }
}

TEST(Text, WrapsAlignsCachesAndFindsLinks) {
    UiTestWorld t;
    // Only the visible 18 glyphs count towards the width, not the link markup: 18 * 10 = 180 of
    // the 200 available.
    Text* text = ui::CreateText(*t.canvas, "Terms", "read the <link=\"terms\">terms</link> now", 20,
                                UiRect::Anchored({0, 1}, {0, 0}, {200, 100}), TextAnchor::UpperLeft);
    t.pipeline->DrawFrame();
    // 10 px a glyph: "read the " fits (90), "terms" goes on (140), " now" would pass 200? 180: fits.
    ASSERT_EQ(text->layout().lineCount, 1);
    text->SetText("aaaa bbbb cccc dddd eeee");
    t.pipeline->DrawFrame();
    EXPECT_EQ(text->layout().lineCount, 2); // "aaaa bbbb cccc dddd" is 190, "eeee" wraps
    // Both counts are taken after a draw, so what follows measures the later draws alone.
    const int rebuilds = text->rebuildCount();
    const int made = t.device->textsMade;
    t.pipeline->DrawFrame();
    EXPECT_EQ(text->rebuildCount(), rebuilds);
    EXPECT_EQ(t.device->textsMade, made); // nothing re-rasterised for an unchanged label
    text->color = Color{1, 0, 0, 1};
    t.pipeline->DrawFrame();
    // A new colour costs exactly one rebuild, even though the string is the same.
    EXPECT_EQ(text->rebuildCount(), rebuilds + 1);

    text->SetText("read the <link=\"terms\">terms</link> now");
    // Turned on so that the label itself can take the taps below.
    text->raycastTarget = true;
    std::vector<std::string> opened;
    text->gameObject().AddComponent<TextLinkHandler>()->onLinkClicked.AddListener(
        [&](const std::string& id) { opened.push_back(id); });
    // The rect starts at the screen's top left corner and a line is 20 px high, so y 10 runs
    // through the middle of the first line.
    t.Tap({110, 10}); // on "terms" (x 90..140)
    t.Tap({20, 10});  // on "read"
    EXPECT_EQ(opened, (std::vector<std::string>{"terms"}));
    EXPECT_EQ(*ui::VisibleTextOf(text->gameObject()), "read the terms now");
}

TEST(Text, BestFitShrinksUntilTheTextFits) {
    UiTestWorld t;
    Text* text = ui::CreateText(*t.canvas, "Title", "collezione piloti", 80, UiRect::Centered({340, 100}));
    text->bestFit = true;
    text->minSize = 10;
    text->maxSize = 80;
    // With wrapping on, the two words could go on separate lines and a larger size might fit.
    text->wrap = false;
    t.pipeline->DrawFrame();
    // 17 glyphs at half the size each must fit 340 px: at most 40 px.
    EXPECT_LE(text->layout().pixelSize, 40);
    // The lower bound leaves room for a search that stops a little under 40, but not for one that
    // shrinks much too far.
    EXPECT_GE(text->layout().pixelSize, 36);
}
