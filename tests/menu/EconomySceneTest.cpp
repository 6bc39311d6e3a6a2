// The lucky wheel, the free-coins button, the shop and the flash offers in the home scene, on a
// simulated UTC clock and prepared saves.
#include "menu/MenuSceneFixture.h"

#include "core/GameManagerScript.h"
#include "core/SaveEncoding.h"
#include "platform/KeyValueFile.h"
#include "menu/FlashOfferStore.h"
#include "menu/HomeFreeCoinsButton.h"
#include "menu/HomeLuckyWheelPanelController.h"
#include "menu/HomeOptionsPanelController.h"
#include "menu/HomeShopMenuController.h"
#include "menu/ShopOfferFlashButton.h"
#include "menu/LuckyWheelPrizes.h"
#include "menu/WheelArrow.h"
#include "platform/engine/Random.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiQuery.h"
#include "support/PngPixels.h"
#include "support/SaveOnDisk.h"

using namespace brivex;

namespace {

using Time = std::chrono::system_clock::time_point;

// The parse result is dereferenced unchecked, so the text must be a date that ParseDate accepts.
Time At(const char* iso) { return *SaveEncoding::ParseDate(iso); }

// Shares one world, one save and one simulated clock between the steps of a case. Run moves that
// clock on, so dates are set relative to NOW with enough slack for the frames run before they are
// checked. Cases prepare the save first and open the menu afterwards, because the home reads its
// state while it is being built.
class EconomySceneTest : public test::MenuSceneFixture {
protected:
    static constexpr const char* NOW = "2026-12-23T10:00:00Z";

