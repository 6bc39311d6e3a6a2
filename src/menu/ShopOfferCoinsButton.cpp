/*
 * Reads a coin bag's amount when the offer is set up, shows it, and grants that same amount on
 * each purchase without touching an availability flag.
 */
#include "menu/ShopOfferCoinsButton.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "menu/MenuLabels.h"
#include "menu/ShopOfferGrant.h"
#include "presentation/MusicManager.h"

namespace brivex {

void ShopOfferCoinsButton::SetOfferButton() {
    SetTitle();
    // Kept in a field so that the label and the purchase use one figure.
    _coinsValue = GameSaveManager::LoadValueFromFile(SaveKeys::ShopCoinBag.For(_offerCode));
    // The bag says what it holds.
    if (!_additionalOfferTexts.empty()) {
        MenuLabels::Set(_additionalOfferTexts.front(),
                        MenuLabels::Replace(MenuLabels::Localized("shop.offers.coinsBag", "[val] monete"), "[val]",
                                            GameManagerScript::NumericFormat(_coinsValue)));
    }
}

void ShopOfferCoinsButton::BuyOfferCallback() {
    PlayerState::GrantCoins(_coinsValue);
    // Follows the grant, so the home reloads with the coins already added.
    if (ShopOffersHost* host = shop()) host->ReloadHome();
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBuyObjectSFX", 0.6f);
}

} // namespace brivex
