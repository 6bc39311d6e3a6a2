#pragma once
// The end panel of an endless race: the pilot's portrait and the race's loot, shown step by step
// (coins and time, then laps, then coins again), then the share, double-coins and exit buttons.
// A doubled reward updates the figures once and retires the double-coins button.
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"

namespace brivex {

class Button;
class GameObject;
class Image;
class Text;
struct Sprite;

class GameplayEndlessEndPanel : public Component {
public:
    static constexpr float STAT_STEP_WAIT = 0.15f;
    static constexpr float BUTTONS_WAIT = 0.5f;

    // Set in the scene.
    Image* _pilotIcon = nullptr;
    Text* _coinsFigureText = nullptr;
    Text* _timeStatText = nullptr;
    Text* _lapsStatText = nullptr;
    Text* _coinsStatText = nullptr; // its object carries the "CoinsStatTextBumpAnim" state
    Button* _shareButton = nullptr;
    Button* _doubleCoinsButton = nullptr;
    Button* _exitButton = nullptr;
    // Labels.
    Text* _rewardCaptionText = nullptr;
    Text* _doubleCoinsCaptionText = nullptr;
    Text* _doubleCoinsActionText = nullptr;
    Text* _shareText = nullptr;
    Text* _exitText = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Steps through the results of a race; the panel's object must be shown first.
    void ShowResults(int coins, int laps, float playTime);
    // The figures after the double-coins reward; the first call only.
    void ShowDoubledCoins(int doubledCoins);
    bool coinsDoubled() const { return _coinsDoubled; }
    bool resultsShown() const { return _resultsShown; }

private:
    void LoadTraductions();
    void HideSteps();
    Routine ShowSteps(int coins, int laps, float playTime);
    Routine LoadPilotIcon();

    bool _coinsDoubled = false;
    bool _resultsShown = false;
    AssetHandle<Sprite> _pilotIconHandle;
};

} // namespace brivex
