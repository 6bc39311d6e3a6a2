#include "menu/HomeMapsMenuController.h"

#include <algorithm>
#include <string>

#include "core/GameSaveManager.h"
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
               std::to_string(GameSaveManager::LoadValueFromFile(MapButtonView::TROPHIES_KEY, 0)) + "/" +
                   std::to_string(MapButtonView::TOTAL_TROPHIES));
    }
    FitTracksRow();
    StartRoutine(PlayMapsAnim());
}

void HomeMapsMenuController::FitTracksRow() {
    ScrollRect* scroll = _scroll.Get();
    if (!scroll || !scroll->content || !scroll->viewport) return;
    const float view = scroll->viewport->rect().width, row = scroll->content->rect().width;
    scroll->horizontal = row > view;
    const Vector2 at = scroll->content->anchoredPosition();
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
