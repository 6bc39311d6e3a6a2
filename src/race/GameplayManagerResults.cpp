// The endless race's results: saving them, the end panel, double coins and sharing.
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiNullSafe.h"
#include "race/EndlessRaceResults.h"
#include "race/GameplayEndlessEndPanel.h"
#include "race/GameplayManager.h"
#include "race/GameplayScreenshotShare.h"

namespace brivex {
namespace {

using ui::ComponentOf;

} // namespace

void GameplayManager::ShowEndlessEndGamePanel() {
    // The end-race button and a second empty tank both lead here; the race is saved only once.
    if (_endScreenShown) return;
    _endScreenShown = true;
    ClosePanel(_continuePanel.Get());
    SaveEndlessScore();
    PlayEffect("MenuBackButtonSFX");
    if (!_endlessEndGamePanel) return;
    OpenPanel(_endlessEndGamePanel.Get());
    if (auto* panel = ComponentOf<GameplayEndlessEndPanel>(_endlessEndGamePanel.Get())) {
        panel->ShowResults(_coinsCollectedValue, _lapsCount, _playTime);
    }
}

void GameplayManager::SaveEndlessScore() { EndlessRaceResults::Save(_lapsCount, _coinsCollectedValue); }

void GameplayManager::ShowAdForCoins() { ShowRewardedAd("gameplay_double_coins", &GameplayManager::DoubleCoinsAfterAd); }

void GameplayManager::DoubleCoinsAfterAd() {
    auto* panel = ComponentOf<GameplayEndlessEndPanel>(_endlessEndGamePanel.Get());
    // One doubling per race, however often the reward arrives.
    if (!_endScreenShown || (panel && panel->coinsDoubled())) return;
    PlayerState::GrantCoins(_coinsCollectedValue);
    if (panel) panel->ShowDoubledCoins(2 * _coinsCollectedValue);
}

void GameplayManager::ShareEndGame1Screenshot() {
    if (auto* share = ComponentOf<GameplayScreenshotShare>(_endlessEndGamePanel.Get())) {
        share->Share(GameplayScreenshotShare::Way::ShareSheet);
    }
}

void GameplayManager::ShareEndGame2Screenshot() {
    if (auto* share = ComponentOf<GameplayScreenshotShare>(_endlessEndGamePanel.Get())) {
        share->Share(GameplayScreenshotShare::Way::Story);
    }
}

} // namespace brivex
