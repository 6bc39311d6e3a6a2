/*
 * Fills the lose panel's texts in Awake from localized strings. The advice line is a numbered one
 * drawn at random, but it gives way to a hint naming another car when the player ran out of fuel
 * in a car whose tank is too small for the level.
 */
#include "academy/AcademyLosePanelController.h"

#include <string>

#include "academy/AcademyFairness.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"

namespace brivex {
namespace {

using ui::SetText;

// Needs a race, a player, a tank run dry and a car too small for the level; without any one of
// them it returns an empty text, which Awake reads as no hint. A real hint is never empty, since a
// space joins its two parts.
std::string LosePanelBiggerTankAdvice(const std::string& level) {
    const GameplayManager* race = GameplayManager::Instance();
    const GameplayPlayerController* player = race ? race->_playerController.Get() : nullptr;
    if (!player || !player->ranOutOfFuel() || !AcademyFairness::TankTooSmallFor(level, player->vehicleCode())) return "";
    const std::string vehicle = AcademyFairness::VehicleNeededFor(level);
    return GameSaveManager::LoadLocalizedString("gameplay.academy.loseAdviceTank",
                                                "questa strada è più lunga del tuo serbatoio: vincila con un'auto che porta più benzina, come la") +
           " " + GameSaveManager::LoadLocalizedString("vehicles.names." + vehicle, vehicle);
}

} // namespace

void AcademyLosePanelController::Awake() {
    // Drawn even when the tank hint takes its place; number 3 picks the key
    // gameplay.academy.loseAdvice3.
    _adviceNumber = world().random().Range(1, ADVICE_COUNT + 1);
    SetText(_titleText.Get(), GameSaveManager::LoadLocalizedString("gameplay.academy.youLose", "hai perso"));
    const std::string tank = LosePanelBiggerTankAdvice(KnownCodes::Load("player.academy.level", CatalogueCode::AcademyLevel));
    _biggerTank = !tank.empty();
    SetText(_adviceText.Get(), _biggerTank ? tank
                                           : GameSaveManager::LoadLocalizedString("gameplay.academy.loseAdvice" + std::to_string(_adviceNumber), "consiglio"));
    SetText(_backText.Get(), GameSaveManager::LoadLocalizedString("generic.cancel", "indietro"));
    SetText(_retryText.Get(), GameSaveManager::LoadLocalizedString("generic.retry", "rigioca gara"));
}

} // namespace brivex
