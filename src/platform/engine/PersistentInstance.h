#pragma once
// The managers that live across scenes (game manager, music): the first instance claims the
// world's single place and survives scene loads; a later copy, brought by the next scene that
// carries one, removes its object and stays out of the way.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/World.h"

namespace brivex {

class PersistentInstance {
public:
    // From the component's Awake. False for a later copy, which is already on its way out.
    template <typename T>
    static bool Claim(T& self) {
        T* current = SingleInstance<T>::Get();
        if (current && current != &self) {
            self.world().Destroy(&self.gameObject());
            self.SetEnabled(false);
            return false;
        }
        SingleInstance<T>::Set(self);
        self.world().DontDestroyOnLoad(&self.gameObject());
        return true;
    }
};

} // namespace brivex
