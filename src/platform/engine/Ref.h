#pragma once
// A reference to a game object, its transform or a component that knows when its target is gone: the target's
// id (slot and generation) in its world's registry, checked on every use. Keep one of these in
// any field that holds an object across frames; raw pointers are for calls within one frame.
//
//   Ref<Text> _label = label;       // from a T* or a T&
//   if (Text* t = _label.Get()) t->SetText("...");
//   if (_label) _label->SetText("...");
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRegistry.h"

namespace brivex {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    Ref(T& target) { Bind(&target); }
    template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : target_(other.target_), registry_(other.registry_), serial_(other.serial_), id_(other.id_) {}

    // The target, or nullptr once it has been destroyed (or was never set).
    T* Get() const {
        if (!target_ || !ObjectRegistry::Exists(registry_, serial_) || !registry_->IsAlive(id_)) return nullptr;
        return target_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    // Who it was taken from, alive or not: two references to one target compare equal, and a
    // dead target never equals the object that reuses its memory.
    ObjectId id() const { return id_; }
    uint64_t worldSerial() const { return serial_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.serial_ == b.serial_ && a.id_ == b.id_; }
    friend auto operator<=>(const Ref& a, const Ref& b) {
        if (auto c = a.serial_ <=> b.serial_; c != 0) return c;
        return a.id_ <=> b.id_;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    void Bind(T* target) {
        if (!target) return;
        const ObjectRegistry* registry = nullptr;
        ObjectId id;
        if constexpr (std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>) {
            registry = target->registry();
            id = target->objectId();
        } else if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>) { // lives and dies with its object
            registry = target->gameObject().registry();
            id = target->gameObject().objectId();
        } else if (const auto* c = dynamic_cast<const Component*>(target)) { // an interface components implement
            registry = c->registry();
            id = c->objectId();
        }
        if (!registry || !registry->IsAlive(id)) return;
        target_ = target;
        registry_ = registry;
        serial_ = registry->serial();
        id_ = id;
    }

    T* target_ = nullptr;
    const ObjectRegistry* registry_ = nullptr;
    uint64_t serial_ = 0;
    ObjectId id_;
};

// References to each of the targets, in order.
template <typename T>
std::vector<Ref<T>> RefsTo(const std::vector<T*>& targets) {
    return std::vector<Ref<T>>(targets.begin(), targets.end());
}

// The targets still alive, in order.
template <typename T>
std::vector<T*> LiveTargets(const std::vector<Ref<T>>& refs) {
    std::vector<T*> out;
    for (const Ref<T>& r : refs) {
        if (T* t = r.Get()) out.push_back(t);
    }
    return out;
}

// A callback that runs only while its owner lives: the one way a listener holds the component it
// calls into (a button's click, a race event, a service's answer on a later frame). The owner is
// held by a Ref, so a callback that outlives it does nothing instead of touching freed memory.
// f is a member function or a callable taking the owner first:
//
//   capture->CaptureScreenshot(path, WhileAlive(this, &GameplayScreenshotShare::OnCaptured));
//   share->ShareToStory(path, WhileAlive(this, [](GameplayScreenshotShare& self, bool ok) { ... }));
template <typename Owner, typename F>
auto WhileAlive(Owner* owner, F f) {
    return [ref = Ref<Owner>(owner), f = std::move(f)](auto&&... args) {
        if (Owner* alive = ref.Get()) std::invoke(f, *alive, std::forward<decltype(args)>(args)...);
    };
}

} // namespace brivex

template <typename T>
struct std::hash<brivex::Ref<T>> {
    size_t operator()(const brivex::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((r.worldSerial() << 40) ^ (uint64_t(r.id().index) << 20) ^ r.id().generation);
    }
};
