#pragma once
// The panels open on a scene, in the order they were opened: a section, an overlay or a popup is
// pushed with its own back action (what its back or close button does). The Back key (Escape on a
// keyboard, the phone's back key) runs the top panel's action, which closes the panel and takes it
// off the stack; a panel pushed without an action swallows Back (panels that have no way back).
// With nothing open, Back runs the scene's root action, if it has one (the race pauses; the home
// screen has none). The stack lives on the scene's "MainCanvas" and goes with its scene; a panel
// destroyed while on the stack simply drops out of it.
//
// Panels one at a time: a panel that passes over the screen (the pause, the continue offer, a
// reward) is pushed as Passing. A panel shown in turn (the level-up) waits, hidden, while a passing
// panel is open and shows when the last one has closed; panels waiting their turn show one after
// the other, in the order they came, each passing in its turn.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace brivex {

class World;

class PanelStack : public Component {
public:
    using BackAction = std::function<void()>;
    enum class Kind { Screen, Passing };

    // The stack of the scene's "MainCanvas", or nullptr.
    static PanelStack* Of(World& world);

    // Puts an open panel on top; a panel already on the stack moves to the top with the new action.
    void Push(GameObject* panel, BackAction back = nullptr, Kind kind = Kind::Screen);
    // Shows the panel now if no passing panel is open, else hides it until its turn; either way it
    // is on the stack as a passing panel while it shows.
    void ShowInTurn(GameObject* panel, BackAction back = nullptr);
    // A passing panel is open and shown (panels shown in turn wait for it).
    bool HasPassingPanel() const;
    // The passing panels open and shown, bottom first.
    std::vector<GameObject*> PassingPanels() const;
    bool IsWaiting(const GameObject* panel) const;
    // Takes the top panel off (without running its action); false when nothing is open.
    bool Pop();
    // Takes a panel off wherever it is (it closed through its own button).
    void Remove(GameObject* panel);
    // The topmost panel still alive, or nullptr.
    GameObject* Top() const;
    bool IsOpen(const GameObject* panel) const;
    // Open and shown on screen (active with all its parents).
    bool IsVisible(const GameObject* panel) const;
    // The open panels, bottom first.
    std::vector<GameObject*> OpenPanels() const;
    bool empty() const { return Top() == nullptr; }

    // What Back does with nothing open.
    void SetRootBackAction(BackAction action) { rootBack_ = std::move(action); }
    // Runs the top panel's back action (or the root action when nothing is open). True when a
    // panel took it.
    bool Back();
    // A scene change is under way (the fade into a race, the loading): Back does nothing from
    // now until the scene goes, and the stack with it.
    void HoldBackForSceneChange() { backHeld_ = true; }
    bool backHeld() const { return backHeld_; }

    void Update() override;

private:
    struct Entry {
        Ref<GameObject> panel;
        BackAction back;
        Kind kind = Kind::Screen;
    };
    // Drops the panels that have been destroyed.
    void Prune();
    // Shows the first panel waiting its turn, when it has come.
    void ShowNextInTurn();

    std::vector<Entry> entries_;
    std::vector<Entry> waiting_; // panels shown in turn, hidden until theirs comes
    BackAction rootBack_;
    bool backHeld_ = false;
};

} // namespace brivex
