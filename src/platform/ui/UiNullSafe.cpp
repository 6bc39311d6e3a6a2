/*
 * Each helper checks for a missing object before touching it, and then does nothing or gives false
 * or nullptr.
 */
#include "platform/ui/UiNullSafe.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brivex::ui {

void Listen(const Ref<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool IsShown(const GameObject* object) { return object && object->activeInHierarchy(); }

GameObject* Child(GameObject* parent, int index) {
    // The range is checked before GetChild is reached: with two children, an index of 2 or -1
    // gives nullptr.
    if (!parent || index < 0 || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

Text* FirstText(GameObject* object) { return object ? object->GetComponentInChildren<Text>(true) : nullptr; }

} // namespace brivex::ui
