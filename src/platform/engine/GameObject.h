/*
 * Keeps an object's components and finds them by type, in the object itself, down through its
 * children or up through its parents. Lookups use dynamic_cast, so asking for a base class also
 * finds classes derived from it, and they pass over components marked destroyed that are still in
 * the list. The pointers they return do not own anything; the component list does.
 */
#pragma once
// A named object of the scene: a transform, an active flag, a layer and a list of components.
// Objects are created and owned by the world (World::CreateObject) and destroyed through
// World::Destroy at the end of a frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace brivex {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    // Its id in its world's registry (see Ref).
    ObjectId objectId() const { return id_; }
    const ObjectRegistry* registry() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    int sceneId() const { return sceneId_; }
    // Once this is true, SetActive does nothing.
    bool isDestroyed() const { return destroyRequested_; }

    // The constructor of T runs before the component has an owner, so it must not use
    // gameObject(), transform() or world(). On an active object the component has already been
    // handed to the world for activation when the pointer is returned.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // With several matches the one attached first wins; nullptr when there is none.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its children depth-first; inactive ones too when includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // The test is repeated for each child, so an inactive child cuts off its whole subtree.
        // Depth-first means that a match under the first child is found before one on the second
        // child itself.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Appends to the list without clearing it, so one list can collect from several trees. The
    // order is that of GetComponentInChildren.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children()) {
            child->gameObject().template GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    // The search starts with this object, not its parent, and takes no account of active flags, so
    // it can return a component on an inactive object.
    template <typename T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().template GetComponent<T>()) return c;
        }
        return nullptr;
    }

    // Unlike the lookups above, this list still includes components marked destroyed.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object of that name in the world.
    static GameObject* Find(const std::string& name);

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    // The caller has to read activeInHierarchy() before it changes the parent, since the old state
    // cannot be worked out afterwards.
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    // Meant for a real change of state: both callers compare old and new first, and this method
    // does not check again.
    void PropagateActivation(bool nowActive);

    World& world_;
    ObjectId id_;
    std::string name_;
    Transform transform_;
    // The object's own switch. A child whose flag is true is still inactive in the hierarchy while
    // its parent is off.
    bool activeSelf_ = true;
    int layer_ = 0;
    int sceneId_ = 0;
    bool destroyRequested_ = false;
    // Held by pointer so that a component keeps its address when the list grows; the world and
    // callers of AddComponent hold raw pointers to it.
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace brivex
