#include "menu/HomeFreeCoinsButton.h"

#include "core/GameSaveManager.h"
#include "platform/ui/Text.h"

namespace brivex {

void HomeFreeCoinsButton::LoadTraductions() {
    if (Text* text = _trad_buttonText.Get()) {
        text->SetText(GameSaveManager::LoadLocalizedString("home.buttons.freeCoins", "monete <br> gratis"));
    }
}

} // namespace brivex
