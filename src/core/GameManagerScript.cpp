/*
 * Serves requests shared by the scenes: changing scene, granting experience and unlocks, showing
 * rewarded videos and sending analytics. Player progress lives in the save data and not in this
 * object, so each grant reads the saved values, works out new ones and writes them back. An unlock
 * may pass experience on to GetPlayerExp, which may start LevelUpPanelRoutine. A rewarded video
 * ends later: its callback and id wait in fields until the completion listener brings the work
 * back to the main loop.
 */
#include "core/GameManagerScript.h"

#include "core/GameNotices.h"
#include "core/GameSaveManager.h"
#include "core/ILevelUpPanel.h"
#include "core/LoadingController.h"
#include "core/SaveEncoding.h"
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
    // An instance whose claim is refused must leave the shared setup alone.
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

std::string GameManagerScript::NumericFormat(long long number) {
    const bool negative = number < 0;
    // Work on the magnitude as unsigned so the smallest value has one too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(number)
                                            : static_cast<unsigned long long>(number);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A dot goes in wherever a multiple of three digits is left: 1234567 gets one before the 2
        // and one before the 5, giving 1.234.567.
        if (i > 0 && (n - i) % 3 == 0) out += '.';
        out += digits[static_cast<size_t>(i)];
    }
    return negative ? "-" + out : out;
}

// Adds experience and carries it over as many levels as it covers. At level 4 with 80 saved, a
// gain of 150 makes 230: 100 pays for level 5, and the 130 left is below the 200 needed there, so
// it is saved as the new experience.
void GameManagerScript::GetPlayerExp(int gainedExp, float levelUpAnimDelay) {
    const int level = GameSaveManager::LoadValueFromFile("player.level", 1);
    const int exp = GameSaveManager::LoadValueFromFile("player.exp", 0);
    if (level >= MAX_PLAYER_LEVEL) return;
    // Summed as long long so that a large gain cannot overflow an int.
    long long total = static_cast<long long>(gainedExp) + exp;
    if (total > 0) {
        long long threshold = level % 5 == 0 ? 200 : 100;
        if (total < threshold) {
            GameSaveManager::SaveKeyToFile("player.exp", static_cast<int>(total));
        } else {
            int newLevel = level;
            while (true) {
                // The clamp holds the level at the top while the loop goes on taking off
                // thresholds, so a huge gain still runs out.
                newLevel = std::clamp(newLevel + 1, 0, MAX_PLAYER_LEVEL);
                const int next = GameSaveManager::LoadValueFromFile("data.level.expNeeded." + std::to_string(newLevel), 100);
                // Cleared first, so a gain that meets the threshold exactly ends the loop with 0
                // saved.
                GameSaveManager::SaveKeyToFile("player.exp", 0);
                total -= threshold;
                if (total <= 0) break;
                if (total < next) {
                    GameSaveManager::SaveKeyToFile("player.exp", static_cast<int>(total));
                    break;
                }
                threshold = next;
            }
            const std::string n = std::to_string(newLevel);
            GameSaveManager::SaveKeyToFile("player.level", newLevel);
            GameSaveManager::SaveKeyToFile("player.fuel.capacity",
                                           GameSaveManager::LoadValueFromFile("data.fuel.capacity." + n, 50));
            GameSaveManager::SaveKeyToFile("player.fuel.recovery",
                                           GameSaveManager::LoadValueFromFile("data.fuel.recovery." + n, 10));
            // Gets the old and the final level, so a jump over several levels shows one panel.
            StartRoutine(LevelUpPanelRoutine(level, newLevel, levelUpAnimDelay));
        }
    }
    GameSaveManager::SyncFile();
}

void GameManagerScript::SaveUnlockedPilot(const std::string& pilotCode, bool addExp) {
    SaveUnlockedCode("player.unlockedPilots", pilotCode, addExp);
}

void GameManagerScript::SaveUnlockedVehicle(const std::string& vehicleCode, bool addExp) {
    SaveUnlockedCode("player.unlockedVehicles", vehicleCode, addExp);
}

void GameManagerScript::SaveUnlockedCode(const std::string& listKey, const std::string& code, bool addExp) {
    // A code already owned is not written twice, so collections never count past their size.
    const std::string list = GameSaveManager::LoadValueFromFile(listKey, std::string());
    const auto codes = SaveEncoding::Split(list, SaveEncoding::LIST_SEPARATOR);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
        GameSaveManager::SaveKeyToFileAndSync(listKey, SaveEncoding::AppendCode(list, code));
    } else {
        GameSaveManager::SyncFile();
    }
    // A code with no data.exp entry is worth 100.
    if (addExp) GetPlayerExp(GameSaveManager::LoadValueFromFile("data.exp." + code, 100), 0);
}

void GameManagerScript::ShowRewardedAD(std::function<void()> callback, const std::string& adId, bool canRemoveAd) {
    if (canRemoveAd && GameSaveManager::LoadValueFromFile("player.ads.removed", std::string("N")) == "Y") {
        if (callback) callback();
        return;
    }
    RewardedVideoService* ads = world().Service<RewardedVideoService>();
    // The listener is added once, at the first request that finds the service. Adding it on every
    // call would run the reward several times for one video.
    if (!_adClientInitialized && ads) {
        _adClientInitialized = true;
        MainLoopDispatcher* dispatcher = world().Service<MainLoopDispatcher>();
        // Completion may arrive on the service's worker thread: everything runs on the main loop.
        ads->AddCompletedListener([dispatcher](const std::string&) {
            if (!dispatcher) return;
            dispatcher->Run([] {
                // The instance is looked up when the task runs and not captured, since it may be
                // gone by then.
                if (auto* game = Instance()) game->OnRewardedVideoCompleted();
            });
            dispatcher->Run([] {
                if (auto* game = Instance()) game->SendAdCompleteEvent();
            });
        });
    }
    if (ads && ads->IsRewardedVideoReady()) {
        // Both fields are set before the video starts, because the completion handlers read them.
        _adID = adId;
        _rewardedADCallback = std::move(callback);
        ads->ShowRewardedVideo(adId);
        return;
    }
    // Reached when there is no service or no video ready; the callback is not run.
    GameNotices::Show(GameSaveManager::LoadLocalizedString("generic.adLoadingMsg", "AD loading, please retry"));
}

void GameManagerScript::OnRewardedVideoCompleted() {
    if (_rewardedADCallback) _rewardedADCallback();
}

void GameManagerScript::SendAdCompleteEvent() {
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

// Only shows the result: GetPlayerExp has already saved the new level, so any early exit here
// costs the panel and not the progress.
Routine GameManagerScript::LevelUpPanelRoutine(int playerLevel, int newPlayerLevel, float waitTime) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    // The template stays loaded for the rest of the run.
    static const char* kPanel = "HomeLevelUpPanel";
    auto handle = loader->LoadAssetAsync<ObjectTemplate>(kPanel);
    co_await WaitForAsset(handle);
    if (!handle.Succeeded()) co_return;
    // The wait starts after the load, so a slow load adds to the delay.
    if (waitTime > 0) co_await WaitForSeconds(waitTime);
    // Looked up after the waits, because the scene may have changed meanwhile. Without a canvas
    // the panel is created with no parent.
    GameObject* canvas = world().Find("MainCanvas");
    GameObject* panel = handle.First()->Instantiate(world(), canvas ? &canvas->transform() : nullptr);
    if (!panel) co_return;
    if (auto* levelUp = panel->GetComponent<ILevelUpPanel>()) levelUp->SetPlayerLevel(playerLevel, newPlayerLevel);
}

} // namespace brivex
