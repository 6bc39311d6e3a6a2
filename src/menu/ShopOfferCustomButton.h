#pragma once
// A bundle of the shop's fixed list: taken once, and withdrawn for good as soon as the player owns
// one of its vehicles by any means.
#include <string>

#include "menu/ShopOfferBaseButton.h"

namespace brivex {

class ShopOfferCustomButton : public ShopOfferBaseButton {
public:
    void OnEnable() override;
    // Withdraws the offer (availability "N", synced) and hides it when it holds an owned vehicle.
    void CheckOfferAvailability();

protected:
    void SetOfferButton() override;
    void BuyOfferCallback() override;

private:
    std::string _offerInfo;
};

} // namespace brivex