    void SetUp() override {
        MenuSceneFixture::SetUp();
        world->SetService(Clock::Simulated(*world, At(NOW)));
        // Instant ads let a tap on the free-coins button pay within a few frames.
        ads = world->SetService(std::make_unique<RewardedVideoService>(*world, AdAvailability::Instant));
        // the wheel was spun an hour ago: a quiet start unless a case says otherwise
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", At(NOW) - std::chrono::hours(1));
    }
    static std::string Stored(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, std::string("<none>")); }
    // A missing number reads as -999, which cannot be mistaken for a real amount of 0 coins.
    static int StoredInt(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, -999); }
    template <typename T>
    T* ComponentOf(const std::string& name) const {
        GameObject* object = FindAny(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Opens the shop and lets every offer appear.
    void OpenShop() {
        Tap("ShopButton");
        Run(1.5f);
    }
    bool OfferShown(const std::string& code) const { return Visible("ShopOffer_" + code); }
    // A save of a player past the tutorial whose wheel turned an hour ago, nothing else.
    void QuietPlayer() {
        // Clearing first keeps keys of an earlier table row from leaking into the next. The
        // catalogue data is then generated again, before the menu that relies on it opens.
        GameSaveManager::SaveDataFile().Clear();
        GameCatalogue::GenerateDataInfo();
        GameSaveManager::SaveKeyToFile("player.tutorial.step", 3);
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", At(NOW) - std::chrono::hours(1));
    }
    // Scrolls the offers until the card is whole on screen, then taps it.
    void TapOffer(const std::string& code) {
        auto* scroll = ComponentOf<ScrollRect>("OffersScroll");
        GameObject* card = world->Find("ShopOffer_" + code);
        ASSERT_TRUE(scroll && card) << code;
        const float screenW = static_cast<float>(world->Service<Screen>()->width);
        // Tries 21 scroll positions from 0 to 1 in steps of 0.05 and stops at the first where both
        // side edges of the card are on screen. A tap on a card that is partly outside could miss
        // it.
        for (int step = 0; step <= 20; ++step) {
            scroll->SetHorizontalNormalizedPosition(static_cast<float>(step) / 20);
            // One frame lets the new scroll position reach the layout before the card is measured.
            Run(1.0f / 60);
            const auto rect = ui::ScreenRectOf(*card);
            if (rect && rect->x >= 0 && rect->x + rect->w <= screenW) break;
        }
        Tap("ShopOffer_" + code);
    }

    RewardedVideoService* ads = nullptr;
};

// ---- lucky wheel ----

TEST_F(EconomySceneTest, TheWheelOpensOnceADayHasPassed) {
    struct Case {
        const char* name;
        int hoursAgo; // < 0: never spun
        bool opens;
    };
    const Case cases[] = {{"never spun", -1, true}, {"24 h ago", 24, true}, {"23 h ago", 23, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The date stored by SetUp has to go, so this case starts from an empty save rather than
        // from an old date.
        if (c.hoursAgo < 0) {
            GameSaveManager::SaveDataFile().Clear();
            GameCatalogue::GenerateDataInfo();
            GameSaveManager::SaveKeyToFile("player.tutorial.step", 3);
        } else {
            // 24 hours is the border itself and already opens the wheel, while 23 hours leaves an
            // hour of slack for the frames the menu runs.
            GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", At(NOW) - std::chrono::hours(c.hoursAgo));
        }
        ASSERT_NE(OpenMenu(), nullptr);
        EXPECT_EQ(Visible("LuckyWheelPanel"), c.opens);
        EXPECT_EQ(Visible("HomePanel"), !c.opens);
    }
}

TEST_F(EconomySceneTest, ThePointerTicksOnlyOnceTheWheelTurns) {
    GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string());  // due
    ASSERT_NE(OpenMenu(), nullptr);
    ASSERT_TRUE(Visible("LuckyWheelPanel"));
    // The cast relies on the fixture's audio system using the recording device.
    auto& device = static_cast<RecordingAudioDevice&>(world->Service<AudioSystem>()->device());
    // A second of idling first, so a tick caused by the panel settling would be heard before the
    // count is taken.
    Run(1.0f);
    auto ticksHeard = [&] {
        int n = 0;
        // Each comparison adds 0 or 1, so only plays of the tick clip are counted, not its other
        // operations.
        for (const auto& e : device.Events()) n += e.op == AudioOp::Play && e.clip == "MenuWheelTickSFX";
        return n;
    };
    EXPECT_EQ(ticksHeard(), 0) << "the panel opening is silent: the pointer rests on a peg";
    EXPECT_EQ(ComponentOf<WheelArrow>("WheelArrow")->ticks(), 0);
    Tap("SpinWheelButton");
    Run(2.0f);
    EXPECT_GT(ticksHeard(), 5);
}

TEST_F(EconomySceneTest, ASpinPaysThePrizeOfTheSegmentItStopsOn) {
    // Parsed from the same stored list the wheel uses, so the wheel's gift index can look up the
    // expected prize here.
    const auto prizes = LuckyWheelPrizes::Parse(GameSaveManager::LoadValueFromFile("data.luckyWheel.rewards", std::string()));
    for (uint64_t seed : {1u, 7u, 23u, 99u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string()); // unreadable: due
        // Coins, level and experience are reset for each seed, so the totals after the spin are
        // the prize alone.
        GameSaveManager::SaveKeyToFile("player.currency.coins", 0);
        GameSaveManager::SaveKeyToFile("player.level", 1);
        GameSaveManager::SaveKeyToFile("player.exp", 0);
        // The seed has to be set before the menu opens, since the gift index can already be read
        // before the first tap.
        world->random().InitState(seed);
        ASSERT_NE(OpenMenu(), nullptr);
        auto* wheel = ComponentOf<HomeLuckyWheelPanelController>("LuckyWheelPanel");
        ASSERT_NE(wheel, nullptr);
        const int index = wheel->rolledGiftIndex();
        Tap("SpinWheelButton");
        Tap("SpinWheelButton"); // while it turns: nothing
        Run(9.2f);
        const float angle = FindAny("Wheel")->transform().localRotation();
        // The wheel makes three full turns, 1080 degrees, plus 30 degrees for each of the 12
        // segments passed. For index 4 the base is 1200 degrees, and extra is what the wheel
        // turned beyond it. It must stay within the limits, or the pointer would rest on a
        // neighbouring segment.
        const float extra = angle - 1080 - 30.0f * static_cast<float>(index);
        EXPECT_GE(extra, LuckyWheelPrizes::ExtraMin(12));
        EXPECT_LE(extra, LuckyWheelPrizes::ExtraMax(12));
        EXPECT_EQ(LuckyWheelPrizes::SegmentAt(angle, 12), index);
        // Three turns past 12 pegs make 36 ticks, and the part turn after them can only add more.
        EXPECT_GE(ComponentOf<WheelArrow>("WheelArrow")->ticks(), 36) << "the pointer ticks on every peg it meets, three turns at least";
        Run(2.0f);
        EXPECT_TRUE(Visible("WheelResultPanel"));
        EXPECT_EQ(TextOf("WheelResultPanel/PrizeImage/Value"), prizes[static_cast<size_t>(index)].valueText);
        const auto& prize = prizes[static_cast<size_t>(index)];
        if (prize.kind == "coins") {
            EXPECT_EQ(StoredInt("player.currency.coins"), prize.value);
        } else {
            // below level 5 every level takes 100 experience
            EXPECT_EQ(100 * (StoredInt("player.level") - 1) + StoredInt("player.exp"), prize.value);
        }
        // SetUp and the lines above leave no date later than NOW, so a later one shows that the
        // spin stored its own.
        EXPECT_GT(GameSaveManager::LoadDateFromFile("player.luckyWheel.lastDate", {}), At(NOW));
        // The same button now collects the result and closes the panel, where before it started
        // the spin.
        Tap("SpinWheelButton");
        EXPECT_FALSE(Visible("LuckyWheelPanel"));
        EXPECT_TRUE(Visible("HomePanel"));
    }
}

TEST_F(EconomySceneTest, NeitherBackNorAKillDuringTheSpinDrawsAgain) {
    // Two equal entries make the prize known whichever segment is drawn.
    GameSaveManager::SaveKeyToFile("data.luckyWheel.rewards", std::string("coins,700;coins,700"));
    GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string());
    // Synced to disk at once, because this test later reloads the save from the file and the
    // payment has to add to these 100 coins.
    GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", 100);
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("SpinWheelButton");
    Key("Escape");
    EXPECT_TRUE(Visible("LuckyWheelPanel")) << "Back waits while the wheel turns";
    // The drawn prize and the new wheel date are on disk while the wheel still turns. That is what
    // lets a later start pay the prize without offering another spin.
    EXPECT_EQ(test::KeyOnDisk(folder, "player.luckyWheel.unpaidPrize"), "coins,700");
    EXPECT_NE(test::KeyOnDisk(folder, "player.luckyWheel.lastDate"), "<none>");

    // Killed during the spin: the next start pays the prize drawn, once, and offers no new spin.
    GameSaveManager::Open();
    // The first start pays 100 + 700 = 800 coins and empties the unpaid prize. The second must
    // leave 800, where a repeated payment would make 1500.
    for (int start = 0; start < 2; ++start) {
        ASSERT_NE(OpenMenu(), nullptr);
        EXPECT_FALSE(Visible("LuckyWheelPanel"));
        EXPECT_EQ(test::KeyOnDisk(folder, "player.currency.coins"), "800");
        EXPECT_EQ(test::KeyOnDisk(folder, "player.luckyWheel.unpaidPrize"), "");
    }
}

