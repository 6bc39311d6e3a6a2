#pragma once
// Sits next to a collider on a child of an item or track element and passes its contacts to the
// behaviours of the parent, for the layers it listens to (the vehicle, for an item; the trash
// collector sweeps the collider's own object and needs no relay).
#include "platform/engine/Component.h"

namespace brivex {

class ParentTriggerRelay : public Component {
public:
    unsigned int layerMask = ~0u; // bit n: contacts with layer n are passed on

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    bool Listens(const Collider2D& other) const;
};

} // namespace brivex
