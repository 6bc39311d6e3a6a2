/*
 * Keeps the raw contents text read at setup and parses it both for the ownership check and for the
 * purchase. The check runs at setup and at each later enabling. A purchase grants the parts, marks
 * the offer taken and syncs before it hands over the experience and refreshes the shop.
 */
#include "menu/ShopOfferCustomButton.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "menu/ShopOfferGrant.h"
#include "menu/ShopOffers.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/MusicManager.h"

namespace brivex {

void ShopOfferCustomButton::OnEnable() {
    // Before SetOffer has run there is no code, and the availability key would end at its prefix.
    if (!_offerCode.empty()) CheckOfferAvailability();
}

void ShopOfferCustomButton::SetOfferButton() {
    SetTitle();
    for (size_t n = 0; n < _additionalOfferTexts.size(); ++n) {
        // Suffixes count from 1 while the vector counts from 0: label 0 shows "_t1", label 1 shows
        // "_t2".
        if (Text* text = _additionalOfferTexts[n].Get()) text->SetText(OfferText("_t" + std::to_string(n + 1)));
    }
    _offerInfo = GameSaveManager::LoadValueFromFile("data.shop.offers." + _offerCode, std::string());
    CheckOfferAvailability();
}

void ShopOfferCustomButton::CheckOfferAvailability() {
    const std::string owned = GameSaveManager::LoadValueFromFile("player.unlockedVehicles", std::string());
    if (!ShopOffers::HoldsOwnedVehicle(ShopOffers::ParseParts(_offerInfo), owned)) return;
    GameSaveManager::SaveKeyToFileAndSync("player.shop.offers.available." + _offerCode, std::string("N"));
    gameObject().SetActive(false);
}

void ShopOfferCustomButton::BuyOfferCallback() {
    const auto granted = ShopOfferGrant::GrantBundle(ShopOffers::ParseParts(_offerInfo));
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBuyObjectSFX", 0.6f);
    SaveTaken();
    GameSaveManager::SyncFile();
    // GrantBundle saves pilots and vehicles without experience and returns the sum, so one of each
    // at the default 100 arrives here as a single 200.
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->GetPlayerExp(granted.exp, 0);
    if (ShopOffersHost* host = shop()) {
        host->ReloadHome();
        if (granted.pilotGranted) host->ReloadPilotsMenu();
        if (granted.vehicleGranted) host->ReloadVehiclesMenu();
    }
    gameObject().SetActive(false);
}

} // namespace brivex