TEST_F(EconomySceneTest, AtLevelFortyTheSpinStillEndsTheDaysWheel) {
    GameSaveManager::SaveKeyToFile("data.luckyWheel.rewards", std::string("exp,150;exp,150"));
    GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string());
    // An experience prize at this level must not keep the wheel from being finished for the day,
    // so the checks are on the panel and not on the experience.
    GameSaveManager::SaveKeyToFile("player.level", 40);
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("SpinWheelButton");
    // Long enough for the wheel to stop and the result to show. Before that Back is ignored while
    // the wheel turns.
    Run(11.5f);
    Key("Escape");
    EXPECT_FALSE(Visible("LuckyWheelPanel")) << "after the result Back closes it";
    GameSaveManager::Open(); // what a relaunch finds on disk
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_FALSE(Visible("LuckyWheelPanel"));
    EXPECT_TRUE(Visible("HomePanel"));
}

TEST_F(EconomySceneTest, AnExperiencePrizeAcrossALevelRaisesTheLevel) {
    GameSaveManager::SaveKeyToFile("data.luckyWheel.rewards", std::string("exp,150;exp,150"));
    GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string());
    GameSaveManager::SaveKeyToFile("player.level", 1);
    GameSaveManager::SaveKeyToFile("player.exp", 60);
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("SpinWheelButton");
    Run(11.5f);
    // 60 + 150: past level 2 (100) and level 3 (100 more), 10 into level 3
    EXPECT_EQ(StoredInt("player.level"), 3);
    EXPECT_EQ(StoredInt("player.exp"), 10);
    // One thing at a time: the level-up waits until "you won" is collected.
    EXPECT_TRUE(Visible("WheelResultPanel"));
    // The level is already raised in the save at this point; only its panel is held back.
    EXPECT_FALSE(Visible("HomeLevelUpPanel"));
    Tap("SpinWheelButton");
    EXPECT_FALSE(Visible("LuckyWheelPanel"));
    EXPECT_TRUE(Visible("HomeLevelUpPanel"));
}

TEST_F(EconomySceneTest, ADamagedPrizeListStillTurnsAndPaysNothing) {
    test::LogCapture log;
    // The entries lack the comma between kind and value, so they give no prize. The wheel still
    // has to turn and close, and the 5 coins stay as they were.
    GameSaveManager::SaveKeyToFile("data.luckyWheel.rewards", std::string("coins100;coins200"));
    GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string());
    GameSaveManager::SaveKeyToFile("player.currency.coins", 5);
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("SpinWheelButton");
    Run(11.5f);
    EXPECT_EQ(StoredInt("player.currency.coins"), 5);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "coins100"));
    // The empty wheel date is warned about as well, even though it is simply treated as due.
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.luckyWheel.lastDate"));
    Tap("SpinWheelButton");
    EXPECT_TRUE(Visible("HomePanel"));
}

