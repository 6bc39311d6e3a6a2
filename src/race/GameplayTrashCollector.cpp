#include "race/GameplayTrashCollector.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"

namespace brivex {

void GameplayTrashCollector::OnTriggerEnter2D(Collider2D& other) {
    // A collider on a root object has nothing above it to remove.
    if (Transform* owner = other.transform().parent()) world().Destroy(&owner->gameObject());
}

} // namespace brivex
