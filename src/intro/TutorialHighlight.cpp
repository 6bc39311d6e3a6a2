/*
 * Raises one control above the hint through its canvas and later puts it back. Set records the
 * canvas state that Remove restores, and it calls Remove first, so setting the same target twice
 * does not record the raised state as the original.
 */
#include "intro/TutorialHighlight.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace brivex {

bool TutorialHighlight::Set(GameObject& target, int sortingOrder, std::function<void()> next) {
    Remove();
    Button* button = target.GetComponent<Button>();
    if (!button) return false;
    Canvas* layer = target.GetComponent<Canvas>();
    if (layer) {
        _layerWasEnabled = layer->enabled();
        _layerOverrode = layer->overrideSorting;
        _layerOrder = layer->sortingOrder;
    } else {
        // A canvas added here stays on the target: Remove only disables it, and a later Set finds
        // it and records it as disabled.
        layer = target.AddComponent<Canvas>();
        _layerWasEnabled = false;
        _layerOverrode = false;
        _layerOrder = 0;
    }
    layer->overrideSorting = true;
    layer->sortingOrder = sortingOrder;
    layer->SetEnabled(true);
    _target = target;
    _button = button;
    _layer = layer;
    _listener = button->onClick.AddListener(std::move(next));
    return true;
}

void TutorialHighlight::Remove() {
    if (Canvas* layer = _layer.Get()) {
        layer->overrideSorting = _layerOverrode;
        layer->sortingOrder = _layerOrder;
        layer->SetEnabled(_layerWasEnabled);
    }
    if (Button* button = _button.Get()) button->onClick.RemoveListener(_listener);
    _target.Reset();
    _button.Reset();
    _layer.Reset();
    _listener = 0;
}

} // namespace brivex
