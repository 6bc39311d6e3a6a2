#pragma once
// The managers that live across scenes (game manager, music): the first instance claims the
// static `instance` and survives scene loads; a later copy, brought by the next scene that
// carries one, removes its object and stays out of the way.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace brivex {

class PersistentInstance {
public:
    // From the component's Awake. False for a later copy, which is already on its way out.
    template <typename T>
    static bool Claim(T*& instance, T& self) {
        if (instance && instance != &self) {
            self.world().Destroy(&self.gameObject());
            self.SetEnabled(false);
            return false;
        }
        instance = &self;
        self.world().DontDestroyOnLoad(&self.gameObject());
        return true;
    }
};

} // namespace brivex
