/*
 * Runs a template's stored builder to make its object; a missing builder or a null result is
 * logged and reaches the caller as nullptr, so callers must check for it.
 */
#include "platform/assets/ObjectTemplate.h"

#include "platform/Log.h"
#include "platform/engine/World.h"

namespace brivex {

GameObject* ObjectTemplate::Instantiate(World& world, Transform* parent) const {
    if (!builder) {
        Log::Error("template " + address + " has no builder");
        return nullptr;
    }
    GameObject* object = builder(world, parent);
    if (!object) Log::Error("template " + address + " built nothing");
    return object;
}

GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    return objectTemplate.Instantiate(World::Current(), parent);
}

} // namespace brivex
