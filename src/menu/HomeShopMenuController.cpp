#include "menu/HomeShopMenuController.h"

namespace brivex {

void HomeShopMenuController::LoadShop() {}

} // namespace brivex
