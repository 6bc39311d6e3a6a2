#pragma once
// The end panel of an endless race: the pilot's portrait and the race's loot, shown step by step
// (coins and time, then laps, then coins again), then the share, double-coins and exit buttons.
// A doubled reward updates the figures once and retires the double-coins button.
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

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
    Ref<Image> _pilotIcon;
    Ref<Text> _coinsFigureText;
    Ref<Text> _timeStatText;
    Ref<Text> _lapsStatText;
    Ref<Text> _coinsStatText; // its object carries the "CoinsStatTextBumpAnim" state
    Ref<Button> _shareButton;
    Ref<Button> _doubleCoinsButton;
    Ref<Button> _exitButton;
    // Labels.
    Ref<Text> _rewardCaptionText;
    Ref<Text> _doubleCoinsCaptionText;
    Ref<Text> _doubleCoinsActionText;
    Ref<Text> _shareText;
    Ref<Text> _exitText;

    void Awake() override;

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
