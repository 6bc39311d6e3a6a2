#pragma once
// Fades and locks a whole UI subtree: alpha multiplies into everything drawn below it,
// interactable false makes every control below not interactable, blocksRaycasts false lets
// taps pass through the subtree.
#include "platform/engine/Component.h"

namespace brivex {

class GameObject;

class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    ~CanvasGroup() override;

    float alpha = 1;
    bool blocksRaycasts = true;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);

    // False when an enabled group on the object or an ancestor is not interactable. Buttons ask
    // every frame, so while no group in the object's world is locked the answer needs no walk up
    // the tree.
    static bool AllowsInteraction(const GameObject& object);

private:
    bool interactable_ = true;
};

} // namespace brivex
