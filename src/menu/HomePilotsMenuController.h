#pragma once
// The pilots collection section of the home menu.
#include "menu/HomeSectionController.h"

namespace brivex {

class HomePilotsMenuController : public HomeSectionController {
public:
    // Fills the section from the save file; the home runs it at every start-up.
    void LoadPilots();
};

} // namespace brivex
