/*
 * Runs the launch work once in a set order, shows the logo, then branches on the save file to the
 * first-run registration or to the touch prompt. Start records each step as it is done and hands
 * over to a timed routine; from there control moves only through waits and taps. A registered
 * player gets the prompt straight from that routine, while a new one gets it when the registration
 * calls ShowTouchStartAnim. The prompt's button leads to LoadMenu, which lets one load through.
 */
#include "intro/IntroController.h"

#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/LaunchWork.h"
#include "core/SaveKeys.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/LocalizedText.h"

namespace brivex {
namespace {

void Show(GameObject* object) { ui::SetActive(object, true); }

void SetLabel(Text* text, const std::string& key, const std::string& fallback) { LocalizedText::SetText(text, key, fallback); }

} // namespace

// A step goes into _startupDone once its call has returned. For PlatformServices and Logo that
// means started, not finished: the services answer later and the logo routine is still waiting.
void IntroController::Start() {
    if (Screen* screen = world().Service<Screen>()) screen->targetFrameRate = TARGET_FRAME_RATE;
    _startupDone.push_back(StartupStep::FrameRate);
    InitPlatformServices();
    _startupDone.push_back(StartupStep::PlatformServices);
    GenerateDataInfo();
    _startupDone.push_back(StartupStep::Catalogue);
    GameSaveManager::GenerateLocalizationFile(StoredLanguage());
    _startupDone.push_back(StartupStep::Localization);
    EnsureScreenshotsFolder();
    _startupDone.push_back(StartupStep::ScreenshotsFolder);
    StartRoutine(WaitForLogoAnim());
    _startupDone.push_back(StartupStep::Logo);
}

void IntroController::GenerateDataInfo() { GameCatalogue::GenerateDataInfo(); }

void IntroController::InitPlatformServices() {
    PlatformServices* services = world().Service<PlatformServices>();
    auto fail = [](const std::string& message) { Log::Error("Services Init Failed: \n" + message); };
    if (!services) {
        fail("the platform services are not available");
        return;
    }
    // The answer comes on a later frame; the start-up goes on without it.
    services->Initialize(
        SERVICES_ENVIRONMENT,
        [services] {
            // The answer may find the mobile runtime already up, so it is started only when it is
            // not.
            if (!services->mobileRuntimeInitialized()) services->InitializeMobileRuntime();
        },
        fail);
}

Routine IntroController::WaitForLogoAnim() {
    co_await WaitForSeconds(LOGO_HIDDEN_SECONDS);
    Show(_karvettoLogo.Get());
    co_await WaitForSeconds(LOGO_SHOWN_SECONDS);
    // Reached about 6.5 seconds after the start (3.5 hidden, 3 shown). Only a stored "N" opens the
    // registration; a different value goes to the prompt.
    if (GameSaveManager::LoadValueFromFile(SaveKeys::RegistrationCompleted) == "N") {
        Show(_introPanel.Get());
    } else {
        ShowTouchStartAnim();
    }
}

void IntroController::ShowTouchStartAnim() { StartRoutine(PlayTouchStartAnim()); }

Routine IntroController::PlayTouchStartAnim() {
    // The prompt takes the registration's place.
    if (_introPanel.Get()) _introPanel->SetActive(false);
    Show(_touchStartBG.Get());
    Show(_touchStartText.Get());
    SetLabel(_trad_touchStartText.Get(), "intro.touchStart", "tocca lo schermo");
    Show(_touchStartPanel.Get());
    // The button has no listener during this first 0.4 seconds, so a tap made as the prompt
    // appears does not load the menu.
    co_await WaitForSeconds(TOUCH_START_GUARD_SECONDS);
    // Once only, even if the prompt is shown again.
    if (_touchStartListening || !_touchStartPanel || _touchStartPanel->transform().childCount() < 2) co_return;
    if (auto* button = _touchStartPanel->transform().GetChild(1)->gameObject().GetComponent<Button>()) {
        // Set only once a button is found, so a call that found none leaves a later one free to
        // bind it.
        _touchStartListening = true;
        button->onClick.AddListener(this, &IntroController::LoadMenu);
    }
}

void IntroController::LoadMenu() {
    // A second tap while the menu loads would start a second load.
    if (_menuLoading) return;
    _menuLoading = true;
    SetLabel(_trad_touchStartText.Get(), "intro.loading", "caricamento...");
    if (GameManagerScript::Instance()) {
        GameManagerScript::Instance()->LoadScene("Menu");
    } else {
        Log::Error("the game manager is missing: cannot load the menu");
    }
}

} // namespace brivex
