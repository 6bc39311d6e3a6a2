#pragma once
// A coin bag: pays its coins every time it is taken; never withdrawn.
#include "menu/ShopOfferBaseButton.h"

namespace brivex {

class ShopOfferCoinsButton : public ShopOfferBaseButton {
public:
    int coinsValue() const { return _coinsValue; }

protected:
    void SetOfferButton() override;
    void BuyOfferCallback() override;

private:
    int _coinsValue = 0;
};

} // namespace brivex
