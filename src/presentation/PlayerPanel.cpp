/*
 * Fills the coin text, level text and experience bar from stored values in one pass. A widget
 * whose reference is empty is skipped and the others are still filled.
 */
#include "presentation/PlayerPanel.h"

#include <algorithm>
#include <string>

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brivex {

void PlayerPanel::Reload() {
    const int coins = GameSaveManager::LoadValueFromFile(SaveKeys::Coins);
    const int level = GameSaveManager::LoadValueFromFile(SaveKeys::Level);
    const int experience = GameSaveManager::LoadValueFromFile(SaveKeys::Exp);
    // The need is stored per level, so the level has to be read first to form this key.
    const int needed = GameSaveManager::LoadValueFromFile(SaveKeys::LevelExpNeeded.For(std::to_string(level)));
    if (Text* text = _coinsText.Get()) text->SetText(GameManagerScript::NumericFormat(coins));
    if (Text* text = _levelText.Get()) text->SetText(std::to_string(level));
    if (Image* bar = _experienceBar.Get()) bar->fillAmount = ExperienceFill(experience, needed);
}

float PlayerPanel::ExperienceFill(int experience, int needed) {
    if (needed <= 0) return 1;
    // The casts avoid integer division, which would leave the bar empty until the level is full:
    // 150 of 600 gives 0.25, and 700 of 600 is clamped to 1.
    return std::clamp(static_cast<float>(experience) / static_cast<float>(needed), 0.0f, 1.0f);
}

} // namespace brivex
