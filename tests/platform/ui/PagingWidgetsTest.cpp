// The menu widgets: paged grids, tabs and toggles, driven through their own calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedGrid.h"
#include "platform/ui/TabGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace brivex;
using brivex::test::UiTestWorld;

namespace {

// Entries in items keep their creation order, so an index here is also the item's index under the
// content. The raw pointers own nothing.
struct GridParts {
    PagedGrid* grid;
    std::vector<GameObject*> items;
};

// Builds a grid whose items hang under a separate content object. Refresh() comes last, once the
// page size, the content, both arrows and the page line are set, so the first page already shows
// when the parts are returned.
GridParts MakeGrid(UiTestWorld& t, int items, int pageSize) {
    GameObject* root = ui::CreateRect(*t.canvas, "Grid", UiRect::Fill());
    GameObject* content = ui::CreateRect(*root, "Content", UiRect::Fill());
    GridParts parts;
    for (int i = 0; i < items; ++i) parts.items.push_back(ui::CreateRect(*content, "Item" + std::to_string(i), UiRect::Fill()));
    parts.grid = root->AddComponent<PagedGrid>();
    parts.grid->pageSize = pageSize;
    parts.grid->content = content;
    // The arrows and the page line hang under the root, not the content, because every child of
    // the content counts as an item.
    parts.grid->previousButton = ui::CreateButton(*root, "Previous", nullptr, "", UiRect::Fill());
    parts.grid->nextButton = ui::CreateButton(*root, "Next", nullptr, "", UiRect::Fill());
    parts.grid->pageText = ui::CreateText(*root, "PageText", "", 30, UiRect::Fill());
    parts.grid->Refresh();
    return parts;
}

// Collects the indices whose own active flag is set, in ascending order, so the result compares
// directly with a list such as {6, 7, 8} and also catches an item left on from another page.
std::vector<int> ActiveItems(const GridParts& parts) {
    std::vector<int> active;
    for (size_t i = 0; i < parts.items.size(); ++i) {
        if (parts.items[i]->activeSelf()) active.push_back(static_cast<int>(i));
    }
    return active;
}

} // namespace

// Each row asks for a page and checks the clamped page, the visible items, both arrows and the
// line. The page count is items divided by page size, rounded up, and at least 1: 14 items at 6
// make 3 pages, and the last starts at item 12 and holds only 12 and 13.
TEST(PagedGrid, ShowsOnePageOfItemsWithItsArrowsAndLine) {
    struct Case {
        int items, pageSize, askedPage;
        int page;
        std::vector<int> shown;
        bool previous, next, lineShown;
        // Checked even where lineShown is false: with a single page the line is hidden but still
        // reads "1/1".
        const char* line;
    };
    const std::vector<Case> cases = {
        {14, 6, 0, 0, {0, 1, 2, 3, 4, 5}, false, true, true, "1/3"},
        {14, 6, 1, 1, {6, 7, 8, 9, 10, 11}, true, true, true, "2/3"},
        {14, 6, 2, 2, {12, 13}, true, false, true, "3/3"},
        {14, 6, 9, 2, {12, 13}, true, false, true, "3/3"},   // past the end: the last page
        {14, 6, -4, 0, {0, 1, 2, 3, 4, 5}, false, true, true, "1/3"},
        {12, 6, 5, 1, {6, 7, 8, 9, 10, 11}, true, false, true, "2/2"}, // exactly full pages
        {4, 6, 1, 0, {0, 1, 2, 3}, false, false, false, "1/1"},
        {0, 6, 0, 0, {}, false, false, false, "1/1"},
        {3, 0, 1, 1, {1}, true, true, true, "2/3"}, // a page size below 1 reads as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, page size " + std::to_string(c.pageSize) + ", page " +
                     std::to_string(c.askedPage));
        // A fresh world for each row, so no page or active flag carries over from the row before.
        UiTestWorld t;
        GridParts parts = MakeGrid(t, c.items, c.pageSize);
        parts.grid->SetPage(c.askedPage);
        EXPECT_EQ(parts.grid->page(), c.page);
        EXPECT_EQ(ActiveItems(parts), c.shown);
        EXPECT_EQ(parts.grid->previousButton->gameObject().activeSelf(), c.previous);
        EXPECT_EQ(parts.grid->nextButton->gameObject().activeSelf(), c.next);
        EXPECT_EQ(parts.grid->pageText->gameObject().activeSelf(), c.lineShown);
        EXPECT_EQ(parts.grid->pageText->text(), c.line);
    }
}