// The glow behind the wheel is a solid picture laid on the backdrop's colour: where the picture
// ends, the screen must not show its edge.
TEST_F(EconomySceneTest, TheWheelsGlowMeltsIntoTheBackdrop) {
    GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string());
    ASSERT_NE(OpenMenu(), nullptr);
    ASSERT_TRUE(Visible("LuckyWheelPanel"));
    const auto glow = ui::ScreenRectOf(*FindAny("LuckyWheelPanel/Glow"));
    ASSERT_TRUE(glow.has_value());
    const auto path = (folder / "wheel.png").string();
    ASSERT_TRUE(world->Service<RenderPipeline>()->DrawFrameAndSave(path));
    test::PngPixels shot(path);
    ASSERT_TRUE(shot.loaded());
    // Screen y grows downwards, so the larger y is the lower edge. It is limited to the picture's
    // height and moved 3 pixels up: in a picture 720 high, a glow ending at 800 is sampled at row
    // 717.
    const int left = static_cast<int>(glow->x), bottom = std::min(shot.height(), static_cast<int>(glow->y + glow->h)) - 3;
    // The sample beside the glow lies 3 pixels to its left and needs a column inside the picture.
    ASSERT_GT(left, 3) << "the glow's left edge is on screen";
    const Image* backdrop = FindAny("LuckyWheelPanel/Background")->GetComponent<Image>();
    const Color c = backdrop->color;
    // Rounds to the nearest step of 0 to 255, so 0.5 becomes 128; cutting off would give 127 and
    // could miss the drawn colour by one.
    const auto channel = [](float v) { return static_cast<uint32_t>(std::lround(v * 255)); };
    const uint32_t colour = channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    // Checked first to show that the backdrop is really drawn in its set colour; only then does
    // the same colour inside the glow's corner mean that the edge is invisible.
    EXPECT_EQ(shot.Rgb(left - 3, bottom), colour) << "the backdrop beside the glow";
    EXPECT_EQ(shot.Rgb(left + 3, bottom), colour) << "the glow's own corner";
}

// ---- free coins ----

