#pragma once
// The pop-up that shows a newly rolled flash offer over the home: its close button is child 0,
// the offer's card is built under child 1 from the template addressed by the offer's code.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "menu/ShopOffersHost.h"

namespace brivex {

class FlashOfferPanelController : public Component {
public:
    void Awake() override;
    void SetOfferPanel(ShopOffersHost* shopController, const std::string& offerCode);
    void ClosePanel();

private:
    Routine LoadFlashOffer(std::string offerCode);
    Ref<ShopOffersHost> _shopController;
    std::string _flashOfferCode;
};

} // namespace brivex
