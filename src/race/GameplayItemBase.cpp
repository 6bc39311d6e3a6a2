/*
 * Holds what the race items share: creation from an item code, a list of the living items, the
 * single-use trigger and the ways an item leaves the track. AddItemClass attaches the matching
 * subclass, Awake enters it in the world's list and OnDestroy takes it out. When a collider
 * enters, OnTriggerEnter2D hands it once to the subclass's ApplyItemEffect. The remaining helpers
 * give subclasses access to the vehicle, sound and vibration.
 */
#include "race/GameplayItemBase.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "presentation/MusicManager.h"
#include "race/GameplayItemBlock.h"
#include "race/GameplayItemCoin.h"
#include "race/GameplayItemDeath.h"
#include "race/GameplayItemFuel.h"
#include "race/GameplayItemOil.h"
#include "race/GameplayItemShield.h"
#include "race/GameplayItemTurbo.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"

namespace brivex {
namespace {
// The pointers do not own the items; they stay valid because OnDestroy removes each item from the
// list.
struct LiveItemList {
    std::vector<GameplayItemBase*> list;
};
} // namespace

// Without a world or a list this returns a shared empty vector, so callers can loop without a null
// check. Otherwise it is the live list itself, and an item's Awake or OnDestroy running during
// such a loop would change it underneath.
const std::vector<GameplayItemBase*>& GameplayItemBase::LiveItems() {
    static const std::vector<GameplayItemBase*> none;
    if (!World::HasCurrent()) return none;
    const auto* live = World::Current().FindShared<LiveItemList>();
    return live ? live->list : none;
}

void GameplayItemBase::HoldAllStill(bool still) {
    for (GameplayItemBase* item : LiveItems()) {
        std::vector<Animator*> animators;
        item->gameObject().GetComponentsInChildren<Animator>(animators, true);
        for (Animator* animator : animators) animator->SetEnabled(!still);
    }
}

// A subclass that overrides Awake has to call this one, or its items are missing from LiveItems
// and HoldAllStill passes them over.
void GameplayItemBase::Awake() { world().Shared<LiveItemList>().list.push_back(this); }

void GameplayItemBase::OnDestroy() {
    if (auto* live = world().FindShared<LiveItemList>()) std::erase(live->list, this);
}

void GameplayItemBase::OnTriggerEnter2D(Collider2D& other) {
    if (_used) return; // an item acts once, even if the vehicle glides out of it and back
    // Set before the effect runs, so a trigger raised during the effect is ignored as well.
    _used = true;
    ApplyItemEffect(other);
}

void GameplayItemBase::DisappearOnGameEnd() { world().Destroy(&gameObject()); }

bool GameplayItemBase::IsHazard(const std::string& itemCode) {
    return itemCode == "items_oil" || itemCode == "items_block" || itemCode == "items_death";
}

// Turbo is matched by substring, so a code such as "items_turbo_2" also gives a turbo item; the
// other codes must match exactly. An unknown code adds nothing and returns null. The code is
// stored after AddComponent returns, so the subclass's constructor cannot read it.
GameplayItemBase* GameplayItemBase::AddItemClass(const std::string& itemCode, GameObject& item) {
    GameplayItemBase* behaviour = nullptr;
    if (itemCode == "items_coin") {
        behaviour = item.AddComponent<GameplayItemCoin>();
    } else if (itemCode.find("items_turbo") != std::string::npos) {
        behaviour = item.AddComponent<GameplayItemTurbo>();
    } else if (itemCode == "items_fuel") {
        behaviour = item.AddComponent<GameplayItemFuel>();
    } else if (itemCode == "items_block") {
        behaviour = item.AddComponent<GameplayItemBlock>();
    } else if (itemCode == "items_oil") {
        behaviour = item.AddComponent<GameplayItemOil>();
    } else if (itemCode == "items_shield") {
        behaviour = item.AddComponent<GameplayItemShield>();
    } else if (itemCode == "items_death") {
        behaviour = item.AddComponent<GameplayItemDeath>();
    }
    if (behaviour) behaviour->_itemCode = itemCode;
    return behaviour;
}

// Searching upwards lets a collider on a child object of the vehicle count as the vehicle; the
// result is null for anything else.
GameplayPlayerController* GameplayItemBase::VehicleOf(Collider2D& other) {
    return other.gameObject().GetComponentInParent<GameplayPlayerController>();
}

GameplayPlayerController* GameplayItemBase::RaceVehicle() {
    return GameplayManager::Instance() ? GameplayManager::Instance()->_playerController.Get() : nullptr;
}

void GameplayItemBase::PlayEffect(const std::string& name, float volumeScale) {
    if (auto* music = MusicManager::Instance()) music->PlayEffect(name, volumeScale);
}

void GameplayItemBase::Vibrate() {
    if (auto* music = MusicManager::Instance()) music->Vibrate();
}

// Child 0 plays the collected animation while child 1 vanishes at once. The item stays alive, and
// in LiveItems, for the 2 seconds before it is destroyed.
Routine GameplayItemBase::DisappearWithAnimation() {
    Transform& t = transform();
    if (Transform* visual = t.GetChild(0)) {
        if (auto* anim = visual->gameObject().GetComponent<Animator>()) anim->Play("ItemCollectedAnim");
    }
    if (Transform* second = t.GetChild(1)) second->gameObject().SetActive(false);
    co_await WaitForSeconds(2);
    world().Destroy(&gameObject());
}

} // namespace brivex
