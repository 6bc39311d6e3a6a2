#pragma once
// A tappable control: onClick runs when a pointer goes down and up on it while it is
// interactable. It looks pressed while a finger holds it (and is over it), and disabled when not
// interactable, by tinting its target image or by swapping its sprite. The pointer handlers are
// virtual so controls with extra events run the button's behaviour first and then their own.
#include <set>

#include "platform/render/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class Image;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    UiEvent<> onClick;
    Transition transition = Transition::ColorTint;
    Ref<Image> targetGraphic; // defaults to the Image on the same object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    // Looks pressed whatever the pointers do: what the button stands for is held another way (a key).
    bool lookPressed = false;

    void Awake() override;
    void OnEnable() override { UpdateLook(); }
    void OnDisable() override;
    void Update() override { UpdateLook(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, active and not locked by a canvas group above.
    bool IsInteractable() const;
    bool isPressed() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void UpdateLook();

    bool interactable_ = true;
    std::set<int> holding_; // fingers that went down here and are not lifted
    std::set<int> over_;    // fingers over it
};

} // namespace brivex
