/*
 * Sells a bundle that can be taken once. Setup loads the contents into _offerInfo, which both the
 * ownership check and the purchase parse. The check runs at setup and again on enabling, since a
 * vehicle may have been gained elsewhere in between; the purchase relies on the stored
 * availability flag, then refreshes the menus its result names.
 */
#include "menu/ShopOfferCustomButton.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "menu/ShopOfferGrant.h"
#include "menu/ShopOffers.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/MusicManager.h"

namespace brivex {

void ShopOfferCustomButton::OnEnable() {
    // Until SetOffer has given a code there is no offer to check or withdraw.
    if (!_offerCode.empty()) CheckOfferAvailability();
}

void ShopOfferCustomButton::SetOfferButton() {
    SetTitle();
    for (size_t n = 0; n < _additionalOfferTexts.size(); ++n) {
        // Label indexes start at 0 but text keys at 1: the first label reads "_t1", the second
        // "_t2".
        if (Text* text = _additionalOfferTexts[n].Get()) text->SetText(OfferText("_t" + std::to_string(n + 1)));
    }
    // Must be read before the check below, which looks for owned vehicles in it.
    _offerInfo = GameSaveManager::LoadValueFromFile(SaveKeys::ShopOfferContents.For(_offerCode));
    CheckOfferAvailability();
}

void ShopOfferCustomButton::CheckOfferAvailability() {
    const std::string owned = GameSaveManager::LoadValueFromFile(SaveKeys::OwnedVehicles);
    if (!ShopOffers::HoldsOwnedVehicle(ShopOffers::ParseParts(_offerInfo), owned)) return;
    PlayerState::SetFlag(SaveKeys::OfferAvailable.For(_offerCode), false);
    gameObject().SetActive(false);
}

void ShopOfferCustomButton::BuyOfferCallback() {
    if (!SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::OfferAvailable.For(_offerCode)))) return; // taken already
    ShopOfferGrant::Result granted;
    {
        // Everything in the bundle, its experience and the "taken" mark reach the disk together.
        SaveTransaction take;
        granted = ShopOfferGrant::GrantBundle(ShopOffers::ParseParts(_offerInfo));
        SaveTaken();
        // GrantBundle saves pilots and vehicles without their experience, so the sum is paid here,
        // once.
        if (GameManagerScript* manager = GameManagerScript::Instance()) manager->GetPlayerExp(granted.exp, 0);
    }
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBuyObjectSFX", 0.6f);
    if (ShopOffersHost* host = shop()) {
        // The transaction's scope has closed by now, so the menus reload after the whole purchase
        // is recorded.
        host->ReloadHome();
        if (granted.pilotGranted) host->ReloadPilotsMenu();
        if (granted.vehicleGranted) host->ReloadVehiclesMenu();
    }
    gameObject().SetActive(false);
}

} // namespace brivex
