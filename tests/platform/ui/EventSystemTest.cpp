/*
 * Plays finger input into a whole UI world and checks which control hears of it, from plain taps
 * to holds, drags and objects destroyed under a finger. Input goes through UiTestWorld: Pointer()
 * queues one event and steps a frame, while Tap() queues the down and the up for the same frame.
 * Listeners count clicks in locals, and two small components record the raw events that a click
 * counter would not show. Positions are screen pixels on the default 1920 x 1080 screen, so a
 * control offset by -300 from the middle is pressed at x 660.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiQuery.h"

using namespace brivex;
using brivex::test::UiTestWorld;

namespace {

// Middle of the default 1920 x 1080 screen, where a Centered rect without an offset lies.
constexpr Vector2 kCentre{960, 540};

// A brake-style control built the way the game's press-and-hold buttons are: the button's own
// behaviour first, then its extra events (here, a log).
struct HoldButton : Button {
    // One entry per event in order of arrival, the event's name followed by the pointer id, such
    // as "down1".
    std::vector<std::string> events;
    void Note(const char* what, const PointerEventData& d) { events.push_back(what + std::to_string(d.pointerId)); }
    void OnPointerDown(PointerEventData& d) override {
        // The base call comes first in each override and has to stay: the tests ask a HoldButton
        // for isPressed() as well as for its log.
        Button::OnPointerDown(d);
        Note("down", d);
    }
    void OnPointerUp(PointerEventData& d) override {
        Button::OnPointerUp(d);
        Note("up", d);
    }
    void OnPointerEnter(PointerEventData& d) override {
        Button::OnPointerEnter(d);
        Note("enter", d);
    }
    void OnPointerExit(PointerEventData& d) override {
        Button::OnPointerExit(d);
        Note("exit", d);
    }
};

// A swipe area: only the end of a drag matters.
struct SwipeArea : Component, IEndDragHandler {
    std::vector<Vector2> swipes;
    // Takes the whole way from press to lift; the moves in between leave no entry.
    void OnEndDrag(PointerEventData& d) override { swipes.push_back(d.position - d.pressPosition); }
};

} // namespace

TEST(EventSystem, TheTopmostTargetTakesTheTap) {
    UiTestWorld t;
    Button* below = ui::CreateButton(*t.canvas, "Below", nullptr, "", UiRect::Centered({200, 100}));
    // Above spans x 910..1110 and Below 860..1060, so 960 lies in both and 880 in Below alone.
    Button* above = ui::CreateButton(*t.canvas, "Above", nullptr, "", UiRect::Centered({200, 100}, {50, 0}));
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    above->onClick.AddListener([&] { ++aboveClicks; });

    t.Tap(kCentre);          // both cover it: the later sibling is on top
    t.Tap({kCentre.x - 80, kCentre.y}); // only the lower one here
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
    // Asks the same question without any input, so picking and tapping are held to one answer.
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

    // The button keeps its place in the hierarchy under MainCanvas, which has order 0. A Canvas of
    // its own gives it an order to compare with the overlay's 100: 101 wins, 99 loses.
    auto* lift = target->gameObject().AddComponent<Canvas>();
    lift->overrideSorting = true;
    lift->sortingOrder = 101;
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    lift->sortingOrder = 99; // still under the overlay
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

// Each way of letting taps through is tried alone on one cover. The click count runs on through
// the test, so every expected number is one more than the last.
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
    // Put back before the group is tried, or the next tap would get through for the old reason.
    cover->GetComponent<Graphic>()->raycastTarget = true;
    cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 2);
    // Restored for the same purpose: now only SetActive(false) can explain the third click.
    cover->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    cover->SetActive(false);
    t.Tap(kCentre);
    EXPECT_EQ(clicks, 3);
}

TEST(EventSystem, AHeldButtonSeesExitWhileAnotherFingerTaps) {
    UiTestWorld t;
    GameObject* brake = ui::CreatePanel(*t.canvas, "Brake", UiRect::Centered({200, 200}, {-600, 0}), Color::White());
    auto* log = brake->AddComponent<HoldButton>();
    Button* lane = ui::CreateButton(*t.canvas, "Up", nullptr, "", UiRect::Centered({200, 200}, {600, 0}));
    int laneClicks = 0;
    lane->onClick.AddListener([&] { ++laneClicks; });
    // 960 - 600 and 960 + 600. Each control is 200 square, so the brake covers x 260..460 and y
    // 440..640.
    const Vector2 brakeAt{360, 540}, laneAt{1560, 540};

    t.Pointer(1, PointerPhase::Down, brakeAt);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter1", "down1"}));
    EXPECT_TRUE(log->isPressed());

    t.Tap(laneAt, 2); // a second finger taps the lane button while the first holds the brake
    EXPECT_EQ(laneClicks, 1);
    // Still the two entries of finger 1: nothing finger 2 did reached the brake.
    EXPECT_EQ(log->events.size(), 2u);

    // y 200 is above the brake's top edge at 440, with the finger still down.
    t.Pointer(1, PointerPhase::Move, {360, 200}); // slides off the brake
    EXPECT_EQ(log->events.back(), "exit1");
    EXPECT_FALSE(log->isPressed());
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
    // Middles of the two buttons: 960 - 300 and 960 + 300.
    const Vector2 atA{660, 540}, atB{1260, 540};

    t.Pointer(1, PointerPhase::Down, atA);
    EXPECT_TRUE(a->isPressed());
    t.Pointer(1, PointerPhase::Move, atB);
    EXPECT_FALSE(a->isPressed()); // the finger left it: no pressed look
    t.Pointer(1, PointerPhase::Up, atB);
    // The sum covers both halves of the rule: A had only the down, B only the up.
    EXPECT_EQ(aClicks + bClicks, 0);

    t.Tap(atA); // on the label: the tap reaches the button below it
    EXPECT_EQ(aClicks, 1);

    a->SetInteractable(false);
    t.Tap(atA);
    EXPECT_EQ(aClicks, 1);
    // The button's own flag is on again, so the group added next is the one thing that can stop
    // the tap.
    a->SetInteractable(true);
    a->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    t.Tap(atA);
    EXPECT_EQ(aClicks, 1);
}

// Goes through the colour looks first, then switches the same button to swapping sprites.
TEST(EventSystem, PressedAndDisabledLooksTintTheImage) {
    UiTestWorld t;
    Button* b = ui::CreateButton(*t.canvas, "B", nullptr, "", UiRect::Centered({200, 100}));
    Image* image = b->targetGraphic.Get();
    t.Pointer(1, PointerPhase::Down, kCentre);
    EXPECT_EQ(image->tint(), b->pressedColor);
    t.Pointer(1, PointerPhase::Up, kCentre);
    EXPECT_EQ(image->tint(), b->normalColor);
    b->SetInteractable(false);
    // Read straight after the call with no frame stepped, so the tint has to change at once.
    EXPECT_EQ(image->tint(), b->disabledColor);

    Sprite up, pressed;
    // The colour checks left the button disabled, and it has to be usable again to show a pressed
    // look.
    b->SetInteractable(true);
    b->transition = Button::Transition::SpriteSwap;
    b->pressedSprite = &pressed;
    image->sprite = &up;
    t.Pointer(1, PointerPhase::Down, kCentre);
    // The pressed picture shows through activeSprite(), and after the lift the answer is the
    // image's own sprite again.
    EXPECT_EQ(image->activeSprite(), &pressed);
    t.Pointer(1, PointerPhase::Up, kCentre);
    EXPECT_EQ(image->activeSprite(), &up);
}

TEST(EventSystem, AButtonDestroyedWhileHeldIsForgotten) {
    UiTestWorld t;
    GameObject* panel = ui::CreatePanel(*t.canvas, "Panel", UiRect::Fill(), Color::White());
    Button* b = ui::CreateButton(*panel, "Close", nullptr, "x", UiRect::Centered({200, 100}));
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    t.Pointer(1, PointerPhase::Down, kCentre);
    // Destroys the parent while finger 1 is still down on the button, which goes with it. From
    // here on b must not be used.
    t.world.Destroy(panel);
    t.Frame();
    t.Pointer(1, PointerPhase::Move, {kCentre.x + 20, kCentre.y});
    t.Pointer(1, PointerPhase::Up, kCentre);
    EXPECT_EQ(clicks, 0);
    // The lift has to clear the pointer's entry even though its target no longer exists.
    EXPECT_EQ(t.world.Service<EventSystem>()->pressedPointerCount(), 0);
}

TEST(EventSystem, AnObjectAtTheAddressOfAHeldOneGetsNoneOfItsEvents) {
    UiTestWorld t;
    GameObject* held = ui::CreateRect(*t.canvas, "Held", UiRect::Centered({200, 100}));
    held->AddComponent<Image>();
    held->AddComponent<HoldButton>();
    // Kept only to compare with later addresses and never followed, since the object behind it is
    // about to go.
    const void* address = held;
    t.Pointer(1, PointerPhase::Down, kCentre);
    t.world.Destroy(held);
    t.Frame();
    // Made between frames, where nothing has looked at the held object since it went.
    HoldButton* newcomer = nullptr;
    // Objects that miss stay alive in the world, so each new one has to take a different block.
    // The search ends at the first hit or after 5000 tries.
    for (int i = 0; i < 5000 && !newcomer; ++i) {
        GameObject* o = t.world.CreateObject("Newcomer");
        if (static_cast<const void*>(o) == address) newcomer = o->AddComponent<HoldButton>();
    }
    // Without a reused address there is nothing to test, so the case is skipped instead of counted
    // as passed.
    if (!newcomer) GTEST_SKIP() << "freed memory is never handed back here (the address sanitizer holds it aside)";
    t.Pointer(1, PointerPhase::Up, kCentre);
    // An entry such as "up1" would mean the old press was matched to this object by its address
    // alone.
    EXPECT_EQ(newcomer->events, std::vector<std::string>{});
}

TEST(EventSystem, ADragEndsOnTheSwipeAreaWithItsVector) {
    UiTestWorld t;
    GameObject* area = ui::CreatePanel(*t.canvas, "SwipeArea", UiRect::Fill(), Color::Clear());
    auto* swipe = area->AddComponent<SwipeArea>();
    t.Pointer(1, PointerPhase::Down, {500, 700});
    t.Pointer(1, PointerPhase::Move, {505, 600});
    // Measured from the press: x 505 - 500 = 5, y 700 - 400 = 300. Measured from the last move, y
    // would be only 200.
    t.Pointer(1, PointerPhase::Up, {505, 400}); // up the screen
    ASSERT_EQ(swipe->swipes.size(), 1u);
    EXPECT_FLOAT_EQ(swipe->swipes[0].x, 5);
    EXPECT_FLOAT_EQ(swipe->swipes[0].y, 300); // y grows upwards in UI space
    t.Tap({500, 500}); // a tap is no drag
    EXPECT_EQ(swipe->swipes.size(), 1u);
}

TEST(EventSystem, ACanvasGroupLocksWhatIsBelowItThroughEveryChange) {
    UiTestWorld t;
    GameObject* panel = ui::CreatePanel(*t.canvas, "Panel", UiRect::Fill());
    GameObject* other = ui::CreatePanel(*t.canvas, "Other", UiRect::Fill());
    Button* b = ui::CreateButton(*panel, "B", nullptr, "", UiRect::Centered({200, 100}));
    auto* lock = panel->AddComponent<CanvasGroup>();
    auto* elsewhere = other->AddComponent<CanvasGroup>();
    // A change, and whether the button should be usable once it has been made.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool usable;
    };
    // The steps build on one another, so their order matters: a row changes one thing and the
    // state left by the rows before it decides the rest. Letting go of the group elsewhere, for
    // example, still leaves the button locked, because its own panel's group is.
    const Step steps[] = {
        {"nothing locked", [] {}, true},
        {"its panel locked", [&] { lock->SetInteractable(false); }, false},
        {"a group elsewhere locked and let go", [&] {
             elsewhere->SetInteractable(false);
             elsewhere->SetInteractable(true);
         }, false},
        {"the locking group disabled", [&] { lock->SetEnabled(false); }, true},
        {"enabled again", [&] { lock->SetEnabled(true); }, false},
        {"moved out from under it", [&] { b->transform().SetParent(&other->transform(), false); }, true},
        {"under a group that locks now", [&] { elsewhere->SetInteractable(false); }, false},
        {"and lets go", [&] { elsewhere->SetInteractable(true); }, true},
        {"back under the first lock", [&] { b->transform().SetParent(&panel->transform(), false); }, false},
        {"a locked panel elsewhere destroyed", [&] {
             GameObject* gone = ui::CreatePanel(*t.canvas, "Gone", UiRect::Fill());
             gone->AddComponent<CanvasGroup>()->SetInteractable(false);
             t.world.Destroy(gone);
         }, false},
        {"unlocked", [&] { lock->SetInteractable(true); }, true},
    };
    for (const Step& s : steps) {
        s.change();
        // The frame comes between the change and both checks, so the look has had a step in which
        // to follow.
        t.Frame();
        EXPECT_EQ(b->IsInteractable(), s.usable) << s.what;
        // Compares two truths, so it also fails when a usable button still wears the disabled
        // colour.
        EXPECT_EQ(b->targetGraphic->tint() == b->disabledColor, !s.usable) << s.what << ": the look follows";
    }
}