// Seven items at three a page give {0, 1, 2}, {3, 4, 5} and {6}, so pages run from 0 to 2 and the
// last one holds a single item.
TEST(PagedGrid, TurnsPagesReportsChangesAndFollowsItsItems) {
    UiTestWorld t;
    GridParts parts = MakeGrid(t, 7, 3);
    std::vector<int> changes;
    // Added after MakeGrid has refreshed the grid, so the list holds only the page turns made
    // below.
    parts.grid->onPageChanged.AddListener([&](int page) { changes.push_back(page); });
    parts.grid->NextPage();
    parts.grid->NextPage();
    parts.grid->NextPage(); // already on the last page
    parts.grid->PreviousPage();
    // Four calls but three reports: the third NextPage() stays on page 2 and must not be reported.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
    // Item 6 is on page 6 / 3 = 2, so this moves the grid on from page 1.
    parts.grid->ShowItem(6);
    EXPECT_EQ(parts.grid->page(), 2);
    parts.grid->ShowItem(7); // no such item: stays
    EXPECT_EQ(parts.grid->page(), 2);

    // Items removed under the last page: the next frame moves back to the page that is left.
    t.world.Destroy(parts.items[6]);
    // No Refresh() is called: the grid has to notice the removal by itself while frames run. Six
    // items are left, which make 2 pages, so page 2 falls back to page 1.
    t.Frame();
    t.Frame();
    EXPECT_EQ(parts.grid->pageCount(), 2);
    EXPECT_EQ(parts.grid->page(), 1);
    EXPECT_EQ(parts.grid->pageText->text(), "2/2");
    EXPECT_TRUE(parts.items[3]->activeSelf());
    // One added: it lands on its page, hidden while another page shows.
    GameObject* added = ui::CreateRect(*parts.grid->content, "Late", UiRect::Fill());
    // The late item is the seventh again, index 6, so it belongs to page 2. Showing page 0 must
    // hide it, and the count goes back to 3.
    parts.grid->SetPage(0);
    t.Frame();
    EXPECT_FALSE(added->activeSelf());
    EXPECT_EQ(parts.grid->pageText->text(), "1/3");

    // The content and the page line destroyed under the grid: an empty grid, nothing touched.
    t.world.Destroy(parts.grid->content.Get());
    t.world.Destroy(&parts.grid->pageText->gameObject());
    t.Frame();
    t.Frame();
    // From here only the counts and the next arrow are read, as the page line is gone. No items
    // still count as one page, so there is nothing to turn to and the arrow hides.
    EXPECT_EQ(parts.grid->itemCount(), 0);
    EXPECT_EQ(parts.grid->pageCount(), 1);
    EXPECT_FALSE(parts.grid->nextButton->gameObject().activeSelf());
}

TEST(TabGroup, ShowsTheChosenPageWithTheSelectedLook) {
    UiTestWorld t;
    // These sprites are never drawn. The checks tell them apart by address alone.
    Sprite chosenFace, chosenPressed, idleFace, idlePressed;
    auto* tabs = t.canvas->AddComponent<TabGroup>();
    // Each look holds the face first and the pressed sprite second. They are read back below from
    // targetGraphic->sprite and pressedSprite.
    tabs->selectedLook = {&chosenFace, &chosenPressed};
    tabs->idleLook = {&idleFace, &idlePressed};
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(ui::CreateRect(*t.canvas, "Page" + std::to_string(i), UiRect::Fill()));
        // Button and page are added as a pair, so tab i and pages[i] share an index.
        tabs->AddTab(ui::CreateButton(*t.canvas, "Tab" + std::to_string(i), nullptr, "", UiRect::Fill()), pages.back());
    }
    std::vector<int> changes;
    // Added after the tabs, so the list holds only later changes. Tab 0 is selected by then
    // without a call to Select().
    tabs->onTabChanged.AddListener([&](int i) { changes.push_back(i); });
    EXPECT_EQ(tabs->selected(), 0);

    // Goes through the button's own click event, which shows that AddTab() connected the button to
    // the group.
    tabs->tab(2)->onClick.Invoke();
    tabs->Select(2);  // already chosen: no report
    tabs->Select(7);  // no such tab
    tabs->Select(-1);
    EXPECT_EQ(tabs->selected(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Only tab 2 may have its page active and wear the selected sprites; the other two must be
        // back to the idle ones.
        const bool chosen = i == 2;
        EXPECT_EQ(pages[static_cast<size_t>(i)]->activeSelf(), chosen);
        EXPECT_EQ(tabs->tab(i)->targetGraphic->sprite, chosen ? &chosenFace : &idleFace);
        EXPECT_EQ(tabs->tab(i)->pressedSprite, chosen ? &chosenPressed : &idlePressed);
    }
    // Three tabs make 0 to 2 the valid indices, so 3 and -1 lie just outside on either side.
    EXPECT_EQ(tabs->tab(3), nullptr);
    EXPECT_EQ(tabs->page(-1), nullptr);
}

TEST(Toggle, FlipsShowsItsStateAndReportsOnlyRealChanges) {
    UiTestWorld t;
    GameObject* object = ui::CreateRect(*t.canvas, "MusicToggle", UiRect::Fill());
    auto* toggle = object->AddComponent<Toggle>();
    // The two graphics are opposites: at every check below exactly one of them is active.
    toggle->onGraphic = ui::CreateRect(*object, "On", UiRect::Fill());
    toggle->offGraphic = ui::CreateRect(*object, "Off", UiRect::Fill());
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    toggle->SetIsOnWithoutNotify(true); // the stored option, shown without writing it back
    EXPECT_TRUE(toggle->onGraphic->activeSelf());
    EXPECT_FALSE(toggle->offGraphic->activeSelf());
    // The toggle is already on, so this adds no report. The two flips then give false and true,
    // the whole expected list.
    toggle->SetIsOn(true);
    toggle->Flip();
    toggle->Flip();
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    toggle->SetIsOn(false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->onGraphic->activeSelf());
    EXPECT_TRUE(toggle->offGraphic->activeSelf());
}
