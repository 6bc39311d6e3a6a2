#pragma once
// The shop section of the home menu.
#include "menu/HomeSectionController.h"

namespace brivex {

class HomeShopMenuController : public HomeSectionController {
public:
    // Fills the section from the save file; the home runs it at every start-up.
    void LoadShop();
};

} // namespace brivex
