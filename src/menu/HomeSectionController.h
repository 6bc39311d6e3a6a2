#pragma once
// What every section of the home menu shares: the home controller it goes back to, its back
// button and its title. A section is shown by the home controller (or by a sibling section) and
// hides itself when it goes back. While shown it is on the scene's panel stack with its back
// action, so Escape (the phone's back key) does what its back button does. A section that
// overrides OnEnable or OnDisable calls these first.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class MenuController;
class Text;

class HomeSectionController : public Component {
public:
    Ref<MenuController> _menuController; // set in the scene
    Ref<Button> _backButton;
    Ref<Text> _trad_titleText;
    std::string _titleKey;      // localized title of the section
    std::string _titleFallback;

    void SetMenuController(MenuController* menuController);
    // The section's texts in the current language; called at start-up and on a language change.
    virtual void LoadTraductions();
    // The coins, level and experience the section shows; called by the home's ReloadHome.
    virtual void ReloadPlayerPanel() {}
    // Back to the home panel: the home controller shows it, then the section hides itself.
    virtual void BackToHome();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isInitialized = false;
};

} // namespace brivex
