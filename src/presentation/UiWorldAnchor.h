#pragma once
// Keeps a world object standing on a UI rectangle: at the rectangle's centre, scaled so one local
// unit is one canvas unit. Scene models drawn by the camera (the pilot and vehicle on the home
// panel) then follow the panel on every screen shape and safe area.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class RectTransform;

class UiWorldAnchor : public Component {
public:
    Ref<RectTransform> _target; // set in the scene

    void Start() override { Follow(); }
    void Update() override { Follow(); }
    void Follow();
};

} // namespace brivex
