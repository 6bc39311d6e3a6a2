/*
 * Links a component to its owner and, through it, to the world, which does the actual activating
 * and routine running. Apart from registry(), whatever here reaches for the owner relies on
 * GameObject::Attach having set it.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace brivex {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const ObjectRegistry* Component::registry() const { return owner_ ? &owner_->world().objects() : nullptr; }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes. The world hears of the component when the
    // object next becomes active.
    if (!owner_->activeInHierarchy()) return;
    if (enabled) {
        owner_->world().ActivateComponent(this);
    } else {
        owner_->world().DeactivateComponent(this, false);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The refused routine never starts, and the caller gets an empty handle.
    if (destroyed_ || !owner_->activeInHierarchy()) return {};
    return owner_->world().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = {};
}

void Component::StopAllRoutines() { owner_->world().StopRoutinesOf(this); }

} // namespace brivex
