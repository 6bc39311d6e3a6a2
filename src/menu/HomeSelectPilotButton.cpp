/*
 * Gives the shared collection button what is particular to pilots: its save keys, its purchase
 * grant and the placing of its model. A purchase unlocks the pilot and the helmets that come with
 * it, then pays their experience in one sum. Selection, the shop and the home's reload are passed
 * to the section given in SetButton, and do nothing if that section is gone.
 */
#include "menu/HomeSelectPilotButton.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "menu/HomePilotsMenuController.h"
#include "menu/OwnedCodeList.h"
#include "menu/PilotHelmetGrants.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace brivex {
namespace {
// The standing pilot (8 units tall, feet near the bottom) stands on the card's stage.
constexpr float kModelScale = 46;
// The height is half the scaled model: 4 × 46 = 184 units up, for a pilot 8 × 46 = 368 units tall.
constexpr Vector3 kModelAt{0, 4 * kModelScale, 0};

// Builds the helmet list from the saved total, with codes numbered from 1: a total of 3 gives h1,
// h2 and h3, and a total of 0 gives an empty list. Each code is paired with its saved rule, which
// PilotHelmetGrants::For works on.
std::vector<PilotHelmetGrants::Helmet> CatalogueHelmets() {
    std::vector<PilotHelmetGrants::Helmet> helmets;
    const int total = GameSaveManager::LoadValueFromFile(SaveKeys::HelmetsTotal);
    for (int i = 1; i <= total; ++i) {
        const std::string code = "h" + std::to_string(i);
        helmets.push_back({code, GameSaveManager::LoadValueFromFile(SaveKeys::HelmetRule.For(code))});
    }
    return helmets;
}
} // namespace

const HomeCollectionButton::Keys& HomeSelectPilotButton::keys() const {
    static const Keys k{SaveKeys::PilotCost, SaveKeys::PilotOnlyInShop, "menu.pilots.unlockText.",
                        "alerts.buyPilot",   "Confermi l'acquisto del pilota?", PlayerState::Collection::Pilots};
    return k;
}

std::string HomeSelectPilotButton::PilotName(const std::string& pilotCode) {
    return GameSaveManager::LoadValueFromFile(SaveKeys::PilotName.For(pilotCode));
}

void HomeSelectPilotButton::SetButton(HomePilotsMenuController* controller, const std::string& pilotCode) {
    _controller = controller;
    if (Text* name = _nameText.Get()) name->SetText(PilotName(pilotCode));
    SetCode(pilotCode);
}

bool HomeSelectPilotButton::GrantPurchase() {
    GameManagerScript* manager = GameManagerScript::Instance();
    // The manager is checked before anything is unlocked, so a false result means nothing was
    // granted.
    if (!manager) return false;
    using Collection = PlayerState::Collection;
    // Stays open until the function returns, so the unlocks and the experience all fall within one
    // transaction.
    SaveTransaction grant;
    int gained = PlayerState::ExpOf(Collection::Pilots, code());
    PlayerState::Unlock(Collection::Pilots, code());
    // Both lists are read after the pilot's unlock, and the order matters: the number of distinct
    // pilots goes into the helmet rules and should count the new one.
    const OwnedCodeList pilots(GameSaveManager::LoadValueFromFile(SaveKeys::OwnedPilots));
    const OwnedCodeList helmets(GameSaveManager::LoadValueFromFile(SaveKeys::OwnedHelmets));
    for (const std::string& helmet : PilotHelmetGrants::For(code(), pilots.DistinctCount(), helmets, CatalogueHelmets())) {
        // Only a helmet whose Unlock returns true adds experience. With 100 for the pilot and
        // helmets worth 20 and 30, the second one refused, gained ends at 120.
        if (PlayerState::Unlock(Collection::Helmets, helmet)) gained += PlayerState::ExpOf(Collection::Helmets, helmet);
    }
    // One grant for the pilot and its helmets together.
    manager->GetPlayerExp(gained, 0);
    return true;
}

void HomeSelectPilotButton::TellSelected() {
    if (HomePilotsMenuController* section = _controller.Get()) section->SelectPlayerPilot(code());
}

void HomeSelectPilotButton::GoToShop() {
    if (HomePilotsMenuController* section = _controller.Get()) section->GoToShop();
}

void HomeSelectPilotButton::ReloadHome() {
    if (HomePilotsMenuController* section = _controller.Get()) section->ReloadHomePlayerPanel();
}

void HomeSelectPilotButton::PlaceModel(GameObject& model) const {
    // The card's pilot stands still at the card's size (the home's breathing would resize it).
    if (auto* animator = model.GetComponent<Animator>()) animator->SetEnabled(false);
    model.transform().SetLocalPosition(kModelAt);
    model.transform().SetLocalScale(kModelScale);
}

} // namespace brivex
