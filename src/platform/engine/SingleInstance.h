#pragma once
// The one instance of a manager, held by the current world (so a fresh world starts with none)
// through a safe reference (so a destroyed instance reads as absent). The managers' static
// `Instance()` reads it; their Awake sets it.
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace brivex {

template <typename T>
class SingleInstance {
public:
    static T* Get() {
        if (!World::HasCurrent()) return nullptr;
        const Slot* slot = World::Current().FindShared<Slot>();
        return slot ? slot->ref.Get() : nullptr;
    }
    static void Set(T& self) { self.world().template Shared<Slot>().ref = Ref<T>(self); }
    // Only the instance itself lets go of the place.
    static void Clear(T& self) {
        Slot* slot = self.world().template FindShared<Slot>();
        if (slot && slot->ref.Get() == &self) slot->ref.Reset();
    }

private:
    struct Slot {
        Ref<T> ref;
    };
};

} // namespace brivex
