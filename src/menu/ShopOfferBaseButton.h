#pragma once
// The common part of the shop's offer buttons: the offer's code and its shop, the title and
// description labels, and taking the offer. Each kind sets its button up and grants its contents.
#include <string>
#include <vector>

#include "menu/ShopOffersHost.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class Text;

class ShopOfferBaseButton : public Component {
public:
    // Wired by the scene: the button (may be none), the title and the description labels.
    void SetParts(Button* offerButton, Text* titleText, std::vector<Text*> additionalTexts);
    void SetOffer(ShopOffersHost* shopController, const std::string& offerCode);
    void TakeOffer();
    const std::string& offerCode() const { return _offerCode; }

protected:
    virtual void SetOfferButton() {}
    virtual void BuyOfferCallback() {}
    // "shop.offers." + code + suffix, falling back to "offer_title".
    std::string OfferText(const std::string& suffix = "") const;
    void SetTitle();
    void BindTakeOffer();
    void SaveTaken() const; // availability "N" (synced with the caller's transaction)
    ShopOffersHost* shop() const { return _shopController.Get(); }

    Ref<Button> _offerButton;
    Ref<Text> _offerTitleText;
    std::vector<Ref<Text>> _additionalOfferTexts;
    Ref<ShopOffersHost> _shopController;
    std::string _offerCode;

private:
    bool _takeBound = false;
};

} // namespace brivex
