#pragma once
// The tour's highlight of one control: the control gets a canvas layer of its own above the hint
// (an override sorting order, so it is drawn over the hint's dim and is the one thing there that
// takes taps) and one more click listener, which runs after the control's own action. Removing it
// puts the control back as it was. It keeps a safe reference to its target, so a target that was
// destroyed meanwhile (a closed panel's button) is simply forgotten.
#include <functional>

#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class Canvas;
class GameObject;

class TutorialHighlight {
public:
    // Lifts `target` to `sortingOrder` and adds `next` to its click. False (and nothing changes)
    // when the target has no button. A highlight already set is removed first.
    bool Set(GameObject& target, int sortingOrder, std::function<void()> next);
    void Remove();
    GameObject* target() const { return _target.Get(); }

private:
    Ref<GameObject> _target;
    Ref<Button> _button;
    Ref<Canvas> _layer;
    int _listener = 0;
    // How the target's canvas was before (it may have had one of its own).
    bool _layerWasEnabled = false, _layerOverrode = false;
    int _layerOrder = 0;
};

} // namespace brivex
