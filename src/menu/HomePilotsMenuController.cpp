#include "menu/HomePilotsMenuController.h"

namespace brivex {

void HomePilotsMenuController::LoadPilots() {}

} // namespace brivex
