#pragma once
// Trigger areas: axis-aligned boxes on objects, 32 layers and a matrix of which layers meet.
// After every fixed step the world compares the overlapping pairs with those of the step before
// and sends OnTriggerEnter2D / OnTriggerExit2D to the components of both objects, once per contact.
#include <bitset>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace brivex {

class Collider2D : public Component {
public:
    Vector2 size{1, 1};
    Vector2 offset{0, 0};
    // World-space box (scale of the transform applied, rotation ignored).
    Rect WorldBounds() const;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    unsigned long long physicsId_ = 0; // registration order, so contact events come in a stable order
    bool registered_ = false;
};

// The common name for the box collider of a template.
using BoxCollider2D = Collider2D;

class Physics2D {
public:
    static constexpr int kLayerCount = 32;
    Physics2D();
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    void ResetLayerMatrix();

    // Called by the world after each fixed step.
    void Step();
    void Register(Collider2D* c);
    void Unregister(Collider2D* c); // ends its contacts with exit events
    size_t ContactCount() const { return contacts_.size(); }

private:
    using Key = std::pair<unsigned long long, unsigned long long>;
    using Pair = std::pair<Collider2D*, Collider2D*>;
    static void SendEnter(Collider2D* a, Collider2D* b);
    static void SendExit(Collider2D* a, Collider2D* b);
    bool Meets(const Collider2D* a, const Collider2D* b) const;
    std::bitset<kLayerCount * kLayerCount> ignore_;
    std::vector<Collider2D*> colliders_;
    std::map<Key, Pair> contacts_;
    unsigned long long nextId_ = 1;
};

} // namespace brivex
