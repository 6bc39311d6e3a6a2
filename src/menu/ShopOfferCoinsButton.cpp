#include "menu/ShopOfferCoinsButton.h"

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "menu/ShopOfferGrant.h"
#include "presentation/MusicManager.h"

namespace brivex {

void ShopOfferCoinsButton::SetOfferButton() {
    SetTitle();
    _coinsValue = GameSaveManager::LoadValueFromFile("data.shop.offers." + _offerCode, 0);
}

void ShopOfferCoinsButton::BuyOfferCallback() {
    PlayerState::GrantCoins(_coinsValue);
    if (ShopOffersHost* host = shop()) host->ReloadHome();
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBuyObjectSFX", 0.6f);
}

} // namespace brivex
