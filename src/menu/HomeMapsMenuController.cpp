/*
 * Lays out the row of track cards, fills them and reveals them one after another. Each time the
 * menu is enabled it fits the row to the current viewport and restarts the reveal, while the
 * trophy total is written on the first showing only. A language load also sets the cards again
 * through LoadMaps.
 */
#include "menu/HomeMapsMenuController.h"

#include <algorithm>
#include <string>

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "menu/HomeSelectMapButton.h"
#include "menu/MapButtonView.h"
#include "menu/MenuLabels.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/PlayerPanel.h"

namespace brivex {

using L = MenuLabels;

void HomeMapsMenuController::OnEnable() {
    HomeSectionController::OnEnable(); // the texts, the first time
    if (!_shownOnce) {
        _shownOnce = true;
        L::Set(_pilotsPlayerTrophiesText,
               std::to_string(GameSaveManager::LoadValueFromFile(SaveKeys::Trophies)) + "/" +
                   std::to_string(MapButtonView::TOTAL_TROPHIES));
    }
    FitTracksRow();
    StartRoutine(PlayMapsAnim());
}

void HomeMapsMenuController::FitTracksRow() {
    ScrollRect* scroll = _scroll.Get();
    if (!scroll || !scroll->content || !scroll->viewport) return;
    const Rect viewRect = scroll->viewport->rect();
    // Half a gap, 18 units, is kept free of the view's height. The lower bound keeps the scale
    // positive even in a tiny or negative space.
    const float scale =
        std::clamp((viewRect.height - CARD_GAP / 2) / HomeSelectMapButton::CARD_HEIGHT, 0.1f, MAX_CARD_SCALE);
    const float step = HomeSelectMapButton::CARD_WIDTH * scale + CARD_GAP;
    const float top = (viewRect.height - HomeSelectMapButton::CARD_HEIGHT * scale) / 2;
    for (size_t i = 0; i < _selectMapButtons.size(); ++i) {
        HomeSelectMapButton* card = _selectMapButtons[i].Get();
        auto* rect = card ? card->gameObject().GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        card->transform().SetLocalScale(scale);
        rect->SetAnchoredPosition({CARD_GAP + static_cast<float>(i) * step, -top});
    }
    // One leading gap plus a step per card, each step ending in its own gap. With a step of 400,
    // four cards start at 36, 436, 836 and 1236 and the row is 1636 wide. An empty entry still
    // keeps its slot.
    const float row = CARD_GAP + static_cast<float>(_selectMapButtons.size()) * step;
    scroll->content->SetSizeDelta({row, scroll->content->sizeDelta().y});
    const float view = viewRect.width;
    scroll->horizontal = row > view;
    const Vector2 at = scroll->content->anchoredPosition();
    // In a view 1500 wide that row scrolls, its x held between -136 and 0; in one 2000 wide it
    // stands still at 182. The clamp runs only when the row is wider than the view, so its lower
    // bound is below zero.
    scroll->content->SetAnchoredPosition({scroll->horizontal ? std::clamp(at.x, view - row, 0.0f) : (view - row) / 2, at.y});
}

void HomeMapsMenuController::LoadMaps() {
    for (size_t i = 0; i < _selectMapButtons.size(); ++i) {
        if (HomeSelectMapButton* button = _selectMapButtons[i].Get()) {
            button->SetButton("Map" + std::to_string(i + 1), static_cast<int>(i));
        }
    }
}

void HomeMapsMenuController::LoadTraductions() {
    HomeSectionController::LoadTraductions();
    LoadMaps();
}

void HomeMapsMenuController::ReloadPlayerPanel() {
    if (PlayerPanel* panel = _playerPanel.Get()) panel->Reload();
}

// Hides the whole row first, then shows a card every 0.08 s, so the fourth appears after about
// 0.24 s.
Routine HomeMapsMenuController::PlayMapsAnim() {
    for (const auto& button : _selectMapButtons) {
        if (HomeSelectMapButton* b = button.Get()) b->gameObject().SetActive(false);
    }
    for (const auto& button : _selectMapButtons) {
        if (HomeSelectMapButton* b = button.Get()) b->gameObject().SetActive(true);
        co_await WaitForSeconds(REVEAL_STEP);
    }
}

} // namespace brivex
