/*
 * Registers the race info panel and its six pages as templates that are built when asked for. The
 * panel holds the window, an empty "Pages" area, the title and the two buttons, and its controller
 * is added last. A page is a grid of texts, with pictures beside them, described by a small table
 * of entries; its layout follows from the number of entries. Pages are sized to fill the panel's
 * "Pages" area, so both share the window constants.
 */
#include "scenes/GameInfoPanelTemplates.h"

#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "race/GameInfoPanelController.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;

// As large as the screen allows: the long pages (six entries) stay readable on a phone.
constexpr float kWindowWidth = 1700;
constexpr float kWindowHeight = 960;
// 1700 - 120 = 1580, used both for the area in the panel and for the cell widths of the pages.
constexpr float kPageWidth = kWindowWidth - 120; // the "Pages" area each page fills

GameObject* BuildPanel(World& world, Transform* parent) {
    GameObject* root = world.CreateObject(GameInfoPanelTemplates::PANEL_ADDRESS, parent);
    // Kept inactive while its children are made, so the controller first becomes active with the
    // whole panel in place.
    root->SetActive(false);
    ui::Place(*root, UiRect::Fill());
    // The window goes inside the dimmed background, so the two count as a single child and "Pages"
    // is child 1. The order of the calls below fixes the other indices.
    CreateFrame(CreateDim(*root)->gameObject(), "Window", {kWindowWidth, kWindowHeight}, {0, -20});
    ui::CreateRect(*root, "Pages", UiRect::Centered({kPageWidth, kWindowHeight - 320}, {0, 20}));
    // The window is centred at y -20 and 960 high, so its top edge is at 460 and the header
    // straddles it.
    Image* header = ui::CreateImage(*root, "Header", SceneSprite("ui_panel_header"), UiRect::Centered({900, 130}, {0, 460}));
    header->type = Image::Type::Sliced;
    CreateLabel(header->gameObject(), "Title", "", UiRect::Fill(20), Title.Size(62));
    ui::CreateImage(*root, "Guide", SceneSprite("icon_pilot_model_2"), UiRect::Centered({200, 200}, {-kWindowWidth / 2 + 60, 430}));
    CreateKitButton(*root, "InfoContinueButton", ButtonStyle::Primary, "continua", UiRect::Centered({400, 140}, {260, -410}));
    CreateKitButton(*root, "InfoBackButton", ButtonStyle::Secondary, "indietro", UiRect::Centered({400, 140}, {-260, -410}));
    root->AddComponent<GameInfoPanelController>();
    root->SetActive(true);
    return root;
}

// One item picture of a page, with its text beside it.
struct Entry {
    // A bare pointer that is read when the page is built, long after registration: it has to be a
    // literal or live as long, and it must not be null.
    const char* sprite; // empty: a text without a picture
    int text;           // the text's index on the page
};

GameObject* BuildPage(World& world, Transform* parent, int page, std::vector<Entry> entries) {
    // The name counts pages from 1 but the text keys below count from 0, so page 5 is
    // "gameplay_info_1_6" with keys like "gameplay_info_1.5.3".
    const std::string name = std::string(GameInfoPanelTemplates::RACE_INFO_CODE) + "_" + std::to_string(page + 1);
    GameObject* root = world.CreateObject(name, parent);
    ui::Place(*root, UiRect::Fill());
    const int count = static_cast<int>(entries.size());
    // Two columns for long pages (filled column by column), one row per entry otherwise.
    const int columns = count > 3 ? 2 : 1;
    // Rounds up: 5 entries in 2 columns give (5 + 1) / 2 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Three rows could take 620 / 3 = 206 each and are capped at 200; with four rows the height
    // would drop to 155.
    const float rowHeight = std::min(200.0f, (kWindowHeight - 340) / static_cast<float>(rows));
    const int fontSize = count > 3 ? 36 : 44;
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->padding = {10, 10, 5, 5};
    grid->spacing = {20, 10};
    // Two cells of 1580 / 2 - 20 = 770, the spacing of 20 and the padding of 20 add up to the full
    // 1580.
    grid->cellSize = {kPageWidth / static_cast<float>(columns) - 20, rowHeight - 10};
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = rows;
    grid->childAlignment = TextAnchor::MiddleCenter; // a short page sits in the middle of the window
    for (int i = 0; i < count; ++i) {
        GameObject* cell = ui::CreateRect(*root, "Entry" + std::to_string(i), UiRect::Centered(grid->cellSize));
        const bool withPicture = entries[static_cast<size_t>(i)].sprite[0] != '\0';
        if (withPicture) {
            Image* picture = ui::CreateImage(*cell, "Picture", SceneSprite(entries[static_cast<size_t>(i)].sprite),
                                             UiRect::Anchored({0, 0.5f}, {10, 0}, {130, 130}));
            picture->preserveAspect = true;
        }
        const std::string key = std::string(GameInfoPanelTemplates::RACE_INFO_CODE) + "." + std::to_string(page) + "." +
                                std::to_string(entries[static_cast<size_t>(i)].text);
        // Beside a picture, which ends at 140, the text starts at 165 and ends 5 before the cell's
        // edge; without one it keeps 10 on either side.
        CreateLabel(*cell, "Text", key, {{0, 0}, {1, 1}, {withPicture ? 80.0f : 0.0f, 0}, {withPicture ? -170.0f : -20.0f, 0}, {0.5f, 0.5f}},
                    Note.Fit({22, fontSize}));
    }
    return root;
}

} // namespace

void GameInfoPanelTemplates::Register(TemplateRegistry& registry) {
    registry.Register(PANEL_ADDRESS, {"gameplay_info"}, BuildPanel);
    const std::vector<std::vector<Entry>> pages = {
        {{"ui_trophy", 0}, {"ui_arrow_up", 1}, {"ui_fuel_can", 2}, {"ui_brake_pedal", 3}},
        {{"items_coin", 0}, {"ui_icon_video", 1}},
        {{"items_fuel", 0}, {"ui_fuel_can", 1}},
        {{"items_turbo_3", 0}, {"items_turbo_5", 1}},
        {{"items_shield", 0}, {"ui_badge_shield", 1}},
        {{"items_death", 0}, {"items_block", 1}, {"items_oil", 2}, {"ui_trophy", 3}, {"ui_button_pause", 4}, {"ui_icon_video", 5}},
    };
    for (size_t page = 0; page < pages.size(); ++page) {
        // Copied for the builder below, which runs after the local table is gone.
        const std::vector<Entry> entries = pages[page];
        const int index = static_cast<int>(page);
        registry.Register(std::string(RACE_INFO_CODE) + "_" + std::to_string(page + 1), {"gameplay_info"},
                          [index, entries](World& world, Transform* parent) { return BuildPage(world, parent, index, entries); });
    }
}

} // namespace brivex
