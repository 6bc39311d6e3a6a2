/*
 * Stores the result of an academy race the first time the end panel is enabled and shows it to the
 * player. Awake puts in the texts that do not depend on the race. OnEnable has the score saved,
 * keeps the outcome in _score and fills the panel in the same call. FillPanel mixes that outcome
 * with the race's own coin and star counts, so the save has to come first. On a first completion a
 * bonus panel is laid over the results until its close handler takes it down.
 */
#include "academy/AcademyEndPanelController.h"

#include <string>

#include "academy/ItemsSpawnerAcademyController.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {

using ui::SetActive;
using ui::SetText;

std::string Localized(const std::string& key, const char* fallback) {
    return GameSaveManager::LoadLocalizedString(key, fallback);
}

} // namespace

void AcademyEndPanelController::Awake() {
    SetText(_titleText.Get(), Localized("gameplay.academy.endGamePanel.title", "sfida completata"));
    SetText(_backText.Get(), Localized("generic.cancel", "indietro"));
    SetText(_retryText.Get(), Localized("generic.retry", "rigioca gara"));
    SetText(_firstCompletionTitleText.Get(), Localized("gameplay.academy.ftc", "bonus primo completamento"));
    // Stays hidden unless FillPanel finds a first-time clear, so a repeated win shows the plain
    // results.
    SetActive(_firstCompletionPanel.Get(), false);
}

void AcademyEndPanelController::OnEnable() {
    if (_saved) return; // one save per race, when the panel is first shown
    // When the panel is disabled and enabled again, the check above returns early and the content
    // of the first showing stays.
    _saved = true;
    const GameplayManager* race = GameplayManager::Instance();
    // The results go to the level that was laid out, which is "1.1" when no level is stored.
    const std::string level = _itemsSpawner ? _itemsSpawner->levelCode()
                                            : KnownCodes::Load(SaveKeys::AcademyLevel, CatalogueCode::AcademyLevel);
    // With no race instance the score is saved with 0 coins and 0 stars.
    _score = AcademyRaceResults::SaveAcademyScore(level, race ? race->coinsCollected() : 0,
                                                  race ? race->academyTrophiesCollected() : 0);
    FillPanel();
}

void AcademyEndPanelController::FillPanel() {
    const GameplayManager* race = GameplayManager::Instance();
    const int coins = race ? race->coinsCollected() : 0;
    const int stars = race ? race->academyTrophiesCollected() : 0;
    for (size_t k = 0; k < 3; ++k) SetActive(_starImages[k], _score.challengesDone[k]);
    SetText(_challengeTexts[0], Localized("home.academy.challenges.gameplay.1", "sfida 1"));
    // The count taken comes from the race and the total from the saved score: 14 coins of 20 give
    // the label followed directly by "14/20".
    SetText(_challengeTexts[1], Localized("home.academy.challenges.gameplay.2", "sfida 2") + std::to_string(coins) + "/" +
                                    std::to_string(_score.levelCoins));
    SetText(_challengeTexts[2], Localized("home.academy.challenges.gameplay.3", "sfida 3") + std::to_string(stars) + "/" +
                                    std::to_string(_score.levelStars));
    SetText(_coinsText.Get(), "+ " + GameManagerScript::NumericFormat(coins));
    SetActive(_content.Get(), true);
    if (_score.firstTimeClear) {
        SetText(_firstCompletionExpText.Get(), "+ " + GameManagerScript::NumericFormat(_score.bonusExp));
        SetText(_firstCompletionCoinsText.Get(), "+ " + GameManagerScript::NumericFormat(_score.bonusCoins));
        SetActive(_additionalRewardMark.Get(), _score.hasUnlockables);
        SetActive(_firstCompletionPanel.Get(), true);
        // A reward passing over the end panel: the level-up it brings waits until it is closed.
        if (PanelStack* stack = PanelStack::Of(world())) {
            stack->Push(_firstCompletionPanel.Get(), WhileAlive(this, &AcademyEndPanelController::CloseFirstCompletionPanel),
                        PanelStack::Kind::Passing);
        }
    }
}

// Also the close action handed to the panel stack in FillPanel. The stack entry has to go together
// with the panel, or the stack would still hold a panel that is no longer shown.
void AcademyEndPanelController::CloseFirstCompletionPanel() {
    if (auto* music = MusicManager::Instance()) music->PlayEffect("MenuBackButtonSFX", 0.6f);
    SetActive(_firstCompletionPanel.Get(), false);
    if (PanelStack* stack = PanelStack::Of(world())) stack->Remove(_firstCompletionPanel.Get());
}

} // namespace brivex
