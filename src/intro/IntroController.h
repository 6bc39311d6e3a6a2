#pragma once
// The intro scene's controller: the launch work in its fixed order, the racing team's logo, then
// the first-run registration or the touch-to-start prompt, whose tap loads the home menu.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameObject;
class Text;

class IntroController : public Component {
public:
    // The launch work, in the order it runs (tests read `_startupDone` against it).
    enum class StartupStep { FrameRate, PlatformServices, Catalogue, Localization, ScreenshotsFolder, Logo };
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr float LOGO_HIDDEN_SECONDS = 3.5f;
    static constexpr float LOGO_SHOWN_SECONDS = 3;
    static constexpr float TOUCH_START_GUARD_SECONDS = 0.4f;
    static constexpr const char* SERVICES_ENVIRONMENT = "production";

    Ref<GameObject> _karvettoLogo;
    Ref<GameObject> _introPanel;
    Ref<GameObject> _touchStartBG;
    Ref<GameObject> _touchStartText;
    Ref<Text> _trad_touchStartText;
    Ref<GameObject> _touchStartPanel; // child 1: the full-screen button

    void Start() override;

    // Writes the whole game catalogue into the save data file, with one sync.
    void GenerateDataInfo();
    // Registration's end, or a registered player after the logo.
    void ShowTouchStartAnim();
    void LoadMenu();

    const std::vector<StartupStep>& startupDone() const { return _startupDone; }
    bool menuLoading() const { return _menuLoading; }

private:
    void InitPlatformServices();
    Routine WaitForLogoAnim();
    Routine PlayTouchStartAnim();

    std::vector<StartupStep> _startupDone;
    bool _touchStartListening = false;
    bool _menuLoading = false;
};

} // namespace brivex