TEST_F(EconomySceneTest, FreeCoinsThroughTheDay) {
    // A row describes the stored free-coins state, how the button looks when the home opens, and
    // the count left after one more video.
    struct Case {
        const char* name;
        int count;           // -1: not stored
        const char* refresh; // nullptr: not stored
        const char* adDate;  // nullptr: not stored
        bool shown, interactable;
        int countAfterVideo; // -999: no video watched
    };
    // A new UTC day refills the count to 3, so one video leaves 2, and a first use or a negative
    // count does the same. A day's last video goes from 1 to 0 and hides the button. With the last
    // video one minute ago the button is shown but cannot be pressed.
    const Case cases[] = {
        {"first use", -1, nullptr, nullptr, true, true, 2},
        {"third video of the day", 1, "2026-12-23T00:00:00Z", "2026-12-23T09:00:00Z", true, true, 0},
        {"none left today", 0, "2026-12-23T00:00:00Z", "2026-12-23T09:00:00Z", false, false, -999},
        {"the next UTC day", 0, "2026-12-22T00:00:00Z", "2026-12-22T23:59:00Z", true, true, 2},
        {"in the cool-down", 2, "2026-12-23T00:00:00Z", "2026-12-23T09:59:00Z", true, false, -999},
        {"a negative count", -5, "2026-12-23T00:00:00Z", "2026-12-23T08:00:00Z", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        auto& file = GameSaveManager::SaveDataFile();
        // Has to come before the row's own keys, since it clears the save.
        QuietPlayer();
        GameSaveManager::SaveKeyToFile("player.currency.coins", 100);
        // -1 stands for a key left out, which is why the negative case uses -5 and the warning is
        // expected only below -1.
        if (c.count != -1) GameSaveManager::SaveKeyToFile("player.home.freeCoins.count", c.count);
        if (c.refresh) file.Set("player.home.freeCoins.refreshDate", c.refresh);
        if (c.adDate) file.Set("player.home.freeCoins.adDate", c.adDate);
        ASSERT_NE(OpenMenu(), nullptr);
        EXPECT_EQ(Visible("FreeCoinsButton"), c.shown);
        if (!c.shown) continue;
        Button* button = ComponentOf<Button>("FreeCoinsButton");
        EXPECT_EQ(button->interactable(), c.interactable);
        if (c.count < -1) EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.home.freeCoins.count"));
        if (c.countAfterVideo == -999) continue;
        Tap("FreeCoinsButton");
        Run(0.2f);
        // One video pays 500 on top of the 100 stored above.
        EXPECT_EQ(StoredInt("player.currency.coins"), 600);
        EXPECT_EQ(StoredInt("player.home.freeCoins.count"), c.countAfterVideo);
        EXPECT_EQ(Visible("FreeCoinsButton"), c.countAfterVideo > 0);
        if (c.countAfterVideo > 0) {
            EXPECT_FALSE(button->interactable());
            // The cool-down has just begun and shows a little under two minutes.
            EXPECT_EQ(TextOf("FreeCoinsCaptionText").substr(0, 3), "01:");
        }
    }
}

TEST_F(EconomySceneTest, AMenuLeftOpenOverMidnightCountsTheNewDaysVideos) {
    world->SetService(Clock::Simulated(*world, At("2026-12-22T23:59:50Z")));
    QuietPlayer();
    GameSaveManager::SaveKeyToFile("player.home.freeCoins.count", 2);
    GameSaveManager::SaveDateToFile("player.home.freeCoins.refreshDate", At("2026-12-22T00:00:00Z"));
    ASSERT_NE(OpenMenu(), nullptr);
    // Starting ten seconds before midnight, this ends about half a minute into the next day, with
    // the menu still the one opened the day before.
    Run(40); // past midnight, the home built the day before
    int paid = 0;
    // Up to five tries where three should pay: a fourth payment would show as a count of 4 instead
    // of going unnoticed.
    for (int start = 0; start < 5 && Visible("FreeCoinsButton"); ++start) {
        const int coins = StoredInt("player.currency.coins");
        Tap("FreeCoinsButton");
        Run(0.2f);
        // Compares before and after rather than with a fixed sum. Coins not stored yet read as
        // -999, so the first payment counts as a rise too.
        paid += StoredInt("player.currency.coins") > coins;
        // A relaunch later, past the cool-down.
        GameSaveManager::SaveDateToFile("player.home.freeCoins.adDate", Clock::UtcNow() - std::chrono::minutes(3));
        GameSaveManager::SyncFile();
        ASSERT_NE(OpenMenu(), nullptr);
    }
    EXPECT_EQ(paid, 3) << "three paid videos on the new UTC day";
    EXPECT_FALSE(Visible("FreeCoinsButton"));
}

TEST_F(EconomySceneTest, TheCountdownStaysRightAfterARace) {
    // a video 30 s ago, then a race of 60 s: about 30 s are left when the home is built again
    GameSaveManager::SaveKeyToFile("player.home.freeCoins.count", 2);
    GameSaveManager::SaveDateToFile("player.home.freeCoins.refreshDate", At("2026-12-23T00:00:00Z"));
    // 90 seconds of the two-minute cool-down are used up, which leaves about 30.
    GameSaveManager::SaveDateToFile("player.home.freeCoins.adDate", At(NOW) - std::chrono::seconds(90));
    ASSERT_NE(OpenMenu(), nullptr);
    auto* freeCoins = ComponentOf<HomeFreeCoinsButton>("FreeCoinsButton");
    ASSERT_TRUE(freeCoins->inCooldown());
    // The tolerance covers the short time the menu takes to open.
    EXPECT_NEAR(freeCoins->timeLeft(), 29.5, 0.7);
    EXPECT_EQ(TextOf("FreeCoinsCaptionText"), "00:29");
    Run(30);
    EXPECT_FALSE(freeCoins->inCooldown());
    EXPECT_TRUE(ComponentOf<Button>("FreeCoinsButton")->interactable());
    EXPECT_EQ(TextOf("FreeCoinsCaptionText"), GameSaveManager::LoadLocalizedString("home.buttons.watchAd", "?"));
}

TEST_F(EconomySceneTest, TheVideoIsRequiredEvenWithoutAds) {
    GameSaveManager::SaveKeyToFile("player.ads.removed", std::string("Y"));
    world->SetService(std::make_unique<RewardedVideoService>(*world, AdAvailability::Never));
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("FreeCoinsButton");
    Run(0.5f);
    // The coins key was never written, so -999 means that nothing at all was paid: having removed
    // ads does not replace watching the video.
    EXPECT_EQ(StoredInt("player.currency.coins"), -999);
    EXPECT_TRUE(ComponentOf<Button>("FreeCoinsButton")->interactable());
}

// ---- shop ----

TEST_F(EconomySceneTest, TakingEachFixedOffer) {
    struct Case {
        const char* code;
        int coins;              // coins after
        const char* vehicle;    // owned after, or nullptr
        const char* pilot;      // owned after, or nullptr
        bool adsRemoved;
        bool withdrawn;
    };
    // Only the coin packs stay on sale after being taken. The bundles and the ad removal are
    // withdrawn once taken.
    const Case cases[] = {
        {"girls_pack_01", 0, "player_brivex_car_skin_7", "pilot_model_13", false, true},
        {"remove_ads_pack", 0, nullptr, nullptr, true, true},
        {"vehicle_pack_01", 10000, "player_go_kart_skin_4", nullptr, false, true},
        {"vehicle_pack_02", 10000, "player_brivex_car_skin_5", nullptr, false, true},
        {"coins_pack_01", 1000, nullptr, nullptr, false, false},
        {"coins_pack_03", 40000, nullptr, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each row starts from a new save, since owned cars, removed ads or withdrawn offers of
        // the row before would change what the shop shows.
        QuietPlayer();
        ASSERT_NE(OpenMenu(), nullptr);
        OpenShop();
        ASSERT_TRUE(OfferShown(c.code));
        TapOffer(c.code);
        Run(0.3f);
        // Reads a missing key as 0, unlike StoredInt, because a pack without coins may never write
        // it.
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), c.coins);
        if (c.vehicle) EXPECT_NE(Stored("player.unlockedVehicles").find(c.vehicle), std::string::npos);
        if (c.pilot) EXPECT_NE(Stored("player.unlockedPilots").find(c.pilot), std::string::npos);
        EXPECT_EQ(Stored("player.ads.removed") == "Y", c.adsRemoved);
        EXPECT_EQ(OfferShown(c.code), !c.withdrawn);
        EXPECT_EQ(TextOf("PlayerCoinsText"), GameManagerScript::NumericFormat(c.coins));
        // for good: the next home start-up leaves it out too
        Tap("BackButton");
        ASSERT_NE(OpenMenu(), nullptr);
        OpenShop();
        EXPECT_EQ(OfferShown(c.code), !c.withdrawn);
    }
}

