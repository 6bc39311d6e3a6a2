#include "menu/HomeMapsMenuController.h"

namespace brivex {

void HomeMapsMenuController::LoadMaps() {}

} // namespace brivex
