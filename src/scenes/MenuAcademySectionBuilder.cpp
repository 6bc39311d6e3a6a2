/*
 * Lays out the academy section inside the common menu frame: a row of track buttons at the top, a
 * row of three level cards in the middle and a bar with the player and a star count at the bottom.
 * The pieces are created without their texts and handed to HomeAcademyMenuController through its
 * fields. Both rows are single-line grids, so the grid, not the buttons, decides where each cell
 * stands.
 */
#include "scenes/MenuAcademySectionBuilder.h"

#include <string>

#include "menu/AcademyGridFit.h"
#include "menu/HomeAcademyMenuController.h"
#include "menu/HomeSelectAcademyLevelButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "presentation/PlayerPanel.h"
#include "scenes/MenuCardParts.h"
#include "scenes/MenuLevelCardBuilder.h"
#include "scenes/MenuSectionFrame.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;

constexpr int TRACKS = 4;
// Used for the buttons and for the grid cell and row that hold them, so the three stay equal.
constexpr float TRACK_BUTTON_HEIGHT = 150;

// A row of cells, centred in its parent; wide enough for the row at its widest spacing.
GameObject* Row(GameObject& parent, const std::string& name, Vector2 cell, const UiRect& rect) {
    GameObject* row = ui::CreateRect(parent, name, rect);
    auto* grid = row->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    // One fixed row keeps the cells on a single line whatever their number, and the row stays
    // centred as cells are added.
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->keepCellsOfHiddenChildren = true; // the reveal shows them one by one without a shift
    return row;
}

void BuildTrackButtons(HomeAcademyMenuController& section, GameObject& row) {
    // The order is plain, selected, locked. The loop below relies on it when it gives sprite 1 to
    // the first track and sprite 0 to the others.
    section._trackButtonSprites = {SceneSprite("menu_academy_track"), SceneSprite("menu_academy_track_selected"),
                                   SceneSprite("menu_academy_track_locked")};
    for (int i = 0; i < TRACKS; ++i) {
        Button* button = ui::CreateButton(row, "AcademyTrack" + std::to_string(i + 1) + "Button",
                                          section._trackButtonSprites[i == 0 ? 1 : 0], "",
                                          UiRect::Centered({AcademyGridFit::TRACK_BUTTON_WIDTH, TRACK_BUTTON_HEIGHT}));
        button->disabledColor = Color::White(); // the locked look is its own picture
        // Child 0: the track's name; child 1: the selection tick (track 1 starts selected).
        CreateLabel(button->gameObject(), "Text", "", MenuCardParts::TopLeft(136, 22, 280, 96), Bright.Fit({22, 38}));
        // The positive offset from the top-right corner makes the tick stick out over the button's
        // edge.
        kit::CreateFittedPicture(button->gameObject(), "SelectedTick", "ui_tick", UiRect::Anchored({1, 1}, {18, 22}, {76, 76}))
            ->gameObject()
            .SetActive(i == 0);
    }
}

} // namespace

GameObject* MenuAcademySectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "AcademySection");
    auto* section = frame.root->AddComponent<HomeAcademyMenuController>();
    WireMenuSection(*section, frame, menu, "home.academy.title", "modalità accademia");

    const Vector2 trackCell{AcademyGridFit::TRACK_BUTTON_WIDTH, TRACK_BUTTON_HEIGHT};
    // The row hangs from the top edge by its centre, so moving it down by half its height, 75 of
    // 150, puts its top flush with the content's top.
    GameObject* tracks = Row(*frame.content, "TracksButtonsPanel", trackCell,
                             {{0.5f, 1}, {0.5f, 1}, {0, -trackCell.y / 2}, {4000, trackCell.y}, {0.5f, 0.5f}});
    section->_tracksButtonsPanel = tracks;
    BuildTrackButtons(*section, *tracks);

    // The cards fill what the track buttons and the player bar leave; the section scales them to it.
    GameObject* levelsArea = ui::CreateRect(*frame.content, "LevelsArea", {{0, 0}, {1, 1}, {0, -18}, {0, -300}, {0.5f, 0.5f}});
    // The area above is 300 shorter than the content and shifted down by 18, which leaves 168 free
    // at the top and 132 at the bottom: the 150 track row plus a gap of 18, and the 116 bar plus a
    // gap of 16. A change to either height has to be carried into those numbers.
    const Vector2 levelCell{MenuLevelCardBuilder::WIDTH, MenuLevelCardBuilder::HEIGHT};
    GameObject* levels = Row(*levelsArea, "LevelButtonsPanel", levelCell, UiRect::Centered({4000, levelCell.y}));
    section->_levelButtonsPanel = levels;
    // Slots count from 0, while the number given to the card builder starts at 1.
    for (int i = 0; i < 3; ++i) section->_levelButtons[i] = MenuLevelCardBuilder::Build(*levels, i + 1);

    GameObject* bar = ui::CreateRect(*frame.content, "PlayerBar", {{0, 0}, {1, 0}, {0, 0}, {0, 116}, {0.5f, 0}});
    PlayerPanel* player = CreatePlayerPanel(*bar, "PlayerPanel", UiRect::Anchored({0.5f, 0.5f}, {-170, 0}, {900, 140}));
    // At 0.8 the 900 by 140 panel takes up 720 by 112, which fits the bar's height of 116.
    player->gameObject().transform().SetLocalScale(0.8f);
    section->_playerPanel = player;
    section->_playerStarsCountText = MenuCardParts::CountPill(*bar, "StarsCount", "ui_star",
                                                              UiRect::Anchored({0.5f, 0.5f}, {430, 0}, {260, 100}));
    return frame.root;
}

} // namespace brivex
