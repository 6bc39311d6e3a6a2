#pragma once
// The helmet panel, made from its template over the home when the helmet button is pressed; it
// destroys itself when closed.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class MenuController;
class Text;

class HomeChangeHelmetPanelController : public Component {
public:
    Ref<Button> _closeButton; // set by the template
    Ref<Text> _trad_titleText;

    void Awake() override;
    // The empty list selects every helmet; the shop passes the helmets of a pack.
    void SetMenuController(MenuController* menuController, const std::string& helmetsInfo);
    void ClosePanel();

private:
    Ref<MenuController> _menuController;
    std::string _helmetsInfo;
};

} // namespace brivex
