// The UI kit's widgets as a player meets them: built by the kit, tapped through the event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UiTestWorld.h"
#include "core/GameSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedGrid.h"
#include "platform/ui/TabGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiQuery.h"
#include "presentation/PlayerPanel.h"
#include "scenes/UiKit.h"
#include "support/TempDataFolder.h"
#include "support/ScreenPoints.h"

using namespace brivex;
using brivex::test::UiTestWorld;

namespace {

// Builds widgets with the kit on a test canvas, steps a frame so that layouts place them, then
// taps their centres or reads their state, texts and screen rectangles. Child finds a part by its
// path below a root, such as "Grid/PageText". For a missing part it records a failure with the
// path and returns the root, so the test can go on without a null reference. Label styles and the
// experience fill are checked by tables of cases, and the player panel reads its figures from a
// save in a temporary folder.
GameObject& Child(GameObject& root, const std::string& path) {
    Transform* found = root.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject() : root;
}

} // namespace

TEST(UiKit, PagedGridTurnsPagesUnderAFinger) {
    UiTestWorld t;
    // Three columns and six items a page: the 14 items below fill pages of 6, 6 and 2, hence
    // "1/3".
    PagedGrid* grid = kit::CreatePagedGrid(*t.canvas, "Grid", UiRect::Centered({1200, 700}), {240, 220}, 3, 6);
    // Made 10 x 10 on purpose smaller than a cell, so the width of 240 checked later can only come
    // from the layout.
    for (int i = 0; i < 14; ++i) kit::CreateKitButton(*grid->content, "Item" + std::to_string(i), kit::ButtonStyle::Secondary, "", UiRect::Centered({10, 10}));
    t.Frame();
    EXPECT_EQ(grid->content->GetComponent<GridLayoutGroup>()->constraintCount, 3);
    EXPECT_EQ(&Child(*t.canvas, "Grid/PreviousButton"), &grid->previousButton->gameObject());
    EXPECT_EQ(ui::VisibleTextOf(Child(*t.canvas, "Grid/PageText")).value_or(""), "1/3");

    t.Tap(test::CentreOf(grid->nextButton->gameObject()));
    // The second tap reaches the last page. page() counts from 0 and the text from 1, so page 2 is
    // shown as "3/3".
    t.Tap(test::CentreOf(grid->nextButton->gameObject()));
    EXPECT_EQ(grid->page(), 2);
    // There is no page after this one, so the button goes away.
    EXPECT_FALSE(grid->nextButton->gameObject().activeSelf());
    // The last page holds Item12 and Item13.
    EXPECT_TRUE(Child(*grid->content, "Item13").activeSelf());
    EXPECT_FALSE(Child(*grid->content, "Item0").activeSelf());
    // The layout gives the page's items their cells.
    EXPECT_NEAR(ui::ScreenRectOf(Child(*grid->content, "Item12"))->w, 240, 0.5f);
    t.Tap(test::CentreOf(grid->previousButton->gameObject()));
    EXPECT_EQ(grid->page(), 1);
    EXPECT_EQ(grid->pageText->text(), "2/3");
}

