/*
 * Looks up a carousel item by index, with null for an index out of range or an empty button
 * reference.
 */
#include "menu/PilotsListBank.h"

#include "platform/engine/GameObject.h"

namespace brivex {

Transform* PilotsListBank::GetListContent(int index) {
    if (index < 0 || index >= GetListLength()) return nullptr;
    GameObject* button = _pilotsButtons[static_cast<size_t>(index)].Get();
    return button ? &button->transform() : nullptr;
}

} // namespace brivex
