#pragma once
// A start-up of the home that opened nothing else may roll a new flash offer: once enough races
// have passed since the last roll, one more offer goes on show and pops up over the home, and
// the shop's badge learns of it. Lives beside the home controller, which asks it after its own
// start-up events.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class HomeShopMenuController;

class HomeFlashOfferStartup : public Component {
public:
    Ref<HomeShopMenuController> _shopSectionPanel; // set in the scene

    // Makes a new flash offer active when one is due and shows it in a pop-up over the home.
    void RollFlashOffer();

private:
    Routine ShowFlashOfferPopup(std::string offerCode);
};

} // namespace brivex
