#pragma once
// A list of listeners called in the order they were added (a button's click, a slider's change).
// Invoking works on a copy, so a listener may add or remove listeners, or destroy the control.
// A component listens with AddListener(this, &Class::Method): the listener holds its owner by a
// Ref and is dropped once the owner is gone.
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace brivex {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener), {}, false});
        return lastId_;
    }
    // Calls f on owner (a member function, or a callable taking the owner first) while the owner
    // lives; the listener goes with it.
    template <typename Owner, typename F>
    int AddListener(Owner* owner, F f) {
        const int id = AddListener(Listener(WhileAlive(owner, std::move(f))));
        listeners_.back().owner = Ref<Component>(static_cast<Component*>(owner));
        listeners_.back().owned = true;
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        std::erase_if(listeners_, [](const Entry& e) { return e.owned && !e.owner; });
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.fn) e.fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
        Ref<Component> owner; // set for a listener added with its owner
        bool owned = false;
    };
    mutable std::vector<Entry> listeners_; // a listener whose owner went is dropped on the next call
    int lastId_ = 0;
};

} // namespace brivex