TEST(UiKit, TabsAndTogglesAnswerTaps) {
    UiTestWorld t;
    TabGroup* tabs = kit::CreateTabs(*t.canvas, "Tabs", UiRect::Centered({1200, 700}), {"offerte", "monete"});
    ASSERT_EQ(tabs->tabCount(), 2);
    // Pages are named from 1 but indexed from 0.
    EXPECT_EQ(tabs->page(1), &Child(*t.canvas, "Tabs/Pages/Page2"));
    EXPECT_EQ(ui::VisibleTextOf(tabs->tab(0)->gameObject()).value_or(""), "offerte");
    // Tap positions come from screen rectangles, so the new widgets get a frame before the first
    // tap.
    t.Frame();
    t.Tap(test::CentreOf(tabs->tab(1)->gameObject()));
    EXPECT_EQ(tabs->selected(), 1);
    EXPECT_TRUE(tabs->page(1)->activeSelf());
    EXPECT_FALSE(tabs->page(0)->activeSelf());

    Toggle* toggle = kit::CreateToggle(*t.canvas, "MusicToggle", "ui_icon_music", "ui_icon_music_off",
                                       UiRect::Anchored({0, 0}, {20, 20}, {120, 120}));
    std::vector<bool> changes;
    // Records each call, so the final comparison checks number and order: one change for each tap,
    // on and then off.
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    t.Frame();
    // A new toggle starts off, with its "Off" picture showing.
    EXPECT_TRUE(Child(toggle->gameObject(), "Off").activeSelf());
    t.Tap(test::CentreOf(toggle->gameObject()));
    EXPECT_TRUE(Child(toggle->gameObject(), "On").activeSelf());
    EXPECT_FALSE(Child(toggle->gameObject(), "Off").activeSelf());
    t.Tap(test::CentreOf(toggle->gameObject()));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(UiKit, FitRangeSetsTheWholeRangeAndToleratesNull) {
    UiTestWorld t;
    Text* label = kit::CreateLabel(*t.canvas, "Label", "giri: 3", UiRect::Centered({300, 60}), kit::Bright.Fit({24, 50}));
    EXPECT_TRUE(label->bestFit);
    EXPECT_EQ(label->minSize, 24);
    EXPECT_EQ(label->maxSize, 50);
    // The upper end of the range is also the font size itself.
    EXPECT_EQ(label->fontSize, 50);
    // A null label is handed back as null, so the result of a failed lookup can be passed straight
    // in.
    EXPECT_EQ(kit::Fit(nullptr, {10, 20}), nullptr);
    Button* button = kit::CreateIconKitButton(*t.canvas, "ShareButton", kit::ButtonStyle::Secondary, "ui_icon_share",
                                              "condividi", UiRect::Centered({320, 150}));
    EXPECT_EQ(kit::LabelOf(button)->text(), "condividi");
    // The icon and the label have to be laid out before their rectangles are compared.
    t.Frame();
    // The label starts right of the icon.
    const auto icon = ui::ScreenRectOf(Child(button->gameObject(), "Icon"));
    const auto text = ui::ScreenRectOf(kit::LabelOf(button)->gameObject());
    // Both are optionals, and reading an empty one below would be undefined.
    ASSERT_TRUE(icon && text);
    EXPECT_GE(text->x, icon->x + icon->w);
}

// A named style gives the label its whole look; each change of a style touches only what it names.
TEST(UiKit, LabelStylesSetSizeAnchorColourWeightAndWrapping) {
    const Color red = Color::FromHex("#c62828");
    // minSize is compared only where bestFit is set, so the 0 in the fixed-size row is not
    // checked.
    struct Case {
        const char* what;
        kit::LabelStyle style;
        bool bestFit;
        int fontSize, minSize;
        TextAnchor anchor;
        Color color;
        bool bold, wrap;
    };
    // Later calls win over earlier ones: Body.Size(54) turns fitting off, and Fit({20, 44}) turns
    // it on again with 44 as the font size, leaving nothing of the 54. What a call does not name
    // stays, so Title.Size(80) is still centred, white and bold.
    const Case cases[] = {
        {"a title shrinks to fit", kit::Title, true, 62, 36, TextAnchor::MiddleCenter, Color::White(), true, true},
        {"a fixed size never shrinks", kit::Title.Size(80), false, 80, 0, TextAnchor::MiddleCenter, Color::White(), true, true},
        {"a fit range after a fixed size", kit::Body.Size(54).Fit({20, 44}), true, 44, 20, TextAnchor::MiddleCenter, kit::kInk,
         true, true},
        {"from the left", kit::Body.Left(), true, 48, 30, TextAnchor::MiddleLeft, kit::kInk, true, true},
        {"anchored elsewhere, tinted, regular, one line", kit::Figure.At(TextAnchor::UpperRight).Tinted(red).Regular().OneLine(),
         true, 50, 26, TextAnchor::UpperRight, red, false, false},
        {"running text", kit::Note, true, 44, 22, TextAnchor::MiddleLeft, kit::kInk, false, true},
    };
    UiTestWorld t;
    for (const Case& c : cases) {
        // The labels share a name, so each is checked through the returned pointer and not by a
        // search.
        Text* label = kit::CreateLabel(*t.canvas, "Label", "tempo: 00:00", UiRect::Centered({300, 60}), c.style);
        EXPECT_EQ(label->bestFit, c.bestFit) << c.what;
        EXPECT_EQ(label->fontSize, c.fontSize) << c.what;
        if (c.bestFit) {
            EXPECT_EQ(label->minSize, c.minSize) << c.what;
            // For a fitted label the font size and the top of the range must be the same number.
            EXPECT_EQ(label->maxSize, c.fontSize) << c.what;
        }
        EXPECT_EQ(label->alignment, c.anchor) << c.what;
        EXPECT_EQ(label->color, c.color) << c.what;
        EXPECT_EQ(label->bold, c.bold) << c.what;
        EXPECT_EQ(label->wrap, c.wrap) << c.what;
        // A label that caught taps would take them from the button it lies on.
        EXPECT_FALSE(label->raycastTarget) << c.what;
    }
}

// Provides the data folder for the save. The name differs from the PlayerPanel suite below because
// GoogleTest does not let TEST and TEST_F share a suite name.
class PlayerPanelTest : public test::TempDataFolderTest {};

TEST_F(PlayerPanelTest, ShowsCoinsLevelAndExperienceFromTheSave) {
    UiTestWorld t;
    // Must come before the writes below, so that they go to the test's folder.
    UseFolder(t.world);
    GameSaveManager::SaveKeyToFile("player.currency.coins", 1234567);
    GameSaveManager::SaveKeyToFile("player.level", 5);
    GameSaveManager::SaveKeyToFile("player.exp", 50);
    // The key ends in the level, so the 5 here must match the saved level; 50 of 200 points then
    // fill a quarter of the bar.
    GameSaveManager::SaveKeyToFile("data.level.expNeeded.5", 200);
    PlayerPanel* panel = kit::CreatePlayerPanel(*t.canvas, "PlayerPanel", UiRect::Centered({900, 140}));
    panel->Reload();
    // Checks that the kit has wired the panel's fields to the very components it built.
    EXPECT_EQ(panel->_coinsText, Child(*t.canvas, "PlayerPanel/Coins/CoinsText").GetComponent<Text>());
    EXPECT_EQ(panel->_levelText, Child(*t.canvas, "PlayerPanel/LevelBadge/LevelText").GetComponent<Text>());
    EXPECT_EQ(panel->_experienceBar, Child(*t.canvas, "PlayerPanel/Experience/Bar").GetComponent<Image>());
    // Thousands are split by dots.
    EXPECT_EQ(panel->_coinsText->text(), "1.234.567");
    EXPECT_EQ(panel->_levelText->text(), "5");
    EXPECT_FLOAT_EQ(panel->_experienceBar->fillAmount, 0.25f);
    t.Frame();
    // The row layout keeps the three parts side by side, left to right.
    const auto badge = ui::ScreenRectOf(Child(*t.canvas, "PlayerPanel/LevelBadge"));
    const auto bar = ui::ScreenRectOf(Child(*t.canvas, "PlayerPanel/Experience"));
    const auto coins = ui::ScreenRectOf(Child(*t.canvas, "PlayerPanel/Coins"));
    ASSERT_TRUE(badge && bar && coins);
    // Parts may touch but not overlap.
    EXPECT_LE(badge->x + badge->w, bar->x);
    EXPECT_LE(bar->x + bar->w, coins->x);
}

TEST(PlayerPanel, ExperienceFillStaysWithinTheBar) {
    struct Case {
        int experience, needed;
        float fill;
    };
    // The fill is the share of points, held between 0 and 1: 350 of 100 stays at 1 and -5 at 0.
    // With 0 points needed the bar is full, so nothing is divided by zero.
    for (const Case& c : std::vector<Case>{{0, 100, 0}, {50, 200, 0.25f}, {100, 100, 1}, {350, 100, 1}, {-5, 100, 0}, {10, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.experience) + "/" + std::to_string(c.needed));
        EXPECT_FLOAT_EQ(PlayerPanel::ExperienceFill(c.experience, c.needed), c.fill);
    }
}