TEST_F(EconomySceneTest, ABundleGivesItsExperienceInOneGoAndItsHelmetsOnce) {
    // One of the bundle's helmets, h21, is already owned: only h22 may be added, and h21 must not
    // appear twice.
    GameSaveManager::SaveKeyToFile("player.unlockedHelmets", std::string("h1;h21"));
    ASSERT_NE(OpenMenu(), nullptr);
    OpenShop();
    Tap("ShopOffer_girls_pack_01");
    Run(0.5f);
    EXPECT_EQ(Stored("player.unlockedHelmets"), "h1;h21;h22");
    EXPECT_GE(StoredInt("player.level"), 2);
    int panels = 0;
    // Destroyed objects are left out of the count, as the walk may still meet them.
    world->ForEachObject([&](GameObject& o) { panels += o.name() == "HomeLevelUpPanel" && !o.isDestroyed(); });
    EXPECT_EQ(panels, 1);
}

TEST_F(EconomySceneTest, ACoinBagCanBeTakenAgain) {
    ASSERT_NE(OpenMenu(), nullptr);
    OpenShop();
    TapOffer("coins_pack_02");
    TapOffer("coins_pack_02");
    // Two bags of 15000 each. The second tap counts because the offer is not withdrawn by the
    // first.
    EXPECT_EQ(StoredInt("player.currency.coins"), 30000);
    EXPECT_TRUE(OfferShown("coins_pack_02"));
}

TEST_F(EconomySceneTest, OwningItsCarWithdrawsABundle) {
    // Skin 5 is the car of vehicle_pack_02, so only that bundle goes, and the withdrawal is stored
    // as "N".
    GameSaveManager::SaveKeyToFile("player.unlockedVehicles", std::string("player_brivex_car_skin_1;player_brivex_car_skin_5"));
    ASSERT_NE(OpenMenu(), nullptr);
    OpenShop();
    EXPECT_FALSE(OfferShown("vehicle_pack_02"));
    EXPECT_TRUE(OfferShown("vehicle_pack_01"));
    EXPECT_EQ(Stored("player.shop.offers.available.vehicle_pack_02"), "N");
}

