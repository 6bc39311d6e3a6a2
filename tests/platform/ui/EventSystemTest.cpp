#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UiQuery.h"

using namespace brivex;
using brivex::test::UiTestWorld;

namespace {

constexpr Vector2 kCentre{960, 540};

// A brake-style control: notes every pointer event it is sent.
struct PointerLog : Component, IPointerDownHandler, IPointerUpHandler, IPointerEnterHandler, IPointerExitHandler {
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData& d) override { events.push_back("down" + std::to_string(d.pointerId)); }
    void OnPointerUp(PointerEventData& d) override { events.push_back("up" + std::to_string(d.pointerId)); }
    void OnPointerEnter(PointerEventData& d) override { events.push_back("enter" + std::to_string(d.pointerId)); }
    void OnPointerExit(PointerEventData& d) override { events.push_back("exit" + std::to_string(d.pointerId)); }
};

} // namespace

TEST(EventSystem, TheTopmostTargetTakesTheTap) {
    UiTestWorld t;
    Button* below = ui::CreateButton(*t.canvas, "Below", nullptr, "", UiRect::Centered({200, 100}));
    Button* above = ui::CreateButton(*t.canvas, "Above", nullptr, "", UiRect::Centered({200, 100}, {50, 0}));
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    above->onClick.AddListener([&] { ++aboveClicks; });

    t.Tap(kCentre);          // both cover it: the later sibling is on top
    t.Tap({kCentre.x - 80, kCentre.y}); // only the lower one here
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(ui::RaycastTopmost(t.world, kCentre), &above->gameObject());
}

TEST(EventSystem, AnOverlayBlocksUntilOverrideSortingLiftsTheControl) {
    UiTestWorld t;
    Button* target = ui::CreateButton(*t.canvas, "PlayButton", nullptr, "", UiRect::Centered({200, 100}));
    int clicks = 0;
    target->onClick.AddListener([&] { ++clicks; });
    GameObject* overlay = ui::CreateCanvas(t.world, "Overlay", 100);
    ui::CreatePanel(*overlay, "Dim", UiRect::Fill(), Color{0, 0, 0, 0.5f});

    t.Tap(kCentre);
    EXPECT_EQ(clicks, 0);

    auto* lift = target->gameObject().AddComponent<Canvas>();
    lift->overrideSorting = true;
    lift->sortingOrder = 101;
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    lift->sortingOrder = 99; // still under the overlay
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, InactiveNonRaycastAndBlockedGroupsAreIgnored) {
    UiTestWorld t;
    Button* target = ui::CreateButton(*t.canvas, "Target", nullptr, "", UiRect::Centered({200, 100}));
    int clicks = 0;
    target->onClick.AddListener([&] { ++clicks; });
    GameObject* cover = ui::CreatePanel(*t.canvas, "Cover", UiRect::Fill(), Color{0, 0, 0, 0});

    t.Tap(kCentre); // an invisible panel still takes taps
    EXPECT_EQ(clicks, 0);
    cover->GetComponent<Graphic>()->raycastTarget = false;
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    cover->GetComponent<Graphic>()->raycastTarget = true;
    cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 2);
    cover->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    cover->SetActive(false);
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 3);
}

TEST(EventSystem, AHeldButtonSeesExitWhileAnotherFingerTaps) {
    UiTestWorld t;
    GameObject* brake = ui::CreatePanel(*t.canvas, "Brake", UiRect::Centered({200, 200}, {-600, 0}), Color::White());
    auto* log = brake->AddComponent<PointerLog>();
    Button* lane = ui::CreateButton(*t.canvas, "Up", nullptr, "", UiRect::Centered({200, 200}, {600, 0}));
    int laneClicks = 0;
    lane->onClick.AddListener([&] { ++laneClicks; });
    const Vector2 brakeAt{360, 540}, laneAt{1560, 540};

    t.Pointer(1, PointerPhase::Down, brakeAt);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter1", "down1"}));

    t.Tap(laneAt, 2); // a second finger taps the lane button while the first holds the brake
    EXPECT_EQ(laneClicks, 1);
    EXPECT_EQ(log->events.size(), 2u);

    t.Pointer(1, PointerPhase::Move, {360, 200}); // slides off the brake
    EXPECT_EQ(log->events.back(), "exit1");
    t.Pointer(1, PointerPhase::Up, laneAt); // lifted over the lane button
    EXPECT_EQ(log->events.back(), "up1");   // the up goes where the finger went down
    EXPECT_EQ(laneClicks, 1);               // and the lane button was not clicked by it
}

TEST(EventSystem, AClickNeedsDownAndUpOnTheSameInteractableButton) {
    UiTestWorld t;
    Button* a = ui::CreateButton(*t.canvas, "A", nullptr, "label", UiRect::Centered({200, 100}, {-300, 0}));
    Button* b = ui::CreateButton(*t.canvas, "B", nullptr, "", UiRect::Centered({200, 100}, {300, 0}));
    int aClicks = 0, bClicks = 0;
    a->onClick.AddListener([&] { ++aClicks; });
    b->onClick.AddListener([&] { ++bClicks; });
    const Vector2 atA{660, 540}, atB{1260, 540};

    t.Pointer(1, PointerPhase::Down, atA);
    EXPECT_TRUE(a->isPressed());
    t.Pointer(1, PointerPhase::Move, atB);
    EXPECT_FALSE(a->isPressed()); // the finger left it: no pressed look
    t.Pointer(1, PointerPhase::Up, atB);
    EXPECT_EQ(aClicks + bClicks, 0);

    t.Tap(atA); // on the label: the tap reaches the button below it
    EXPECT_EQ(aClicks, 1);

    a->SetInteractable(false);
    t.Tap(atA);
    EXPECT_EQ(aClicks, 1);
    a->SetInteractable(true);
    a->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    t.Tap(atA);
    EXPECT_EQ(aClicks, 1);
}
