/*
 * Keeps two sets of pointer ids, those held and those over the button, and derives the look from
 * them. Each handler edits a set and calls UpdateLook, which Update also repeats every frame
 * because a canvas group above can lock the button without telling it.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace brivex {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Image>();
}

void Button::OnDisable() {
    // Forgetting the fingers here keeps a button disabled in mid-press from looking pressed when
    // it is enabled again.
    holding_.clear();
    over_.clear();
}

void Button::SetInteractable(bool value) {
    interactable_ = value;
    UpdateLook();
}

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The same finger must be in both sets: sliding off releases the look, sliding back restores it.
bool Button::isPressed() const {
    for (int id : holding_) {
        if (over_.count(id)) return true;
    }
    return false;
}

void Button::UpdateLook() {
    Image* graphic = targetGraphic.Get();
    if (!graphic || transition == Transition::None) return;
    const bool usable = IsInteractable();
    // Being unusable wins over both a held finger and lookPressed.
    const bool pressed = usable && (isPressed() || lookPressed);
    if (transition == Transition::ColorTint) {
        graphic->SetTint(!usable ? disabledColor : pressed ? pressedColor : normalColor);
        return;
    }
    graphic->overrideSprite = !usable ? disabledSprite : pressed ? pressedSprite : nullptr;
}

void Button::OnPointerDown(PointerEventData& data) {
    holding_.insert(data.pointerId);
    over_.insert(data.pointerId);
    UpdateLook();
}

void Button::OnPointerUp(PointerEventData& data) {
    holding_.erase(data.pointerId);
    UpdateLook();
}

void Button::OnPointerEnter(PointerEventData& data) {
    over_.insert(data.pointerId);
    UpdateLook();
}

void Button::OnPointerExit(PointerEventData& data) {
    over_.erase(data.pointerId);
    UpdateLook();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    // Checked at the click, so a button locked between press and release does not fire.
    if (IsInteractable()) onClick.Invoke();
}

} // namespace brivex
