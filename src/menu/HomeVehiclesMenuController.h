#pragma once
// The vehicles collection section of the home menu.
#include "menu/HomeSectionController.h"

namespace brivex {

class HomeVehiclesMenuController : public HomeSectionController {
public:
    // Fills the section from the save file; the home runs it at every start-up.
    void LoadVehicles();
};

} // namespace brivex
