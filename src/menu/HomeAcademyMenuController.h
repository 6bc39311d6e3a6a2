#pragma once
// The academy section of the home menu.
#include "menu/HomeSectionController.h"

namespace brivex {

class HomeAcademyMenuController : public HomeSectionController {
public:
    // Fills the section from the save file; the home runs it at every start-up.
    void LoadAcademy();
};

} // namespace brivex
