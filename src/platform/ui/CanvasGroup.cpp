/*
 * Answers whether a control is locked by walking up its ancestors, and keeps a per-world count of
 * locked groups so the walk can be skipped at zero.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace brivex {
namespace {
// Groups alive in a world that are not interactable: most of the time none.
struct LockedGroups {
    int count = 0;
};
} // namespace

CanvasGroup::~CanvasGroup() {
    // A group destroyed while locked must leave the count, or it would never return to zero.
    if (interactable_) return;
    if (auto* locked = world().FindShared<LockedGroups>()) --locked->count;
}

void CanvasGroup::SetInteractable(bool value) {
    // Locking twice must count once, since unlocking subtracts only one.
    if (value == interactable_) return;
    interactable_ = value;
    world().Shared<LockedGroups>().count += value ? -1 : 1;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    const LockedGroups* locked = object.world().FindShared<LockedGroups>();
    if (!locked || locked->count == 0) return true;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group that is not interactable stays in the count but locks nothing.
            if (g->enabled() && !g->interactable_) return false;
        }
    }
    return true;
}

} // namespace brivex
