/*
 * Takes one share from request to outcome: Share asks the capture service for a picture,
 * OnCaptured passes the written file to the share service, and Notify tells the player how it
 * went. The services answer through callbacks, so _busy spans the whole trip and turns further
 * requests away. Once it is set, every way out must clear it, or sharing stays locked.
 */
#include "race/GameplayScreenshotShare.h"

#include <system_error>

#include "core/GameSaveManager.h"
#include "core/LaunchWork.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/ShareServices.h"
#include "presentation/AlertPopupManager.h"

namespace brivex {

std::filesystem::path GameplayScreenshotShare::ScreenshotPath(long long unixSeconds) {
    // The extension lets the share targets tell the picture's kind from its name.
    return ScreenshotsFolder() / ("Screenshot_" + std::to_string(unixSeconds) + ".png");
}

void GameplayScreenshotShare::Share(Way way) {
    if (_busy) return;
    ScreenCapture* capture = world().Service<ScreenCapture>();
    if (!capture) {
        Notify(false);
        return;
    }
    const auto now = std::chrono::system_clock::to_time_t(Clock::UtcNow());
    const std::filesystem::path path = ScreenshotPath(static_cast<long long>(now));
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Set before the request goes out: if the callback ran at once, setting the flag afterwards
    // would undo its clearing and leave it stuck.
    _busy = true;
    capture->CaptureScreenshot(path.string(),
                               WhileAlive(this, [way](GameplayScreenshotShare& self, bool ok, const std::string& written) {
                                   self.OnCaptured(way, ok, written);
                               }));
}

void GameplayScreenshotShare::OnCaptured(Way way, bool ok, const std::string& path) {
    if (!ok) {
        Log::Warning("the race screenshot could not be written to " + path);
        _busy = false;
        Notify(false);
        return;
    }
    ShareServices* share = world().Service<ShareServices>();
    if (!share) {
        _busy = false;
        Notify(false);
        return;
    }
    if (way == Way::ShareSheet) {
        // No callback goes with the sheet, so the flag drops as soon as the file is handed over
        // and no notice follows.
        share->ShareFile(path, "");
        _busy = false;
        return;
    }
    share->ShareToStory(path, WhileAlive(this, [](GameplayScreenshotShare& self, bool shared) {
                            self._busy = false;
                            Notify(shared);
                        }));
}

void GameplayScreenshotShare::Notify(bool ok) {
    // Without a popup manager the outcome goes unannounced; _busy is already clear by now, so
    // returning early blocks nothing.
    if (!AlertPopupManager::Instance()) return;
    AlertPopupManager::Instance()->ShowActiveTextAlert(
        ok ? GameSaveManager::LoadLocalizedString("alerts.shareSuccess", "Condivisione riuscita")
           : GameSaveManager::LoadLocalizedString("alerts.shareFail", "Condivisione fallita"));
}

} // namespace brivex
