/*
 * Presents the results of an endless race in timed steps. Awake fills the fixed labels and hides
 * the parts that are revealed later; ShowResults then starts two independent routines, one loading
 * the portrait and one revealing figures and buttons. ShowDoubledCoins may arrive at any point in
 * that sequence, and the _coinsDoubled flag keeps the later coins step from overwriting its
 * figure.
 */
#include "race/GameplayEndlessEndPanel.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {

using ui::SetText;

} // namespace

void GameplayEndlessEndPanel::Awake() {
    LoadTraductions();
    HideSteps();
}

void GameplayEndlessEndPanel::LoadTraductions() {
    SetText(_rewardCaptionText.Get(), GameSaveManager::LoadLocalizedString("gameplay.endGamePanel.reward", "bottino"));
    // This setting changes the caption alone: players with ads removed read that doubling is free
    // with the pass, others that it takes a video.
    const bool adsRemoved = SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::AdsRemoved));
    SetText(_doubleCoinsCaptionText.Get(), adsRemoved ? GameSaveManager::LoadLocalizedString("gameplay.endGamePanel.freeWithPass", "free with pass!")
                                                 : GameSaveManager::LoadLocalizedString("gameplay.endGamePanel.showAd", "breve video con premio!"));
    SetText(_doubleCoinsActionText.Get(), GameSaveManager::LoadLocalizedString("gameplay.endGamePanel.doubleNow", "raddoppia ora!"));
    SetText(_shareText.Get(), GameSaveManager::LoadLocalizedString("gameplay.endGamePanel.share", "condividi"));
    SetText(_exitText.Get(), GameSaveManager::LoadLocalizedString("gameplay.endGame", "termina corsa"));
}

void GameplayEndlessEndPanel::HideSteps() {
    ui::SetShown(_pilotIcon, false);
    ui::SetShown(_coinsFigureText, false);
    ui::SetShown(_timeStatText, false);
    ui::SetShown(_lapsStatText, false);
    ui::SetShown(_coinsStatText, false);
    ui::SetShown(_shareButton, false);
    ui::SetShown(_doubleCoinsButton, false);
    ui::SetShown(_exitButton, false);
}

// Later calls are ignored, so the steps cannot be started twice and overlap.
void GameplayEndlessEndPanel::ShowResults(int coins, int laps, float playTime) {
    if (_resultsShown) return;
    _resultsShown = true;
    if (auto* anim = gameObject().GetComponent<Animator>()) anim->Play("EndGamePanelShowAnim");
    StartRoutine(LoadPilotIcon());
    StartRoutine(ShowSteps(coins, laps, playTime));
}

// The portrait's image is revealed by ShowSteps without waiting for this load, so the sprite may
// change after it is already visible. If there is no loader, or the load yields no sprite, the
// image keeps the one it has.
Routine GameplayEndlessEndPanel::LoadPilotIcon() {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader || !_pilotIcon) co_return;
    const std::string pilot = KnownCodes::Load(SaveKeys::PilotInUse, CatalogueCode::Pilot);
    _pilotIconHandle = loader->LoadAssetAsync<Sprite>("icon_" + pilot);
    co_await WaitForAsset(_pilotIconHandle);
    if (const Sprite* sprite = _pilotIconHandle.First()) _pilotIcon->sprite = sprite;
}

// Counted from the start, the laps appear after 0.15 s, the coins after 0.30 s and the buttons
// after 0.80 s. Each text is set before its object is shown, so an old value never flashes up.
Routine GameplayEndlessEndPanel::ShowSteps(int coins, int laps, float playTime) {
    ui::SetShown(_pilotIcon, true);
    SetText(_coinsFigureText.Get(), GameManagerScript::NumericFormat(coins));
    ui::SetShown(_coinsFigureText, true);
    SetText(_timeStatText.Get(), GameSaveManager::LoadLocalizedString("gameplay.hud.time", "tempo: ") + GameplayManager::FormatRaceTime(playTime));
    ui::SetShown(_timeStatText, true);
    co_await WaitForSeconds(STAT_STEP_WAIT);
    SetText(_lapsStatText.Get(), GameSaveManager::LoadLocalizedString("gameplay.hud.laps", "giri: ") + std::to_string(laps));
    ui::SetShown(_lapsStatText, true);
    co_await WaitForSeconds(STAT_STEP_WAIT);
    // A reward that came in while the steps ran keeps its doubled figure.
    if (!_coinsDoubled) SetText(_coinsStatText.Get(), GameSaveManager::LoadLocalizedString("gameplay.egp.coins", "monete: ") + std::to_string(coins));
    ui::SetShown(_coinsStatText, true);
    co_await WaitForSeconds(BUTTONS_WAIT);
    ui::SetShown(_shareButton, true);
    ui::SetShown(_doubleCoinsButton, true);
    ui::SetShown(_exitButton, true);
}

// Expects the final total and does no doubling itself: for a race worth 120 the caller passes 240.
// The flag is set first, so a repeated call changes nothing and a coins step still to come leaves
// this text alone.
void GameplayEndlessEndPanel::ShowDoubledCoins(int doubledCoins) {
    if (_coinsDoubled) return;
    _coinsDoubled = true;
    SetText(_coinsFigureText.Get(), GameManagerScript::NumericFormat(doubledCoins));
    SetText(_coinsStatText.Get(), GameSaveManager::LoadLocalizedString("gameplay.egp.coins", "monete: ") + std::to_string(doubledCoins));
    // ShowSteps may still reveal this button afterwards, but it does not make it pressable again.
    if (_doubleCoinsButton) _doubleCoinsButton->SetInteractable(false);
    if (_coinsStatText) {
        if (auto* anim = _coinsStatText->gameObject().GetComponent<Animator>()) anim->Play("CoinsStatTextBumpAnim");
    }
}

} // namespace brivex
