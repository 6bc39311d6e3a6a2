#pragma once
// The tracks menu: one button per endless track, the trophies collected, and the player's level.
// Opened from mode selection; its back button returns to the home panel.
#include <vector>

#include "menu/HomeSectionController.h"

namespace brivex {

class HomeSelectMapButton;
class PlayerPanel;
class ScrollRect;

// The title is the section's (menu.maps.title), the back button the section's too.
class HomeMapsMenuController : public HomeSectionController {
public:
    static constexpr float REVEAL_STEP = 0.08f;

    // Scene references.
    Ref<Text> _pilotsPlayerTrophiesText;
    // The player's level and experience bar: the kit's player panel.
    Ref<PlayerPanel> _playerPanel;
    std::vector<Ref<HomeSelectMapButton>> _selectMapButtons; // entry i shows "Map" followed by i + 1
    Ref<ScrollRect> _scroll; // "ButtonsScrollbar", holding the track buttons

    void OnEnable() override;

    void LoadMaps();
    void LoadTraductions() override;
    void ReloadPlayerPanel() override;
    Routine PlayMapsAnim();
    // Where every track fits on screen, the row stands still in the middle; otherwise it scrolls.
    void FitTracksRow();

private:
    bool _shownOnce = false;
};

} // namespace brivex
