#pragma once
// The academy menu: the four academy tracks in a row and, for the chosen track, its three level
// cards. Tracks and levels open one after another as levels are completed; the stars line counts
// the academy stars collected out of 36. The back button returns to the home panel.
#include <array>
#include <string>

#include "menu/HomeSectionController.h"
#include "platform/render/Sprite.h"

namespace brivex {

class HomeSelectAcademyLevelButton;
class PlayerPanel;

// The title is the section's (home.academy.title), the back button the section's too.
class HomeAcademyMenuController : public HomeSectionController {
public:
    static constexpr int TOTAL_STARS = 36;
    static constexpr float REVEAL_DELAY = 0.116f;
    static constexpr float REVEAL_STEP = 0.05f;

    // One academy track button (added at run time to each button under the tracks row).
    class AcademySelectTrackButton : public Component {
    public:
        void SetButton(HomeAcademyMenuController* controller, const std::string& trackCode, int trackIndex, bool locked);
        void SetSelected(bool selected);
        bool IsLocked() const { return _isLocked; }
        void SelectTrack();
        // The button's name label (child 0) in the current language.
        void LoadTraductions();

        const std::string& trackCode() const { return _trackCode; }

    private:
        Ref<HomeAcademyMenuController> _controller;
        Ref<GameObject> _selectedTick; // child 1 of the button
        std::string _trackCode;
        int _trackIndex = 0;
        bool _isLocked = false;
        bool _wired = false;
    };

    // Scene references.
    std::array<const Sprite*, 3> _trackButtonSprites{}; // [0] normal, [1] selected, [2] locked
    Ref<Text> _playerStarsCountText;
    Ref<PlayerPanel> _playerPanel; // the player's level and experience bar
    Ref<GameObject> _tracksButtonsPanel; // grid layout; the four track buttons as children 0 to 3
    Ref<GameObject> _levelButtonsPanel;  // grid layout; the three level cards as children 0 to 2
    std::array<Ref<HomeSelectAcademyLevelButton>, 3> _levelButtons;

    void OnEnable() override;

    void LoadAcademy();
    void LoadTraductions() override;
    void ReloadPlayerPanel() override;
    void LoadTracksButtons();
    void SelectTrack(const std::string& trackCode, int trackIndex);
    void LoadLevelsButtons(const std::string& trackCode, int trackNum);
    void LoadLevelsButtonsGraphics();
    void ResizeButtonsSpacing();
    Routine PlayMapsAnim();

    const std::string& selectedTrack() const { return _selectedTrack; }

private:
    AcademySelectTrackButton* TrackButton(int index) const;
    int TrackButtonCount() const;

    std::string _selectedTrack = "Map1";
    int _selectedTrackNum = 1;
};

} // namespace brivex
