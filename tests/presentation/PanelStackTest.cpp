// The scene's panel stack: what is open, in what order, and what the Back key does with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiTestWorld.h"
#include "presentation/PanelStack.h"

using namespace brivex;
using brivex::test::UiTestWorld;

namespace {

// Gives each test a fresh canvas carrying the stack, and a log of the back actions that ran. The
// order of the fields matters: stack is initialised from t.canvas, so t must come first.
class PanelStackTest : public ::testing::Test {
protected:
    UiTestWorld t;
    PanelStack* stack = t.canvas->AddComponent<PanelStack>();
    std::vector<std::string> backs;

    // A shown panel whose back action records itself and closes it.
    GameObject* Open(const std::string& name) {
        GameObject* panel = t.world.CreateObject(name, &t.canvas->transform());
        // The stack runs this action on Back but does not close the panel for it, so the action
        // hides the panel and calls Remove itself. The name is captured by value because the
        // action outlives this call.
        stack->Push(panel, [this, panel, name] {
            backs.push_back(name);
            panel->SetActive(false);
            stack->Remove(panel);
        });
        return panel;
    }
    // Down and up go into separate frames, so two calls in a row make two distinct presses. The
    // second frame also lets an object destroyed by the action disappear before the test looks.
    void PressBack() {
        t.input->QueueKeyDown("Escape");
        t.Frame();
        t.input->QueueKeyUp("Escape");
        t.Frame();
    }
};

// One press closes one panel: the popup's action runs and the section beneath stays open and
// active until the next press.
TEST_F(PanelStackTest, BackClosesTheTopPanelThroughItsOwnAction) {
    EXPECT_EQ(PanelStack::Of(t.world), stack);
    GameObject* section = Open("Section");
    GameObject* popup = Open("Popup");
    EXPECT_EQ(stack->Top(), popup);
    EXPECT_EQ(stack->OpenPanels(), (std::vector<GameObject*>{section, popup}));
    PressBack();
    EXPECT_EQ(backs, (std::vector<std::string>{"Popup"}));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(section->activeSelf());
    EXPECT_EQ(stack->Top(), section);
    PressBack();
    PressBack(); // nothing open and no root action: nothing happens
    EXPECT_EQ(backs, (std::vector<std::string>{"Popup", "Section"}));
    EXPECT_TRUE(stack->empty());
}

// Runs one sequence of operations on a single stack and compares the whole order after each. Every
// step starts from the result of the one before, so steps cannot be moved or dropped without
// changing the lists that follow.
TEST_F(PanelStackTest, PushPopRemoveAndVisibility) {
    struct Step {
        const char* what;
        std::vector<std::string> open; // bottom first, after the step
    };
    GameObject* a = t.world.CreateObject("A", &t.canvas->transform());
    GameObject* b = t.world.CreateObject("B", &t.canvas->transform());
    GameObject* c = t.world.CreateObject("C", &t.canvas->transform());
    auto names = [&] {
        std::vector<std::string> out;
        for (GameObject* p : stack->OpenPanels()) out.push_back(p->name());
        return out;
    };
    // Pushing an open panel moves it to the top instead of adding it twice. Removing a closed
    // panel and pushing null leave the order alone, and Pop reports false when the stack is empty.
    const std::vector<std::pair<std::function<void()>, Step>> steps = {
        {[&] { stack->Push(a); }, {"push A", {"A"}}},
        {[&] { stack->Push(b); }, {"push B", {"A", "B"}}},
        {[&] { stack->Push(c); }, {"push C", {"A", "B", "C"}}},
        {[&] { stack->Push(a); }, {"push A again: to the top", {"B", "C", "A"}}},
        {[&] { stack->Remove(c); }, {"remove C from the middle", {"B", "A"}}},
        {[&] { stack->Remove(c); }, {"remove C again", {"B", "A"}}},
        {[&] { stack->Push(nullptr); }, {"push nothing", {"B", "A"}}},
        {[&] { EXPECT_TRUE(stack->Pop()); }, {"pop", {"B"}}},
        {[&] { EXPECT_TRUE(stack->Pop()); }, {"pop", {}}},
        {[&] { EXPECT_FALSE(stack->Pop()); }, {"pop on empty", {}}},
    };
    for (const auto& [act, step] : steps) {
        SCOPED_TRACE(step.what);
        act();
        EXPECT_EQ(names(), step.open);
    }
    // The table leaves the stack empty. IsVisible needs both conditions: b is open but inactive, a
    // is active but not open, and neither counts.
    stack->Push(b);
    b->SetActive(false);
    EXPECT_TRUE(stack->IsOpen(b));
    EXPECT_FALSE(stack->IsVisible(b));
    EXPECT_FALSE(stack->IsVisible(a)); // shown but not open
}

TEST_F(PanelStackTest, APanelWithoutActionSwallowsBackAndTheRootActsWhenNothingIsOpen) {
    int roots = 0;
    // The root action runs when no panel is open, so the first press raises the count to 1.
    stack->SetRootBackAction([&] { ++roots; });
    PressBack();
    EXPECT_EQ(roots, 1);
    GameObject* end = t.world.CreateObject("EndGamePanel", &t.canvas->transform());
    // Pushed without an action, the panel still takes the key: Back returns true, the panel stays
    // on top and the root action is not reached, so the count stays at 1.
    stack->Push(end);
    PressBack();
    EXPECT_EQ(roots, 1);
    EXPECT_TRUE(stack->Back());
    EXPECT_EQ(stack->Top(), end);
}

TEST_F(PanelStackTest, APanelDestroyedWhileOpenDropsOutWithoutHarm) {
    GameObject* section = Open("Section");
    GameObject* popup = Open("Popup");
    // Destroyed directly, without Remove, so the stack has to notice the loss by itself. The frame
    // that follows completes the destruction.
    t.world.Destroy(popup);
    t.Frame();
    // Objects made after it may reuse its memory; the stack must not take them for it.
    for (int i = 0; i < 8; ++i) t.world.CreateObject("Bystander" + std::to_string(i), &t.canvas->transform());
    EXPECT_EQ(stack->Top(), section);
    EXPECT_EQ(stack->OpenPanels(), (std::vector<GameObject*>{section}));
    PressBack();
    EXPECT_EQ(backs, (std::vector<std::string>{"Section"}));
    // The bystanders must also outlive the Back press, which should have touched the section
    // alone.
    for (int i = 0; i < 8; ++i) EXPECT_NE(t.world.Find("Bystander" + std::to_string(i)), nullptr);
}

TEST_F(PanelStackTest, PanelsShownInTurnWaitForEveryPassingPanelAndComeOneAtATime) {
    // Open pushes with the default kind, which does not hold back panels waiting for their turn.
    GameObject* end = Open("EndPanel"); // a screen: nothing waits for it
    auto inTurn = [this](const std::string& name) {
        GameObject* panel = t.world.CreateObject(name, &t.canvas->transform());
        // This action destroys the panel and never calls Remove, so the stack must both drop the
        // dead panel and pass the turn on.
        stack->ShowInTurn(panel, [this, panel, name] {
            backs.push_back(name);
            t.world.Destroy(panel);
        });
        return panel;
    };
    GameObject* first = inTurn("LevelUp1");
    EXPECT_TRUE(first->activeSelf()); // nothing passing: shown at once
    EXPECT_EQ(stack->Top(), first);
    // Waiting panels are kept inactive until their turn; IsWaiting tells them from closed ones.
    GameObject* second = inTurn("LevelUp2");
    GameObject* third = inTurn("LevelUp3");
    t.Frame();
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(third->activeSelf());
    EXPECT_TRUE(stack->IsWaiting(second));
    PressBack(); // the first goes; the second takes its turn
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(third->activeSelf());
    // The third is destroyed while still queued. When the second closes there is no one left to
    // show, so the end panel is on top again and the log holds two names.
    t.world.Destroy(third); // gone before its turn: skipped
    PressBack();
    t.Frame();
    EXPECT_EQ(backs, (std::vector<std::string>{"LevelUp1", "LevelUp2"}));
    EXPECT_EQ(stack->Top(), end);
    EXPECT_TRUE(end->activeSelf());
}

TEST_F(PanelStackTest, APassingPanelHoldsTheNextTurnOnlyWhileItShows) {
    GameObject* bonus = t.world.CreateObject("Bonus", &t.canvas->transform());
    // Kind::Passing is what makes this panel hold the turn, unlike the default used by Open.
    stack->Push(bonus, [this, bonus] {
        bonus->SetActive(false);
        stack->Remove(bonus);
    }, PanelStack::Kind::Passing);
    GameObject* levelUp = t.world.CreateObject("LevelUp", &t.canvas->transform());
    stack->ShowInTurn(levelUp);
    // Half a second of frames shows that the wait ends with the bonus panel and not after some
    // delay.
    for (int i = 0; i < 30; ++i) t.Frame();
    EXPECT_FALSE(levelUp->activeSelf());
    EXPECT_TRUE(stack->HasPassingPanel());
    // The bonus is never removed from the stack here; going inactive is enough to free the turn on
    // the next frame.
    bonus->SetActive(false); // hidden without its close: it holds nothing any more
    t.Frame();
    EXPECT_TRUE(levelUp->activeSelf());
    EXPECT_EQ(stack->Top(), levelUp);
    EXPECT_TRUE(stack->HasPassingPanel()); // the level-up passes in its turn
}

} // namespace
