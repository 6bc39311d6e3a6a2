#pragma once
// The shop section of the home menu: the seven fixed offers, the flash offers on sale in front of
// them with their countdowns, the shop's helmet panel, and the badge on the home shop button while
// a flash offer is on. Offers appear one after another each time the section is shown.
#include <array>
#include <string>
#include <vector>

#include "menu/HomeSectionController.h"
#include "menu/ShopOffers.h"
#include "menu/ShopOffersHost.h"

namespace brivex {

class Image;
class ShopOfferBaseButton;

class HomeShopMenuController : public HomeSectionController, public ShopOffersHost {
public:
    static constexpr const char* SHOP_HELMETS = "h7;h11;h12;h20^1^4";

    // Set in the scene.
    Ref<Text> _trad_buyHelmetText;
    Ref<Text> _shopPlayerCoinsText, _shopPlayerLevelText;
    Ref<Image> _shopPlayerExpImage;
    Ref<GameObject> _offersPanel; // parent of the offer buttons; child order = _offersList
    std::array<Ref<ShopOfferBaseButton>, ShopOffers::FIXED_COUNT> _offerButtons;
    Ref<Button> _buyHelmetButton;
    Ref<GameObject> _shopBadge; // on the home shop button

    void Awake() override;
    void OnEnable() override;
    void LoadTraductions() override;
    // Sets the fixed offers up; the home runs it at every start-up.
    void LoadShop();
    void LoadShopAlertPopup() override;
    void ReloadPlayerPanel() override;
    void ReloadHome() override;
    void ReloadPilotsMenu() override;
    void ReloadVehiclesMenu() override;
    void ShowBuyHelmetsPanel();

    const std::vector<std::string>& offersList() const { return _offersList; }

private:
    Routine LoadFlashOffers();
    Routine PlayShopAnim();
    bool FlashOffersToBuild() const;

    std::vector<std::string> _offersList;
    std::vector<std::string> _builtFlashOffers;
    bool _loadFlashOffers = false;
    bool _shown = false;
};

} // namespace brivex
