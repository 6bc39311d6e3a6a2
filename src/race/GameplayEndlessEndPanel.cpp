#include "race/GameplayEndlessEndPanel.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {

std::string Localized(const std::string& key, const std::string& fallback) {
    return GameSaveManager::LoadLocalizedString(key, fallback);
}

void SetLabel(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

template <typename T>
void Show(const Ref<T>& part, bool visible) {
    if (part) part->gameObject().SetActive(visible);
}

} // namespace

void GameplayEndlessEndPanel::Awake() {
    LoadTraductions();
    HideSteps();
}

void GameplayEndlessEndPanel::LoadTraductions() {
    SetLabel(_rewardCaptionText.Get(), Localized("gameplay.endGamePanel.reward", "bottino"));
    const bool adsRemoved = GameSaveManager::LoadValueFromFile("player.ads.removed", std::string("N")) == "Y";
    SetLabel(_doubleCoinsCaptionText.Get(), adsRemoved ? Localized("gameplay.endGamePanel.freeWithPass", "free with pass!")
                                                 : Localized("gameplay.endGamePanel.showAd", "breve video con premio!"));
    SetLabel(_doubleCoinsActionText.Get(), Localized("gameplay.endGamePanel.doubleNow", "raddoppia ora!"));
    SetLabel(_shareText.Get(), Localized("gameplay.endGamePanel.share", "condividi"));
    SetLabel(_exitText.Get(), Localized("gameplay.endGame", "termina corsa"));
}

void GameplayEndlessEndPanel::HideSteps() {
    Show(_pilotIcon, false);
    Show(_coinsFigureText, false);
    Show(_timeStatText, false);
    Show(_lapsStatText, false);
    Show(_coinsStatText, false);
    Show(_shareButton, false);
    Show(_doubleCoinsButton, false);
    Show(_exitButton, false);
}

void GameplayEndlessEndPanel::ShowResults(int coins, int laps, float playTime) {
    if (_resultsShown) return;
    _resultsShown = true;
    if (auto* anim = gameObject().GetComponent<Animator>()) anim->Play("EndGamePanelShowAnim");
    StartRoutine(LoadPilotIcon());
    StartRoutine(ShowSteps(coins, laps, playTime));
}

Routine GameplayEndlessEndPanel::LoadPilotIcon() {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader || !_pilotIcon) co_return;
    const std::string pilot = KnownCodes::Load("player.pilot.model", CatalogueCode::Pilot);
    _pilotIconHandle = loader->LoadAssetAsync<Sprite>("icon_" + pilot);
    co_await WaitForAsset(_pilotIconHandle);
    if (const Sprite* sprite = _pilotIconHandle.First()) _pilotIcon->sprite = sprite;
}

Routine GameplayEndlessEndPanel::ShowSteps(int coins, int laps, float playTime) {
    Show(_pilotIcon, true);
    SetLabel(_coinsFigureText.Get(), GameManagerScript::NumericFormat(coins));
    Show(_coinsFigureText, true);
    SetLabel(_timeStatText.Get(), Localized("gameplay.hud.time", "tempo: ") + GameplayManager::FormatRaceTime(playTime));
    Show(_timeStatText, true);
    co_await WaitForSeconds(STAT_STEP_WAIT);
    SetLabel(_lapsStatText.Get(), Localized("gameplay.hud.laps", "giri: ") + std::to_string(laps));
    Show(_lapsStatText, true);
    co_await WaitForSeconds(STAT_STEP_WAIT);
    // A reward that came in while the steps ran keeps its doubled figure.
    if (!_coinsDoubled) SetLabel(_coinsStatText.Get(), Localized("gameplay.egp.coins", "monete: ") + std::to_string(coins));
    Show(_coinsStatText, true);
    co_await WaitForSeconds(BUTTONS_WAIT);
    Show(_shareButton, true);
    Show(_doubleCoinsButton, true);
    Show(_exitButton, true);
}

void GameplayEndlessEndPanel::ShowDoubledCoins(int doubledCoins) {
    if (_coinsDoubled) return;
    _coinsDoubled = true;
    SetLabel(_coinsFigureText.Get(), GameManagerScript::NumericFormat(doubledCoins));
    SetLabel(_coinsStatText.Get(), Localized("gameplay.egp.coins", "monete: ") + std::to_string(doubledCoins));
    if (_doubleCoinsButton) _doubleCoinsButton->SetInteractable(false);
    if (_coinsStatText) {
        if (auto* anim = _coinsStatText->gameObject().GetComponent<Animator>()) anim->Play("CoinsStatTextBumpAnim");
    }
}

} // namespace brivex
