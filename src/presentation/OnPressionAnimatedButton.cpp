/*
 * Switches a button between a released look (index 0) and a pressed look (index 1) as its
 * CustomEventsButton reports pointer up and down. Awake only connects the events, so the look set
 * in the scene stays until the first press.
 */
#include "presentation/OnPressionAnimatedButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/CustomEventsButton.h"

namespace brivex {

void OnPressionAnimatedButton::Awake() {
    _buttonImage = gameObject().GetComponent<Image>();
    _text = transform().GetChild(0);
    if (auto* button = gameObject().GetComponent<CustomEventsButton>()) {
        button->onPointerDown.AddListener(this, &OnPressionAnimatedButton::SetSprite2);
        button->onPointerUp.AddListener(this, &OnPressionAnimatedButton::SetSprite1);
    }
}

void OnPressionAnimatedButton::SetSprite1() { SetLook(0); }
void OnPressionAnimatedButton::SetSprite2() { SetLook(1); }

void OnPressionAnimatedButton::SetLook(size_t index) {
    // A null sprite keeps the current image, and the label still moves.
    if (_buttonImage && _buttonSprite[index]) _buttonImage->sprite = _buttonSprite[index];
    if (!_text) return;
    // Labels with a RectTransform are moved by anchored position, others by local position.
    if (auto* rect = _text->gameObject().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({_textPosX[index], _textPosY[index]});
    } else {
        _text->SetLocalPosition({_textPosX[index], _textPosY[index], 0});
    }
}

} // namespace brivex
