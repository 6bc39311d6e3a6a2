#include "academy/AcademyLosePanelController.h"

#include <string>

#include "core/GameSaveManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"

namespace brivex {
namespace {

using ui::SetText;

} // namespace

void AcademyLosePanelController::Awake() {
    _adviceNumber = world().random().Range(1, ADVICE_COUNT + 1);
    SetText(_titleText.Get(), GameSaveManager::LoadLocalizedString("gameplay.academy.youLose", "hai perso"));
    SetText(_adviceText.Get(), GameSaveManager::LoadLocalizedString("gameplay.academy.loseAdvice" + std::to_string(_adviceNumber), "consiglio"));
    SetText(_backText.Get(), GameSaveManager::LoadLocalizedString("generic.cancel", "indietro"));
    SetText(_retryText.Get(), GameSaveManager::LoadLocalizedString("generic.retry", "rigioca gara"));
}

} // namespace brivex
