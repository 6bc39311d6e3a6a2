/*
 * The Button base handles each press or release before the extra event fires, so listeners cannot
 * run ahead of it.
 */
#include "presentation/CustomEventsButton.h"

namespace brivex {

void CustomEventsButton::OnPointerDown(PointerEventData& data) {
    Button::OnPointerDown(data);
    onPointerDown.Invoke();
}

void CustomEventsButton::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    onPointerUp.Invoke();
}

} // namespace brivex
