/*
 * Holds the game-wide actions that outlive a scene: loading scenes, granting experience and
 * unlocks, showing rewarded ads and sending analytics. A grant that raises the level starts a
 * routine that loads the panel and puts it on the main canvas. An ad request leaves its id and
 * callback in the instance, and the completion, passed through the dispatcher, reads them back on
 * the main loop. One request is held at a time, so a later one replaces it.
 */
#include "core/GameManagerScript.h"

#include "core/GameNotices.h"
#include "core/GameSaveManager.h"
#include "core/ILevelUpPanel.h"
#include "core/LoadingController.h"
#include "core/MainCanvas.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveTransaction.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/World.h"
#include "platform/services/MainLoopDispatcher.h"
#include "platform/services/RewardedVideoService.h"

namespace brivex {

GameManagerScript* GameManagerScript::Instance() { return SingleInstance<GameManagerScript>::Get(); }

void GameManagerScript::Awake() {
    // An instance that does not win the claim stops here and sets nothing up.
    if (!PersistentInstance::Claim(*this)) return;
    _adsAnalyticsMap.clear();
}

void GameManagerScript::OnDestroy() {
    SingleInstance<GameManagerScript>::Clear(*this);
}

void GameManagerScript::LoadScene(const std::string& scene) {
    GameObject* loading = world().CreateObject("LoadingScreen");
    loading->AddComponent<LoadingController>()->Load(scene);
}

// Puts a dot between groups of three digits. For 1234567, n is 7 and n - i divides by 3 at i = 1
// and i = 4, giving 1.234.567. The test i > 0 keeps 123 from starting with a dot, and the sign is
// added last so it is not counted as a digit.
std::string GameManagerScript::NumericFormat(long long number) {
    const bool negative = number < 0;
    // Work on the magnitude as unsigned so the smallest value has one too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(number)
                                            : static_cast<unsigned long long>(number);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += '.';
        out += digits[static_cast<size_t>(i)];
    }
    return negative ? "-" + out : out;
}

// The experience is granted at once; only the panel waits for the delay. It is given both the old
// and the new level.
void GameManagerScript::GetPlayerExp(int gainedExp, float levelUpAnimDelay) {
    const PlayerState::LevelChange change = PlayerState::GrantExp(gainedExp);
    if (change.LevelledUp()) StartRoutine(LevelUpPanelRoutine(change.from, change.to, levelUpAnimDelay));
}

void GameManagerScript::SaveUnlockedPilot(const std::string& pilotCode, bool addExp) {
    SaveUnlockedCode(PlayerState::Collection::Pilots, pilotCode, addExp);
}

void GameManagerScript::SaveUnlockedVehicle(const std::string& vehicleCode, bool addExp) {
    SaveUnlockedCode(PlayerState::Collection::Vehicles, vehicleCode, addExp);
}

void GameManagerScript::SaveUnlockedCode(PlayerState::Collection collection, const std::string& code, bool addExp) {
    // The code and its experience reach the disk together (or in the caller's transaction).
    SaveTransaction unlock;
    PlayerState::Unlock(collection, code);
    // Called while the transaction is still open, which is what ties the two writes together. The
    // delay of 0 lets the panel appear as soon as it has loaded.
    if (addExp) GetPlayerExp(PlayerState::ExpOf(collection, code), 0);
}

// With ads removed, and canRemoveAd set, the callback runs inside this call. Otherwise it waits
// for the video to complete. When no video is ready the callback is dropped and the player sees a
// notice, so callers must not count on it running.
void GameManagerScript::ShowRewardedAD(std::function<void()> callback, const std::string& adId, bool canRemoveAd) {
    if (canRemoveAd && SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::AdsRemoved))) {
        if (callback) callback();
        return;
    }
    RewardedVideoService* ads = world().Service<RewardedVideoService>();
    // The listener is added once per manager, at the first request that finds the ad service.
    // Adding it at each request would pay out one video several times.
    if (!_adClientInitialized && ads) {
        _adClientInitialized = true;
        MainLoopDispatcher* dispatcher = world().Service<MainLoopDispatcher>();
        // Completion may arrive on the service's worker thread: everything runs on the main loop.
        ads->AddCompletedListener([dispatcher](const std::string&) {
            if (!dispatcher) return;
            dispatcher->Run([] {
                // The instance is looked up when the job runs, not captured, so a manager
                // destroyed in the meantime is skipped.
                if (auto* game = Instance()) game->OnRewardedVideoCompleted();
            });
            dispatcher->Run([] {
                if (auto* game = Instance()) game->SendAdCompleteEvent();
            });
        });
    }
    if (ads && ads->IsRewardedVideoReady()) {
        // Stored before the video is shown, because the completion reads both fields.
        _adID = adId;
        _rewardedADCallback = std::move(callback);
        ads->ShowRewardedVideo(adId);
        return;
    }
    GameNotices::Show(GameSaveManager::LoadLocalizedString("generic.adLoadingMsg", "AD loading, please retry"));
}

void GameManagerScript::OnRewardedVideoCompleted() {
    if (_rewardedADCallback) _rewardedADCallback();
}

void GameManagerScript::SendAdCompleteEvent() {
    // The map is kept between ads, and each completion overwrites this key.
    _adsAnalyticsMap["adID"] = _adID;
    if (AnalyticsService* analytics = world().Service<AnalyticsService>()) {
        analytics->SendAdComplete(true, RewardedVideoService::kNetworkName, "default", _adsAnalyticsMap);
    }
}

void GameManagerScript::SendAnalyticsEvent(const std::string& eventCode, const AnalyticsParams& data) {
    if (AnalyticsService* analytics = world().Service<AnalyticsService>()) analytics->SendCustomEvent(eventCode, data);
}

} // namespace brivex

namespace brivex {

// Each early return only loses the panel, since the level was granted before the routine began.
// The arguments are plain values, so they survive the waits.
Routine GameManagerScript::LevelUpPanelRoutine(int playerLevel, int newPlayerLevel, float waitTime) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    // The template stays loaded for the rest of the run.
    static const char* kPanel = "HomeLevelUpPanel";
    auto handle = loader->LoadAssetAsync<ObjectTemplate>(kPanel);
    co_await WaitForAsset(handle);
    if (!handle.Succeeded()) co_return;
    // The delay starts after the template has loaded, so the two waits add up.
    if (waitTime > 0) co_await WaitForSeconds(waitTime);
    // Looked up after the waits, as the canvas may have changed during them. Without one the panel
    // is created with no parent.
    GameObject* canvas = MainCanvas::Of(world());
    GameObject* panel = handle.First()->Instantiate(world(), canvas ? &canvas->transform() : nullptr);
    if (!panel) co_return;
    if (auto* levelUp = panel->GetComponent<ILevelUpPanel>()) levelUp->SetPlayerLevel(playerLevel, newPlayerLevel);
}

} // namespace brivex
