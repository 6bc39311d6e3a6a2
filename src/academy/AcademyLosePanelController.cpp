/*
 * Fills the lose panel's texts once, on waking. It reads the contacts and vehicle code from the
 * race's player, so both must still describe the lost race at that moment, and keeps the cause for
 * cause() to return.
 */
#include "academy/AcademyLosePanelController.h"

#include <string>

#include "core/GameSaveManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

void AcademyLosePanelController::Awake() {
    using ui::SetText;
    const GameplayManager* race = GameplayManager::Instance();
    const GameplayPlayerController* player = race ? race->_playerController.Get() : nullptr;
    // With no race or player the panel still fills in: the cause falls back to EmptyTank and the
    // vehicle code to an empty string.
    _cause = player ? AcademyLoseAdvice::CauseOf(player->contacts()) : AcademyLoseAdvice::Cause::EmptyTank;
    SetText(_titleText.Get(), GameSaveManager::LoadLocalizedString("gameplay.academy.youLose", "hai perso"));
    SetText(_adviceText.Get(), AcademyLoseAdvice::Text(_cause, player ? player->vehicleCode() : std::string()));
    SetText(_backText.Get(), GameSaveManager::LoadLocalizedString("generic.cancel", "indietro"));
    SetText(_retryText.Get(), GameSaveManager::LoadLocalizedString("generic.retry", "rigioca gara"));
}

} // namespace brivex
