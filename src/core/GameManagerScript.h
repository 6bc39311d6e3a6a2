#pragma once
// The manager that lives for the whole run: carries the race mode into a race, loads scenes
// through the loading screen, turns experience into levels, records owned pilots and vehicles,
// and is the only bridge to the rewarded-video and analytics services.
#include <functional>
#include <map>
#include <string>

#include "core/PlayerState.h"
#include "platform/engine/Component.h"
#include "platform/services/AnalyticsService.h"

namespace brivex {

class GameManagerScript : public Component {
public:
    enum class GameMode { Academy = 0, Endless = 1 };
    static constexpr int MAX_PLAYER_LEVEL = PlayerState::MAX_PLAYER_LEVEL;
    static GameManagerScript* Instance(); // nullptr when absent

    void Awake() override;
    void OnDestroy() override;

    GameMode GetGameMode() const { return _gameMode; }
    void SetGameMode(GameMode gameMode) { _gameMode = gameMode; }
    void LoadScene(const std::string& scene);
    static std::string NumericFormat(long long number);
    // The player's operations of core/PlayerState, with the level-up panel when a level is reached.
    void GetPlayerExp(int gainedExp, float levelUpAnimDelay);
    void SaveUnlockedPilot(const std::string& pilotCode, bool addExp);
    void SaveUnlockedVehicle(const std::string& vehicleCode, bool addExp);
    void ShowRewardedAD(std::function<void()> callback, const std::string& adId, bool canRemoveAd);
    void SendAnalyticsEvent(const std::string& eventCode, const AnalyticsParams& data = {});

private:
    void SaveUnlockedCode(PlayerState::Collection collection, const std::string& code, bool addExp);
    void OnRewardedVideoCompleted();
    void SendAdCompleteEvent();
    Routine LevelUpPanelRoutine(int playerLevel, int newPlayerLevel, float waitTime);

    GameMode _gameMode = GameMode::Endless;
    bool _adClientInitialized = false;
    std::function<void()> _rewardedADCallback;
    std::string _adID;
    AnalyticsParams _adsAnalyticsMap;
};

} // namespace brivex
