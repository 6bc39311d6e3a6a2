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
    static constexpr int TRACKS = 4;
    static constexpr float CARD_GAP = 36;       // around and between the cards
    static constexpr float MAX_CARD_SCALE = 1.25f; // a taller screen (4:3) shows them larger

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
    // The cards as tall as the view lets them be (up to MAX_CARD_SCALE), side by side and in the
    // middle of its height. Where every
    // track fits on screen the row stands still in the middle; otherwise it scrolls.
    void FitTracksRow();

private:
    bool _shownOnce = false;
};

} // namespace brivex
