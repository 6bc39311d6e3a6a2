// The helmet panel: its pages, the four ways a helmet is obtained, buying with coins, the grant
// with the padlock and the selection half a second later, the shop's pack list, closing.
#include "menu/CollectionsFixture.h"

#include "platform/anim/Animator.h"

using namespace brivex;

namespace {

// Opens the panel through the home menu and finds slots by helmet code, so tests needn't know
// which slot a code lands in.
class HelmetPanelTest : public test::CollectionsFixture {
protected:
    // Returns null when the menu doesn't open, which is why callers assert on the result first.
    // The short run gives the panel time to appear before it is looked up.
    HomeChangeHelmetPanelController* OpenPanel() {
        menu = OpenMenu();
        if (!menu) return nullptr;
        Tap("ChangeHelmetButton");
        Run(0.2f);
        return HelmetPanel();
    }
    // The slot that shows a helmet on the page on show.
    ChangeHelmetButton* SlotOf(const std::string& code) const {
        // A page has six slots. Hidden ones are skipped, so a code left in a slot that isn't on
        // show can't match.
        for (int i = 0; i < 6; ++i) {
            ChangeHelmetButton* slot = Slot(i);
            if (slot && slot->gameObject().activeSelf() && slot->helmetCode() == code) return slot;
        }
        return nullptr;
    }
    void ShowPage(int page) {
        // LoadPage takes a step relative to the current page, not a page number. Going from page 0
        // to page 2 passes 2, and going back from there to page 1 passes -1. Pages count from 0
        // here, though the label starts at 1.
        HelmetPanel()->LoadPage(page - HelmetPanel()->currentPage());
        Run(0.1f);
    }
};

TEST_F(HelmetPanelTest, TwentyTwoHelmetsMakeFourPagesAndTheButtonsStopAtTheEnds) {
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_EQ(TextOf("PageText"), "pagina 1/4");
    Tap("PrevPageButton");
    EXPECT_EQ(TextOf("PageText"), "pagina 1/4");
    // Three taps reach the last page and the fourth must change nothing. Helmets fill the pages
    // six at a time, so 22 leave 22 - 18 = 4 for the last one.
    for (int i = 0; i < 4; ++i) Tap("NextPageButton");
    EXPECT_EQ(TextOf("PageText"), "pagina 4/4");
    int shown = 0;
    for (int i = 0; i < 6; ++i) shown += Shows("HelmetSlot" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(Slot(3)->helmetCode(), "h22");
    Tap("NextPageButton");
    EXPECT_EQ(TextOf("PageText"), "pagina 4/4");
    // A single tap back leaves the last page, so the taps beyond the end were not stored up.
    Tap("PrevPageButton");
    EXPECT_EQ(TextOf("PageText"), "pagina 3/4");
}

struct RuleCase {
    const char* code;
    // Counted from 0, six helmets to a page: h13 is the first on page 2 and h19 the first on page
    // 3.
    int page;
    HelmetUnlockKind kind;
    bool buyPanel, padlock;
    const char* text; // the name or hint, or the price
};

TEST_F(HelmetPanelTest, EverySlotShowsHowItsHelmetIsObtained) {
    // h3 and h2 are both sold for coins, but h3 is owned here. The pair shows that owning a helmet
    // replaces the price and padlock with its name.
    Save("player.unlockedHelmets", "h1;h3");
    ASSERT_NE(OpenPanel(), nullptr);
    const RuleCase cases[] = {
        {"h1", 0, HelmetUnlockKind::Unknown, false, false, "Casco bianco"},
        {"h3", 0, HelmetUnlockKind::Coins, false, false, "Casco blu"},
        {"h2", 0, HelmetUnlockKind::Coins, true, true, "5000"},
        {"h4", 0, HelmetUnlockKind::Quest, false, true, "completa sfida \n 'Maestro Pista 1'"},
        {"h7", 1, HelmetUnlockKind::Cash, true, true, ""},
        {"h13", 2, HelmetUnlockKind::Character, false, true, "sblocca Tobrik"},
        {"h19", 3, HelmetUnlockKind::Quest, false, true, "completa sfida \n 'Ottieni 10 piloti'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ShowPage(c.page);
        ChangeHelmetButton* slot = SlotOf(c.code);
        ASSERT_NE(slot, nullptr);
        const std::string name = slot->gameObject().name();
        // Unknown in the table means that the kind isn't checked for that row.
        if (c.kind != HelmetUnlockKind::Unknown) EXPECT_EQ(slot->kind(), c.kind);
        EXPECT_EQ(Shows(name) && PartOf(name, "BuyPanel")->activeSelf(), c.buyPanel);
        EXPECT_EQ(PartOf(name, "Padlock")->activeSelf(), c.padlock);
        EXPECT_EQ(c.buyPanel ? TextAt(name, "BuyPanel/Cost") : TextAt(name, "HelmetName"), c.text);
    }
}

TEST_F(HelmetPanelTest, AHintSlotRepeatsItsHintAsANotice) {
    ASSERT_NE(OpenPanel(), nullptr);
    Tap("HelmetSlot3"); // h4
    // The line break in the slot's hint becomes a <br> tag in the notice; the rest of the text is
    // the same.
    EXPECT_EQ(AlertText(), "completa sfida <br> 'Maestro Pista 1'");
    EXPECT_FALSE(Visible("ConfirmButton"));
    // Turning the page takes the hint away with its helmet.
    Tap("NextPageButton");
    EXPECT_FALSE(Visible("AlertText"));
}

TEST_F(HelmetPanelTest, ExactlyThePriceBuysTheHelmetWhichGoesInUseHalfASecondLater) {
    // h2 costs 5000, so the purchase must pass with nothing to spare and leave 0 coins.
    Save("player.currency.coins", 5000);
    ASSERT_NE(OpenPanel(), nullptr);
    Tap("HelmetSlot1"); // h2
    ASSERT_TRUE(Visible("ConfirmButton"));
    EXPECT_EQ(TextAt("AlertPopupEX1", "Content/Message"), "confermi l'acquisto di Casco nero?") << "it names what is bought";
    GameObject* confirm = world->Find("ConfirmButton");
    const auto rect = ui::ScreenRectOf(*confirm);
    // Press and release are queued by hand in separate frames. Only about 0.12 seconds pass before
    // the checks, which keeps them ahead of the selection that follows half a second after the
    // grant.
    input->QueuePointer({0, PointerPhase::Down, {rect->x + rect->w / 2, rect->y + rect->h / 2}});
    Run(1.0f / 60);
    input->QueuePointer({0, PointerPhase::Up, {rect->x + rect->w / 2, rect->y + rect->h / 2}});
    Run(0.1f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stored("player.unlockedHelmets"), "h1;h13;h2");
    EXPECT_EQ(TextAt("HelmetSlot1", "HelmetName"), "Casco nero");
    EXPECT_EQ(PartOf("HelmetSlot1", "Padlock")->GetComponent<Animator>()->currentState(), ChangeHelmetButton::UNLOCK_ANIM);
    // The helmet is already owned and paid for at this point, but the choice isn't saved until the
    // delay has run out.
    EXPECT_EQ(Stored("player.pilot.helmet"), "<none>");
    // Brings the total to about 0.62 seconds, past the delay.
    Run(0.5f);
    EXPECT_EQ(Stored("player.pilot.helmet"), "h2");
    EXPECT_TRUE(PartOf("HelmetSlot1", "InUse")->activeSelf());
    EXPECT_FALSE(PartOf("HelmetSlot0", "InUse")->activeSelf());
    EXPECT_EQ(menu->selectedHelmetCode(), "h2");
}

TEST_F(HelmetPanelTest, OneCoinShortGivesTheNotice) {
    // One below the price of 5000, the other side of the limit that the previous test meets
    // exactly.
    Save("player.currency.coins", 4999);
    ASSERT_NE(OpenPanel(), nullptr);
    Tap("HelmetSlot1");
    EXPECT_FALSE(Visible("ConfirmButton"));
    EXPECT_EQ(AlertText(), "non hai abbastanza monete");
    EXPECT_EQ(Stored("player.unlockedHelmets"), "h1;h13");
}

TEST_F(HelmetPanelTest, TheShopListShowsItsPackHelmetsGrantedWithoutCoins) {
    Save("player.currency.coins", 777);
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    GameObject* canvas = world->Find("MainCanvas");
    // The panel is built straight from the menu's prefab, because the list of helmets has to be
    // passed in. Only the listed codes fill slots, so four helmets make one page.
    GameObject* made = menu->_changeHelmetPanelPrefab->Instantiate(*world, &canvas->transform());
    made->GetComponent<HomeChangeHelmetPanelController>()->SetMenuController(menu, "h7;h11;h12;h20^1^4");
    Run(0.2f);
    EXPECT_EQ(TextOf("PageText"), "pagina 1/1");
    const char* codes[] = {"h7", "h11", "h12", "h20"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i)->helmetCode(), codes[i]);
    EXPECT_FALSE(Shows("HelmetSlot4"));
    EXPECT_FALSE(Shows("HelmetSlot5"));
    // The fire helmet wears its flames.
    EXPECT_NE(PartOf("HelmetSlot3", "HelmetImage/CHP_HelmetEffect_h20"), nullptr);
    Tap("HelmetSlot0");
    EXPECT_FALSE(Visible("ConfirmButton"));
    // The tap granted h7 without asking for confirmation, and the coins must stay untouched.
    EXPECT_EQ(Coins(), 777);
    EXPECT_EQ(Stored("player.unlockedHelmets"), "h1;h13;h7");
    // Tapping the helmet it now owns selects it and grants nothing again.
    Run(0.6f);
    Tap("HelmetSlot0");
    EXPECT_EQ(Stored("player.unlockedHelmets"), "h1;h13;h7");
    EXPECT_EQ(Stored("player.pilot.helmet"), "h7");
}

TEST_F(HelmetPanelTest, ClosingReloadsTheHomeHelmetOnlyWhenTheChoiceChanged) {
    Save("player.unlockedHelmets", "h1;h13;h3");
    ASSERT_NE(OpenPanel(), nullptr);
    Tap("CloseButton");
    EXPECT_EQ(HelmetPanel(), nullptr);
    // Counted after the first close, so only requests caused by the second visit make a difference
    // below.
    const int requests = Loader().RequestCount("h3_menu");
    Tap("ChangeHelmetButton");
    Run(0.2f);
    // Page one shows h1 to h6 in order, so slot 2 holds h3. Being owned, it is selected by the tap
    // with no purchase in between.
    Tap("HelmetSlot2"); // h3, owned
    EXPECT_EQ(Stored("player.pilot.helmet"), "h3");
    Tap("CloseButton");
    Run(0.3f);
    EXPECT_EQ(HelmetPanel(), nullptr);
    EXPECT_EQ(Loader().RequestCount("h3_menu"), requests + 1);
    EXPECT_EQ(menu->selectedHelmetCode(), "h3");
}

TEST_F(HelmetPanelTest, AllPicturesComeInOneRequestPerPanel) {
    ASSERT_NE(OpenPanel(), nullptr);
    // Walks to the last page and back, so that every page is shown and the earlier ones are
    // revisited. Neither may ask for the pictures again.
    for (int i = 0; i < 4; ++i) Tap("NextPageButton");
    for (int i = 0; i < 4; ++i) Tap("PrevPageButton");
    EXPECT_EQ(Loader().RequestCount(HomeChangeHelmetPanelController::HELMETS_LABEL), 1);
    EXPECT_EQ(Loader().RequestCount("CHP_HelmetEffect_h20"), 1);
}

TEST_F(HelmetPanelTest, DamagedStoredValuesStillOpen) {
    // Empty entries and an unknown code surround h2, which must still be recognised as owned.
    Save("player.unlockedHelmets", ";h2;;nonsense");
    Save("data.helmets.unlock.h3", "cost^coins^cheap");
    Save("data.helmets.unlock.h5", "cost^coins^-300");
    // Plenty of coins, so a lack of money can't be the reason why no confirmation appears for the
    // two damaged prices, one not a number and one negative.
    Save("player.currency.coins", 100000);
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_EQ(TextAt("HelmetSlot1", "HelmetName"), "Casco nero");
    // A price the panel cannot read sells nothing.
    Tap("HelmetSlot2");
    Tap("HelmetSlot4");
    EXPECT_FALSE(Visible("ConfirmButton"));
    EXPECT_EQ(Coins(), 100000);
    Tap("HelmetSlot1");
    EXPECT_EQ(Stored("player.pilot.helmet"), "h2");
    // Kept as it was, with the helmet that was in use listed: it stays owned.
    EXPECT_EQ(Stored("player.unlockedHelmets"), ";h2;;nonsense;h1");
}

} // namespace
