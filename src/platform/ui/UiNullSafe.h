#pragma once
// The null-tolerant helpers controllers use on the parts a builder wired: any part may be missing
// (a test scene, a template without it), and then the call does nothing or gives nullptr. Child
// indices outside the children, negative ones included, give nullptr too. Plain pointers and safe
// references alike.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class Text;

namespace ui {

// Writes a label's text (a Text, a race label, anything with SetText).
template <typename Label>
void SetText(Label* label, const std::string& value) {
    if (label) label->SetText(value);
}
template <typename Label>
void SetText(const Ref<Label>& label, const std::string& value) {
    SetText(label.Get(), value);
}

// Adds a click listener to a wired button.
void Listen(const Ref<Button>& button, std::function<void()> action);
// The same, held by its owner (a member function or a callable taking the owner first): it goes
// when the owner goes.
template <typename Owner, typename F, typename B = Button>
void Listen(const Ref<B>& button, Owner* owner, F f) {
    if (B* b = button.Get()) b->onClick.AddListener(owner, std::move(f));
}

void SetActive(GameObject* object, bool active);
inline void SetActive(const Ref<GameObject>& object, bool active) { SetActive(object.Get(), active); }
// Shows or hides the object a component sits on.
template <typename T>
void SetShown(const Ref<T>& part, bool shown) {
    if (T* target = part.Get()) target->gameObject().SetActive(shown);
}

// The object a component sits on, or nullptr.
template <typename T>
GameObject* ObjectOf(const Ref<T>& part) {
    T* target = part.Get();
    return target ? &target->gameObject() : nullptr;
}

// Active with all its parents.
bool IsShown(const GameObject* object);
inline bool IsShown(const Ref<GameObject>& object) { return IsShown(object.Get()); }

// The index-th child, or nullptr.
GameObject* Child(GameObject* parent, int index);
inline GameObject* Child(GameObject& parent, int index) { return Child(&parent, index); }

template <typename T>
T* ComponentOf(GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}
template <typename T>
T* ComponentOfChild(GameObject* parent, int index) {
    return ComponentOf<T>(Child(parent, index));
}

// The first label on the object or below it, shown or hidden.
Text* FirstText(GameObject* object);

} // namespace ui
} // namespace brivex
