/*
 * Keeps two lists: entries_, the open panels with the newest last, and waiting_, hidden panels
 * queued for their turn. Each frame Update handles the Back key and then lets the first waiting
 * panel move from the queue to the stack. Panels are held by Ref, so one destroyed elsewhere reads
 * as empty and is skipped or erased.
 */
#include "presentation/PanelStack.h"

#include <algorithm>

#include "core/MainCanvas.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace brivex {

PanelStack* PanelStack::Of(World& world) {
    GameObject* canvas = MainCanvas::Of(world);
    return canvas ? canvas->GetComponent<PanelStack>() : nullptr;
}

void PanelStack::Push(GameObject* panel, BackAction back, Kind kind) {
    if (!panel) return;
    // Remove clears the panel from both lists, so it never has two entries, and pushing a waiting
    // panel takes it out of the queue.
    Remove(panel);
    entries_.push_back({panel, std::move(back), kind});
}

void PanelStack::ShowInTurn(GameObject* panel, BackAction back) {
    if (!panel) return;
    // A queue that is not empty also forces a wait, otherwise a newcomer could overtake panels
    // already in line.
    if (!HasPassingPanel() && waiting_.empty()) {
        panel->SetActive(true);
        Push(panel, std::move(back), Kind::Passing);
        return;
    }
    panel->SetActive(false);
    waiting_.push_back({panel, std::move(back), Kind::Passing});
}

bool PanelStack::HasPassingPanel() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        // A passing panel that is on the stack but inactive does not hold up the queue.
        return e.kind == Kind::Passing && e.panel && e.panel->activeInHierarchy();
    });
}

std::vector<GameObject*> PanelStack::PassingPanels() const {
    std::vector<GameObject*> shown;
    for (const Entry& e : entries_) {
        if (e.kind == Kind::Passing && e.panel && e.panel->activeInHierarchy()) shown.push_back(e.panel.Get());
    }
    return shown;
}

bool PanelStack::IsWaiting(const GameObject* panel) const {
    return panel && std::any_of(waiting_.begin(), waiting_.end(), [panel](const Entry& e) { return e.panel.Get() == panel; });
}

void PanelStack::ShowNextInTurn() {
    std::erase_if(waiting_, [](const Entry& e) { return !e.panel; });
    if (waiting_.empty() || HasPassingPanel()) return;
    // The entry is moved out and erased before Push, because Push calls Remove, which edits
    // waiting_ itself.
    Entry next = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    next.panel->SetActive(true);
    Push(next.panel.Get(), std::move(next.back), Kind::Passing);
}

bool PanelStack::Pop() {
    // Without pruning, the pop could take off a destroyed panel's entry and leave the live top
    // panel in place.
    Prune();
    if (entries_.empty()) return false;
    entries_.pop_back();
    return true;
}

void PanelStack::Remove(GameObject* panel) {
    if (!panel) return;
    const Ref<GameObject> target = panel;
    std::erase_if(entries_, [&](const Entry& e) { return e.panel == target || !e.panel; });
    std::erase_if(waiting_, [&](const Entry& e) { return e.panel == target || !e.panel; });
}

GameObject* PanelStack::Top() const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (GameObject* panel = it->panel.Get()) return panel;
    }
    return nullptr;
}

bool PanelStack::IsOpen(const GameObject* panel) const {
    if (!panel) return false;
    return std::any_of(entries_.begin(), entries_.end(), [panel](const Entry& e) { return e.panel.Get() == panel; });
}

bool PanelStack::IsVisible(const GameObject* panel) const { return IsOpen(panel) && panel->activeInHierarchy(); }

std::vector<GameObject*> PanelStack::OpenPanels() const {
    std::vector<GameObject*> open;
    for (const Entry& e : entries_) {
        if (GameObject* panel = e.panel.Get()) open.push_back(panel);
    }
    return open;
}

bool PanelStack::Back() {
    if (backHeld_) return true; // taken, and nothing done
    Prune();
    if (entries_.empty()) {
        // A copy: the action may replace the root action or leave the scene.
        if (BackAction root = rootBack_) root();
        return false;
    }
    // The action is copied because it usually takes its own panel off the stack, which would
    // destroy the stored function while it runs.
    if (BackAction back = entries_.back().back) back();
    return true;
}

void PanelStack::Update() {
    Input* input = world().Service<Input>();
    // Back comes before the queue, so one key press cannot also close a panel that first appears
    // in this same update.
    if (input && input->GetKeyDown("Escape")) Back();
    ShowNextInTurn();
}

void PanelStack::Prune() {
    std::erase_if(entries_, [](const Entry& e) { return !e.panel; });
}

} // namespace brivex
