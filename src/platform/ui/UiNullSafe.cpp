#include "platform/ui/UiNullSafe.h"

#include "platform/ui/Text.h"

namespace brivex::ui {

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool IsShown(const GameObject* object) { return object && object->activeInHierarchy(); }

GameObject* Child(GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

Text* FirstText(GameObject* object) { return object ? object->GetComponentInChildren<Text>(true) : nullptr; }

} // namespace brivex::ui