TEST_F(EconomySceneTest, FlashOffersShowTheirCountdownInFrontOfTheFixedOnes) {
    struct Case {
        const char* language;
        const char* expiry;
        const char* text;
    };
    // Only the largest units are shown, rounded down: 47 hours 59 minutes reads 1d 23h, and five
    // and a half hours reads 5h. The extra 30 seconds in the third row keep it at 45m while the
    // menu and the shop open.
    const Case cases[] = {
        {"en", "2026-12-25T09:59:00Z", "expires in 1d 23h"},
        {"en", "2026-12-23T15:30:00Z", "expires in 5h"},
        {"en", "2026-12-23T10:45:30Z", "expires in 45m"},
        {"it", "2026-12-25T09:59:00Z", "scade tra 1g 23h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameSaveManager::GenerateLocalizationFile(c.language);
        GameSaveManager::SaveKeyToFile("offers.flash.active", std::string("flash_offer_05"));
        GameSaveManager::SaveKeyToFile("player.shop.offers.available.flash_offer_05", std::string("Y"));
        GameSaveManager::SaveKeyToFile("offers.flash.duration.flash_offer_05", std::string(c.expiry));
        ASSERT_NE(OpenMenu(), nullptr);
        OpenShop();
        ASSERT_TRUE(OfferShown("flash_offer_05"));
        EXPECT_EQ(TextOf("ShopOffer_flash_offer_05/Countdown"), c.text);
        auto* shop = ComponentOf<HomeShopMenuController>("ShopSection");
        ASSERT_EQ(shop->offersList().front(), "flash_offer_05");
        EXPECT_EQ(FindAny("ShopOffer_flash_offer_05")->transform().GetSiblingIndex(), 0);
        // The flash offer and seven others.
        EXPECT_EQ(shop->offersList().size(), 8u);
    }
}

TEST_F(EconomySceneTest, ALanguageChangeRelabelsTheCardsAlreadyBuilt) {
    GameSaveManager::GenerateLocalizationFile("en");
    GameSaveManager::SaveKeyToFile("offers.flash.active", std::string("flash_offer_05"));
    GameSaveManager::SaveDateToFile("offers.flash.duration.flash_offer_05", At(NOW) + std::chrono::hours(5) + std::chrono::minutes(30));
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenShop();
    ASSERT_EQ(TextOf("ShopOffer_flash_offer_05/Countdown"), "expires in 5h");
    // Switched on the open menu, which is not built again, so the cards that already exist have to
    // change their texts.
    menu->_optionsPanel->SetItalianLanguage();
    Run(0.2f);
    EXPECT_EQ(TextOf("ShopOffer_flash_offer_05/Countdown"), "scade tra 5h");
    EXPECT_EQ(TextOf("ShopOffer_flash_offer_05/TakeLabel"), "prendi");
    // Looked up after the switch, so the expected title is the one in the new language.
    EXPECT_EQ(TextOf("ShopOffer_coins_pack_01/Title"), GameSaveManager::LoadLocalizedString("shop.offers.coins_pack_01", "?"));
    auto* shop = ComponentOf<HomeShopMenuController>("ShopSection");
    // As many cards as listed offers: relabelling must not leave a second set of cards in the
    // panel.
    EXPECT_EQ(shop->offersList().size(), static_cast<size_t>(shop->_offersPanel->transform().childCount()));
}

TEST_F(EconomySceneTest, AFlashOfferRunsOutWhileTheShopIsOpen) {
    GameSaveManager::SaveKeyToFile("offers.flash.active", std::string("flash_offer_03"));
    // Five seconds after NOW. The offer is still there once the shop has opened in 1.5 seconds,
    // and the 4 seconds run below take it past its end.
    GameSaveManager::SaveKeyToFile("offers.flash.duration.flash_offer_03", std::string("2026-12-23T10:00:05Z"));
    ASSERT_NE(OpenMenu(), nullptr);
    OpenShop();
    ASSERT_TRUE(OfferShown("flash_offer_03"));
    EXPECT_EQ(TextOf("ShopOffer_flash_offer_03/Countdown").find("0m") != std::string::npos, true);
    Run(4);
    EXPECT_FALSE(OfferShown("flash_offer_03"));
    EXPECT_EQ(Stored("offers.flash.active"), "");
    EXPECT_EQ(Stored("player.shop.offers.available.flash_offer_03"), "N");
    EXPECT_FALSE(Visible("ShopBadge"));
}

TEST_F(EconomySceneTest, AFlashOfferWithoutADateIsRemovedAtOnce) {
    // No end date is stored for this offer. It is dropped while the menu opens, as the missing
    // badge shows before the shop is even visited.
    GameSaveManager::SaveKeyToFile("offers.flash.active", std::string("flash_offer_06"));
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_FALSE(Visible("ShopBadge"));
    OpenShop();
    EXPECT_FALSE(OfferShown("flash_offer_06"));
    EXPECT_EQ(Stored("offers.flash.active"), "");
}

TEST_F(EconomySceneTest, TheHelmetTrioWhileOwningOneCreditsItsPrice) {
    GameSaveManager::SaveKeyToFile("player.unlockedHelmets", std::string("h1;h2"));
    GameSaveManager::SaveKeyToFile("offers.flash.active", std::string("flash_offer_01"));
    GameSaveManager::SaveDateToFile("offers.flash.duration.flash_offer_01", At(NOW) + std::chrono::hours(20));
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_TRUE(Visible("ShopBadge"));
    OpenShop();
    Tap("ShopOffer_flash_offer_01");
    // h2 was owned already, so only h3 and h5 are added, and 5000 coins are credited in its place.
    EXPECT_EQ(Stored("player.unlockedHelmets"), "h1;h2;h3;h5");
    EXPECT_EQ(StoredInt("player.currency.coins"), 5000);
    EXPECT_FALSE(OfferShown("flash_offer_01"));
    EXPECT_EQ(Stored("offers.flash.active"), "");
    EXPECT_FALSE(Visible("ShopBadge")) << "the badge goes as soon as the offer is taken";
}

TEST_F(EconomySceneTest, TheMysteryPilotIsOneThatCanRace) {
    for (uint64_t seed : {2u, 3u, 4u, 5u, 6u}) {
        GameSaveManager::SaveKeyToFile("player.unlockedPilots", std::string("pilot_model_2"));
        GameSaveManager::SaveKeyToFile("offers.flash.active", std::string("flash_offer_07"));
        // Taking the offer withdraws it, so each seed has to make it available and active again
        // and cut the owned pilots back to one.
        GameSaveManager::SaveKeyToFile("player.shop.offers.available.flash_offer_07", std::string("Y"));
        GameSaveManager::SaveDateToFile("offers.flash.duration.flash_offer_07", At(NOW) + std::chrono::hours(20));
        world->random().InitState(seed);
        ASSERT_NE(OpenMenu(), nullptr);
        OpenShop();
        Tap("ShopOffer_flash_offer_07");
        const auto owned = SaveEncoding::Split(Stored("player.unlockedPilots"), ';');
        ASSERT_EQ(owned.size(), 2u);
        // The new pilot is appended to the list, so it is the second entry; the number after the
        // prefix has to lie from 2 to 11.
        const int n = std::stoi(owned[1].substr(std::string("pilot_model_").size()));
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 11);
    }
}

