#pragma once
// The daily lucky wheel, shown over the home in place of the home panel when a spin is due.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class MenuController;

class HomeLuckyWheelPanelController : public Component {
public:
    Ref<MenuController> _menuController; // set in the scene
    Ref<Button> _closeButton;

    void Awake() override;
    // Back to the home panel, refreshed.
    void ClosePanel();
};

} // namespace brivex
