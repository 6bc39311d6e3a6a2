/*
 * Works out whether an object is really active and tells the world when that changes. SetActive, a
 * change of parent and the attaching of a component all lead to the world's ActivateComponent or
 * DeactivateComponent.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

namespace brivex {

GameObject::GameObject(World& world, std::string name)
    : world_(world), id_(world.objects().Acquire()), name_(std::move(name)), transform_(*this) {}

const ObjectRegistry* GameObject::registry() const { return &world_.objects(); }

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyRequested_) return;
    // The state is compared before and after because the flag alone may change nothing: under an
    // inactive parent it is stored and no component hears of it.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    const bool now = activeInHierarchy();
    if (wasActiveInHierarchy != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Components first, then the children that follow this object's state.
    const size_t count = components_.size();
    // The count is taken beforehand and components are reached by index, because a hook may attach
    // more and make the vector move. Attach activates those itself if the object is active.
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i].get();
        if (nowActive) {
            world_.ActivateComponent(c);
        } else {
            world_.DeactivateComponent(c);
        }
    }
    // The loop runs over a copy, so it stays valid if a hook changes the list of children.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) {
        // A child switched off by its own flag was inactive before and stays so, and its whole
        // subtree is skipped.
        if (child->gameObject().activeSelf_) child->gameObject().PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and id are set before the world sees the component, so its hooks can already use them.
    raw->owner_ = this;
    raw->id_ = world_.objects().Acquire();
    components_.push_back(std::move(component));
    world_.RegisterComponent(raw);
    if (activeInHierarchy()) world_.ActivateComponent(raw);
}

GameObject* GameObject::Find(const std::string& name) { return World::Current().Find(name); }

} // namespace brivex