// ---- the flash roll at start-up ----

TEST_F(EconomySceneTest, TheRollAtStartUp) {
    // A roll sets the race counter back to 0. When no offer is rolled the counter keeps its value,
    // so the chance is put off and not lost.
    struct Case {
        const char* name;
        int games;
        const char* active;
        bool wheelDue;
        bool popup;
        int gamesAfter;
    };
    // The roll needs at least ten races, not exactly ten. It is held back when two offers are
    // already active or when the wheel opens at the same start.
    const Case cases[] = {
        {"ten races", 10, "", false, true, 0},
        {"eleven races, the one at ten was skipped", 11, "", false, true, 0},
        {"ten races with two offers on", 10, "flash_offer_02;flash_offer_04", false, false, 10},
        {"eleven races with two offers on", 11, "flash_offer_02;flash_offer_04", false, false, 11},
        {"the wheel opened instead", 10, "", true, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveManager::SaveKeyToFile("player.games.completed.count", c.games);
        GameSaveManager::SaveKeyToFile("offers.flash.active", std::string(c.active));
        GameSaveManager::SaveKeyToFile("player.shop.offers.flash.available", std::string(FlashOfferStore::ALL_FLASH_OFFERS));
        for (const char* code : {"flash_offer_02", "flash_offer_04"}) {
            // Both end dates lie well ahead, so offers listed as active are not dropped as expired
            // before the roll counts them.
            GameSaveManager::SaveDateToFile(std::string("offers.flash.duration.") + code, At(NOW) + std::chrono::hours(30));
        }
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", At(NOW) - std::chrono::hours(c.wheelDue ? 30 : 1));
        ASSERT_NE(OpenMenu(), nullptr);
        Run(0.5f);
        EXPECT_EQ(Visible("FlashOfferPopup"), c.popup);
        EXPECT_EQ(StoredInt("player.games.completed.count"), c.gamesAfter);
        if (!c.popup) continue;
        // The draw is random here, so the code is read from the store instead of being named.
        const auto active = FlashOfferStore::ActiveCodes();
        ASSERT_EQ(active.size(), 1u);
        EXPECT_TRUE(Visible("ShopOffer_" + active[0]));
        EXPECT_TRUE(Visible("ShopBadge"));
        Tap("CloseButton");
        EXPECT_FALSE(Visible("FlashOfferPopup"));
        EXPECT_TRUE(Visible("ShopBadge")) << "closed, not taken: still on sale";
    }
}

TEST_F(EconomySceneTest, TakingTheRolledOfferFromThePopup) {
    GameSaveManager::SaveKeyToFile("player.games.completed.count", 10);
    // With a single offer to draw from, the roll's result is known in advance.
    GameSaveManager::SaveKeyToFile("player.shop.offers.flash.available", std::string("flash_offer_04"));
    ASSERT_NE(OpenMenu(), nullptr);
    Run(0.5f);
    ASSERT_TRUE(Visible("FlashOfferPopup"));
    Tap("ShopOffer_flash_offer_04");
    EXPECT_FALSE(Visible("FlashOfferPopup"));
    EXPECT_NE(Stored("player.unlockedVehicles").find("player_brivex_car_skin_3"), std::string::npos);
    EXPECT_EQ(Stored("offers.flash.active"), "");
    EXPECT_FALSE(Visible("ShopBadge"));
    EXPECT_EQ(Stored("player.shop.offers.available.flash_offer_04"), "N");
}

TEST_F(EconomySceneTest, AFlashOfferPaysOnceWhicheverCardIsPressed) {
    GameSaveManager::SaveKeyToFile("player.games.completed.count", 10);
    GameSaveManager::SaveKeyToFile("player.shop.offers.flash.available", std::string("flash_offer_07"));
    ASSERT_NE(OpenMenu(), nullptr);
    Run(0.5f);
    ASSERT_TRUE(Visible("FlashOfferPopup"));
    // Both cards of the offer at once, as in the moment after the home appears: each is pressed.
    Tap("CloseButton");
    OpenShop();
    std::vector<ShopOfferFlashButton*> cards;
    world->ForEachObject([&](GameObject& o) {
        if (auto* card = o.GetComponent<ShopOfferFlashButton>(); card && !o.isDestroyed()) cards.push_back(card);
    });
    ASSERT_EQ(cards.size(), 2u) << "the pop-up's card and the shop's";
    // Called on the card itself, because the closed pop-up's card can no longer be reached by a
    // tap.
    cards[0]->TakeOffer();
    Run(0.3f);
    // A snapshot of the whole save. Comparing all of it after the second press catches a repeated
    // payment under whatever key it is stored.
    const nlohmann::json once = test::ReadSave(folder);
    EXPECT_NE(once.value("player.shop.offers.available.flash_offer_07", ""), "Y");
    cards[1]->TakeOffer();
    Run(0.3f);
    EXPECT_EQ(test::ReadSave(folder), once) << "no second pilot, no second experience";
}

} // namespace
