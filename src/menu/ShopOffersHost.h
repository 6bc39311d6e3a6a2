#pragma once
// What an offer button asks of the shop it sits in once an offer is taken: refresh the views that
// show what the player owns, and the flash badge on the home shop button.
namespace brivex {

class ShopOffersHost {
public:
    virtual ~ShopOffersHost() = default;
    virtual void ReloadHome() = 0;
    virtual void ReloadPilotsMenu() = 0;
    virtual void ReloadVehiclesMenu() = 0;
    virtual void LoadShopAlertPopup() = 0;
};

} // namespace brivex
