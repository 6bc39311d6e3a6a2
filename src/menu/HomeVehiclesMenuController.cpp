#include "menu/HomeVehiclesMenuController.h"

namespace brivex {

void HomeVehiclesMenuController::LoadVehicles() {}

} // namespace brivex
