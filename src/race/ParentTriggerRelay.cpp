/*
 * Forwards trigger contacts one level up, from a child's collider to the enabled components of its
 * direct parent, after a filter on the other collider's layer.
 */
#include "race/ParentTriggerRelay.h"

#include "platform/engine/GameObject.h"
#include <vector>

#include "platform/engine/Physics2D.h"

namespace brivex {

bool ParentTriggerRelay::Listens(const Collider2D& other) const {
    const int layer = other.gameObject().layer();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined; layer 9, for example, tests bit value 512.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

void ParentTriggerRelay::OnTriggerEnter2D(Collider2D& other) {
    Transform* parent = transform().parent();
    if (!parent || !Listens(other)) return;
    GameObject& target = parent->gameObject();
    // Copy: a behaviour may add components (or destroy the item) while it handles the contact.
    std::vector<Component*> components;
    for (const auto& c : target.components()) components.push_back(c.get());
    for (Component* c : components) {
        // Checked before each call, since an earlier handler may have destroyed the parent.
        if (target.isDestroyed()) return;
        if (c->enabled()) c->OnTriggerEnter2D(other);
    }
}

void ParentTriggerRelay::OnTriggerExit2D(Collider2D& other) {
    Transform* parent = transform().parent();
    if (!parent || !Listens(other)) return;
    for (const auto& c : parent->gameObject().components()) {
        if (c->enabled()) c->OnTriggerExit2D(other);
    }
}

} // namespace brivex
