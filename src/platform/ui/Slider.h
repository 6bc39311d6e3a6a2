#pragma once
// A horizontal slider: a value between minValue and maxValue set by pressing or dragging along
// its rectangle; it moves its fill (stretched from the left) and its handle, and reports changes.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);               // reports a change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    void Start() override { UpdateVisuals(); }
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Clamped(float v) const;
    void SetFromPointer(Vector2 screenYUp);
    void UpdateVisuals();

    float value_ = 0;
    float handleOffset_ = 0; // where on the handle the finger took it, in track fractions
};

} // namespace brivex
