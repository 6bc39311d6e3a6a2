/*
 * Fills the level-up panel's texts, queues the panel on the scene's stack and destroys it on
 * closing. Awake finds the texts by child position, so it must run before SetPlayerLevel can show
 * anything. The fanfare runs as a routine started from OnEnable, guarded by a flag so that it
 * plays once.
 */
#include "menu/HomeLevelUpPanelController.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"

namespace brivex {
namespace {
// Follows child indices down from the root: {1, 5, 0} is child 0 of child 5 of child 1. A null
// step carries through to the end, so a missing child gives null, which the callers test.
// Reordering the prefab's children breaks these paths.
Text* TextAt(Transform& root, std::initializer_list<int> path) {
    Transform* t = &root;
    for (int i : path) {
        t = t ? t->GetChild(i) : nullptr;
    }
    return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

std::string FuelCapacityText(int level) {
    return GameManagerScript::NumericFormat(
        GameSaveManager::LoadValueFromFile(SaveKeys::LevelFuelCapacity.For(std::to_string(level))));
}
} // namespace

void HomeLevelUpPanelController::Awake() {
    Transform& root = transform();
    _trad_title1Text = TextAt(root, {1, 1});
    _trad_title2Text = TextAt(root, {1, 2});
    _oldLevelText = TextAt(root, {1, 5, 0});
    _newLevelText = TextAt(root, {1, 5, 1});
    _oldFuelText = TextAt(root, {3, 3});
    _newFuelText = TextAt(root, {3, 4});
    if (_trad_title1Text)
        _trad_title1Text->SetText(GameSaveManager::LoadLocalizedString("menu.levelUp.title1", "nuovo livello raggiunto!"));
    if (_trad_title2Text)
        _trad_title2Text->SetText(
            GameSaveManager::LoadLocalizedString("menu.levelUp.title2", "carburante massimo aumentato!"));
    if (Transform* close = root.GetChild(4)) {
        if (auto* button = close->gameObject().GetComponent<Button>()) button->onClick.AddListener(this, &HomeLevelUpPanelController::ClosePanel);
    }
}

void HomeLevelUpPanelController::Start() {
    // One panel at a time: over a reward or a pause it waits, hidden, until that closes.
    if (PanelStack* stack = PanelStack::Of(world())) {
        stack->ShowInTurn(&gameObject(), WhileAlive(this, &HomeLevelUpPanelController::ClosePanel));
    }
}

void HomeLevelUpPanelController::OnEnable() {
    // Its fanfare plays when it is seen, also after waiting its turn (hiding stops the wait).
    if (!_fanfarePlayed) StartRoutine(PlaySFX());
}

// The flag is set after the wait, not before: a panel hidden within the 1.6 s still has its
// fanfare due, and the next OnEnable starts the wait again.
Routine HomeLevelUpPanelController::PlaySFX() {
    co_await WaitForSeconds(1.6f);
    _fanfarePlayed = true;
    if (auto* music = MusicManager::Instance()) music->PlayEffect("MenuLevelUpSFX", 0.6f);
}

// Fuel figures are looked up per level in the save data, so going from 4 to 5 shows the capacities
// stored for levels 4 and 5.
void HomeLevelUpPanelController::SetPlayerLevel(int playerLevel, int newPlayerLevel) {
    if (_oldLevelText) _oldLevelText->SetText(std::to_string(playerLevel));
    if (_newLevelText) _newLevelText->SetText(std::to_string(newPlayerLevel));
    if (_oldFuelText) _oldFuelText->SetText(FuelCapacityText(playerLevel));
    if (_newFuelText) _newFuelText->SetText(FuelCapacityText(newPlayerLevel));
}

void HomeLevelUpPanelController::ClosePanel() { world().Destroy(&gameObject()); }

} // namespace brivex
