/*
 * Passes each pointer event to the base Button first and then fires the matching event, so the
 * button's own handling is done by the time the listeners run.
 */
#include "presentation/PointerUpDownEventButton.h"

namespace brivex {

void PointerUpDownEventButton::OnPointerDown(PointerEventData& data) {
    Button::OnPointerDown(data);
    onPointerDown.Invoke();
}

void PointerUpDownEventButton::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    onPointerUp.Invoke();
}

void PointerUpDownEventButton::OnPointerEnter(PointerEventData& data) {
    Button::OnPointerEnter(data);
    onPointerEnter.Invoke();
}

void PointerUpDownEventButton::OnPointerExit(PointerEventData& data) {
    Button::OnPointerExit(data);
    onPointerExit.Invoke();
}

} // namespace brivex
