#include "intro/IntroController.h"

#include "core/GameCatalogue.h"

namespace brivex {

void IntroController::GenerateDataInfo() { GameCatalogue::GenerateDataInfo(); }

} // namespace brivex
