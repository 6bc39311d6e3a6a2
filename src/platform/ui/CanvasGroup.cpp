#include "platform/ui/CanvasGroup.h"

#include <atomic>

#include "platform/engine/GameObject.h"

namespace brivex {
namespace {
// Groups alive that are not interactable, in every world: most of the time none.
std::atomic<int> g_lockedGroups{0};
} // namespace

CanvasGroup::~CanvasGroup() {
    if (!interactable_) --g_lockedGroups;
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    g_lockedGroups += value ? -1 : 1;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    if (g_lockedGroups.load(std::memory_order_relaxed) == 0) return true;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (g->enabled() && !g->interactable_) return false;
        }
    }
    return true;
}

} // namespace brivex
