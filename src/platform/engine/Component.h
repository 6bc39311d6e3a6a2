#pragma once
// A behaviour attached to a game object. The world calls the hooks in this order: Awake (when
// the object is first active), OnEnable, Start (before its first update), then every frame
// FixedUpdate (per physics step) and Update; OnDisable and OnDestroy on the way out.
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Routine.h"

namespace brivex {

class GameObject;
class Transform;
class Collider2D;
class World;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    // Its id in its world's registry (see Ref); null registry before it is attached.
    ObjectId objectId() const { return id_; }
    const ObjectRegistry* registry() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it then belongs to this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    ObjectId id_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
};

} // namespace brivex
