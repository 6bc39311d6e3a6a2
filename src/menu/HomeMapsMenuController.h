#pragma once
// The tracks and quests section of the home menu.
#include "menu/HomeSectionController.h"

namespace brivex {

class HomeMapsMenuController : public HomeSectionController {
public:
    // Fills the section from the save file; the home runs it at every start-up.
    void LoadMaps();
};

} // namespace brivex
