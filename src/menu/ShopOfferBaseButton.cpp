/*
 * Runs the sequence the offer buttons share. SetParts stores the scene's labels and button, then
 * SetOffer records the shop and code, binds the tap and lets the subclass fill itself in through
 * SetOfferButton. A tap travels through TakeOffer to the subclass's BuyOfferCallback.
 */
#include "menu/ShopOfferBaseButton.h"

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brivex {

void ShopOfferBaseButton::SetParts(Button* offerButton, Text* titleText, std::vector<Text*> additionalTexts) {
    _offerButton = offerButton;
    _offerTitleText = titleText;
    _additionalOfferTexts.clear();
    for (Text* text : additionalTexts) _additionalOfferTexts.emplace_back(text);
}

void ShopOfferBaseButton::SetOffer(ShopOffersHost* shopController, const std::string& offerCode) {
    _shopController = shopController;
    _offerCode = offerCode;
    // The shop and code are stored before this point because SetOfferButton overrides build their
    // save keys and texts from _offerCode.
    BindTakeOffer();
    SetOfferButton();
}

void ShopOfferBaseButton::TakeOffer() { BuyOfferCallback(); }

std::string ShopOfferBaseButton::OfferText(const std::string& suffix) const {
    return GameSaveManager::LoadLocalizedString("shop.offers." + _offerCode + suffix, "offer_title");
}

void ShopOfferBaseButton::SetTitle() {
    if (Text* title = _offerTitleText.Get()) title->SetText(OfferText());
    Transform* take = transform().Find("TakeLabel");
    if (Text* label = take ? take->gameObject().GetComponent<Text>() : nullptr) {
        label->SetText(GameSaveManager::LoadLocalizedString("shop.offers.take", "prendi"));
    }
}

void ShopOfferBaseButton::BindTakeOffer() {
    Button* button = _offerButton.Get();
    // Without the flag, a second SetOffer would add another listener and one tap would run
    // TakeOffer twice. With no button the flag stays false, so a later call can still bind.
    if (!button || _takeBound) return;
    _takeBound = true;
    button->onClick.AddListener(this, &ShopOfferBaseButton::TakeOffer);
}

void ShopOfferBaseButton::SaveTaken() const {
    PlayerState::SetFlag(SaveKeys::OfferAvailable.For(_offerCode), false);
}

} // namespace brivex
