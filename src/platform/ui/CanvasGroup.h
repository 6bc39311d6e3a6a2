#pragma once
// Fades and locks a whole UI subtree: alpha multiplies into everything drawn below it,
// interactable false makes every control below not interactable, blocksRaycasts false lets
// taps pass through the subtree.
#include "platform/engine/Component.h"

namespace brivex {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group on the object or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject& object);
};

} // namespace brivex
