#include "menu/HomeAcademyMenuController.h"

namespace brivex {

void HomeAcademyMenuController::LoadAcademy() {}

} // namespace brivex
