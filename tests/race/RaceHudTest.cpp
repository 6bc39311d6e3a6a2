// The race's heads-up parts: the timed badges, the fuel bar, the info pages and the end panel.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiQuery.h"
#include "race/GameInfoPanelController.h"
#include "race/GameplayActionsPanelController.h"
#include "race/GameplayEndlessEndPanel.h"
#include "race/RaceFuelGauge.h"
#include "race/RaceUiFillBar.h"
#include "scenes/GameInfoPanelTemplates.h"
#include "scenes/GameplayEndPanelBuilder.h"
#include "platform/ui/UiTestWorld.h"
#include "support/TempDataFolder.h"
#include "support/ScreenPoints.h"

using namespace brivex;

namespace {

// Gives each test a canvas, generated game data, Italian texts and a clock at normal speed.
class RaceHudTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        ui = std::make_unique<test::UiTestWorld>(); // first: its world holds the store
        UseFolder(ui->world);
        GameCatalogue::GenerateDataInfo();
        GameSaveManager::GenerateLocalizationFile("it");
        // The time scale is global, and the pause tests set it to 0. It is reset here and in
        // TearDown so that a test which stops early cannot freeze the next one.
        Time::SetTimeScale(1);
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        ui.reset();
        TempDataFolderTest::TearDown();
    }
    void Run(float seconds) {
        // Seconds become frames at 60 a second, rounded to the nearest: 0.16 s is 9.6, so 10
        // frames. Frames still run at time scale 0, which is how the tests look at a paused race.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) ui->Frame();
    }

    std::unique_ptr<test::UiTestWorld> ui;
};

// Builds a gauge by hand from a liquid image, a fuel can and a fill bar.
class FuelGaugeTest : public RaceHudTest {
protected:
    void SetUp() override {
        RaceHudTest::SetUp();
        GameObject* frame = ui::CreateRect(*ui->canvas, "FuelGauge", UiRect::Anchored({0, 1}, {130, -40}, {480, 76}));
        liquid = ui::CreateImage(*frame, "FuelBar", &green, UiRect::Anchored({0, 1}, {20, -18}, {440, 40}));
        can = ui::CreateImage(*frame, "FuelCan", nullptr, UiRect::Anchored({0, 0.5f}, {-110, 0}, {96, 96}));
        gauge = frame->AddComponent<RaceFuelGauge>();
        // The fill bar shares the liquid's object, so one part sets the width while the gauge
        // changes the look of the same image.
        gauge->_bar = liquid->gameObject().AddComponent<RaceUiFillBar>();
        gauge->_liquid = liquid;
        gauge->_can = can;
        gauge->_normalSprite = &green;
        gauge->_lowSprite = &amber;
        gauge->_criticalSprite = &red;
    }
    // The sprites are blank and told apart by address alone. As members of the fixture they
    // outlive the images that point to them, since TearDown destroys the interface first.
    Sprite green, amber, red;
    Image* liquid = nullptr;
    Image* can = nullptr;
    RaceFuelGauge* gauge = nullptr;
};

TEST_F(FuelGaugeTest, TheLiquidTurnsAmberBelowAQuarterAndRedBelowATenth) {
    using Level = RaceFuelGauge::Level;
    struct Case {
        float fraction;
        Level level;
        const Sprite* look;
    };
    const Case cases[] = {
        {1, Level::Normal, &green},     {0.25f, Level::Normal, &green}, {0.249f, Level::Low, &amber},
        {0.1f, Level::Low, &amber},     {0.099f, Level::Critical, &red}, {0, Level::Critical, &red},
        {-0.2f, Level::Critical, &red}, {0.6f, Level::Normal, &green},
    };
    // One gauge goes through all the rows in order, so the last one also shows that a refill
    // brings red back to green. Both limits are exclusive: exactly 0.25 is still green and exactly
    // 0.1 still amber.
    for (const Case& c : cases) {
        gauge->SetFill(c.fraction);
        EXPECT_EQ(gauge->level(), c.level) << c.fraction;
        EXPECT_EQ(liquid->sprite, c.look) << c.fraction;
    }
}

TEST_F(FuelGaugeTest, OnlyANearlyDryTankPulsesAndThePulseHoldsUnderThePauseAndWhenDry) {
    gauge->SetFill(0.2f);
    // Collects the different opacities seen over half a second. A single value of 1 proves that
    // nothing moved.
    std::set<float> seen;
    for (int i = 0; i < 30; ++i) {
        ui->Frame();
        seen.insert(liquid->color.a);
    }
    EXPECT_EQ(seen, std::set<float>{1.0f}); // amber stays still
    gauge->SetFill(0.05f);
    // Half a second is enough for the pulse to pass through both a faint and a nearly solid state.
    // The can must follow the liquid exactly.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 30; ++i) {
        ui->Frame();
        lowest = std::min(lowest, liquid->color.a);
        highest = std::max(highest, liquid->color.a);
        EXPECT_FLOAT_EQ(can->color.a, liquid->color.a);
    }
    EXPECT_LT(lowest, 0.5f);
    EXPECT_GT(highest, 0.9f);
    // The pulse has to stop where it is, not jump to solid or go on under the pause.
    Time::SetTimeScale(0);
    const float held = liquid->color.a;
    Run(0.3f);
    EXPECT_FLOAT_EQ(liquid->color.a, held);
    Time::SetTimeScale(1);
    gauge->SetFill(0.8f); // a fuel can
    // No frame has run since the refill, so leaving the red level must restore the opacity
    // straight away.
    EXPECT_FLOAT_EQ(liquid->color.a, 1);
    EXPECT_FLOAT_EQ(can->color.a, 1);
    // Dry: the race is over and the continue panel is up; the gauge holds still behind it.
    gauge->SetFill(0.05f);
    // Lets the pulse get under way, so that the empty tank has a changed opacity to restore.
    Run(0.1f);
    gauge->SetFill(0);
    for (int i = 0; i < 30; ++i) {
        ui->Frame();
        EXPECT_FLOAT_EQ(liquid->color.a, 1);
        EXPECT_FLOAT_EQ(can->color.a, 1);
    }
}

TEST_F(FuelGaugeTest, TheWarningSoundsOnceEachTimeTheTankDropsBelowAQuarter) {
    struct Step {
        float fraction;
        int warnings;
    };
    const Step steps[] = {
        {1, 0},    {0.5f, 0}, {0.26f, 0}, {0.24f, 1}, {0.2f, 1}, {0.05f, 1}, {0.3f, 1}, // refilled past a quarter
        {0.22f, 2}, {0.6f, 2}, {0, 2},   // a spike strip empties it at a stroke: the race ends, no warning
    };
    // The count keeps adding up over the steps. Falling from 0.26 to 0.24 sounds the first
    // warning, and 0.2 and 0.05 stay silent. A rise to 0.3 arms it again for 0.22.
    for (const Step& step : steps) {
        gauge->SetFill(step.fraction);
        EXPECT_EQ(gauge->warningsSounded(), step.warnings) << step.fraction;
    }
}

class ActionsPanelTest : public RaceHudTest {
protected:
    void SetUp() override {
        RaceHudTest::SetUp();
        GameObject* root = ui::CreateRect(*ui->canvas, "Hud", UiRect::Fill());
        // The root stays inactive while its parts are made and assigned, so the controller is not
        // switched on with empty fields.
        root->SetActive(false);
        actions = root->AddComponent<GameplayActionsPanelController>();
        // Pairs the addresses of the controller's fields, so that one loop body builds both badges
        // and stores the parts through the pointers.
        for (auto [panel, bar, text] : {std::tuple{&actions->_shieldActionPanel, &actions->_shieldActionDurationBar, &actions->_shieldActionText},
                                        std::tuple{&actions->_turboActionPanel, &actions->_turboActionDurationBar, &actions->_turboActionText}}) {
            *panel = ui::CreateRect(*root, "Badge", UiRect::Fill());
            *bar = ui::CreateImage(**panel, "Bar", nullptr, UiRect::Fill());
            *text = ui::CreateText(**panel, "Text", "", 30, UiRect::Fill());
            (*panel)->SetActive(false);
        }
        root->SetActive(true);
    }
    GameplayActionsPanelController* actions = nullptr;
};

TEST_F(ActionsPanelTest, ABadgeCountsDownThenHidesAfterItsExit) {
    actions->ShowActionPanel("shield", "immunita", 8);
    EXPECT_TRUE(actions->_shieldActionPanel->activeSelf());
    EXPECT_EQ(actions->_shieldActionText->text(), "immunita");
    Run(2);
    // Two of eight seconds are gone, leaving 6 / 8 = 0.75 of the bar.
    EXPECT_NEAR(actions->_shieldActionDurationBar->fillAmount, 0.75f, 0.01f);
    // Brings the total to 8.05 s: the time is up, but the exit movement still needs the badge
    // visible.
    Run(6.05f);
    EXPECT_LE(actions->shieldRemaining(), 0);
    EXPECT_TRUE(actions->_shieldActionPanel->activeSelf()); // still playing its exit
    Run(0.2f);
    EXPECT_FALSE(actions->_shieldActionPanel->activeSelf());
    EXPECT_FALSE(actions->_turboActionPanel->activeSelf());
}

TEST_F(ActionsPanelTest, AShieldTakenWithTwoSecondsLeftRestartsFull) {
    actions->ShowActionPanel("shield", "immunita", 8);
    Run(6);
    actions->ShowActionPanel("shield", "immunita", 8);
    // The time is set back to 8, not added to the 2 s left, and the bar is full without waiting
    // for a frame.
    EXPECT_FLOAT_EQ(actions->shieldRemaining(), 8);
    EXPECT_FLOAT_EQ(actions->_shieldActionDurationBar->fillAmount, 1);
    // The first shield would have ended a second earlier, so a badge still visible here belongs to
    // the second.
    Run(3);
    EXPECT_TRUE(actions->_shieldActionPanel->activeSelf());
    EXPECT_NEAR(actions->shieldRemaining(), 5, 0.05f);
}

TEST_F(ActionsPanelTest, ARepeatedBadgeCancelsItsPendingHide) {
    actions->ShowActionPanel("turbo", "veloce!", 1);
    Run(1.05f); // ran out: the hide is pending
    actions->ShowActionPanel("turbo", "veloce!", 3);
    // The exit takes less than a quarter of a second, so a hide left over from the first badge
    // would have struck by now.
    Run(0.5f);
    EXPECT_TRUE(actions->_turboActionPanel->activeSelf());
}

TEST_F(ActionsPanelTest, AnInterruptedTurboExitsAtOnceAndUnknownCodesAreIgnored) {
    actions->ShowActionPanel("turbo", "veloce!", 5);
    // Only shield and turbo have badges. Showing or interrupting another code must leave both as
    // they were.
    actions->ShowActionPanel("oil", "sbandata", 5);
    actions->InterruptActionPanel("oil");
    EXPECT_FALSE(actions->_shieldActionPanel->activeSelf());
    Run(0.5f);
    actions->InterruptActionPanel("turbo");
    // The remaining time drops to 0 at once, while the badge itself goes after its short exit.
    EXPECT_EQ(actions->turboRemaining(), 0);
    Run(0.2f);
    EXPECT_FALSE(actions->_turboActionPanel->activeSelf());
}

TEST_F(ActionsPanelTest, BadgesStopWhileThRaceIsPaused) {
    actions->ShowActionPanel("shield", "immunita", 8);
    Time::SetTimeScale(0);
    // Three seconds of frames at time scale 0 must take nothing off the badge.
    Run(3);
    EXPECT_FLOAT_EQ(actions->shieldRemaining(), 8);
}

TEST_F(RaceHudTest, TheFuelBarFollowsTheTankKeepsItsEndsWhileAnyIsLeftAndHidesWhenEmpty) {
    Image* image = ui::CreateImage(*ui->canvas, "FuelBar", nullptr, UiRect::Anchored({0, 1}, {20, -18}, {440, 40}));
    auto* bar = image->gameObject().AddComponent<RaceUiFillBar>();
    auto* rect = image->gameObject().GetComponent<RectTransform>();
    struct Case {
        float fraction, width;
        bool drawn;
    };
    // Half of 440 is 220. At 0.05 the width would be 22, so it is held at 40, the bar's height, to
    // keep the ends whole. At 0 or below the bar is hidden instead, and 1.4 is cut to a full bar
    // that must become visible again.
    for (const Case& c : {Case{1, 440, true}, Case{0.5f, 220, true}, Case{0.05f, 40, true}, Case{0, 40, false}, Case{-0.3f, 40, false},
                          Case{1.4f, 440, true}}) {
        bar->SetFill(c.fraction);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.width) << c.fraction;
        EXPECT_EQ(image->enabled(), c.drawn) << c.fraction;
    }
}

class InfoPanelTest : public RaceHudTest {
protected:
    void SetUp() override {
        RaceHudTest::SetUp();
        // The loader gets a pointer to this registry, which therefore has to be filled first and
        // live as long as the fixture.
        GameInfoPanelTemplates::Register(templates);
        ui->world.SetService(
            std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        panelObject = templates.Find("GameInfoPanel")->Instantiate(ui->world, &ui->canvas->transform());
        panel = panelObject->GetComponent<GameInfoPanelController>();
    }
    Button* ButtonNamed(const char* name) const {
        // The result of Find is used unchecked, so the name must be that of an existing part of
        // the panel.
        return panelObject->transform().Find(name)->gameObject().GetComponent<Button>();
    }
    GameObject* Page(int index) const {
        // The pages are children of the panel's second child, so this depends on the order of
        // parts in the template and on the pages being loaded.
        return &panelObject->transform().GetChild(1)->GetChild(index)->gameObject();
    }

    TemplateRegistry templates;
    GameObject* panelObject = nullptr;
    GameInfoPanelController* panel = nullptr;
    // Counts how often the panel reports that the reader has finished.
    int calls = 0;
};

TEST_F(InfoPanelTest, TheRacePagesStepForwardAndBackThenCallBackOnce) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ButtonNamed("InfoContinueButton")->transform().GetSiblingIndex(), 4);
    EXPECT_EQ(ButtonNamed("InfoBackButton")->transform().GetSiblingIndex(), 5);
    panel->LoadInfoImagePanel("gameplay_info_1", [this] { ++calls; });
    // The pages do not come at once, so time has to pass before they can be counted or read.
    Run(0.5f);
    ASSERT_TRUE(panel->pagesLoaded());
    ASSERT_EQ(panel->pageCount(), 6);
    EXPECT_TRUE(Page(0)->activeSelf());
    EXPECT_FALSE(Page(1)->activeSelf());
    EXPECT_FALSE(ButtonNamed("InfoBackButton")->interactable());
    // The page's labels read their texts from the localization file.
    Text* first = Page(0)->GetComponentInChildren<Text>(true);
    EXPECT_EQ(first->text(), GameSaveManager::LoadLocalizedString("gameInfo.gameplay_info_1.0.0", "?"));
    EXPECT_EQ(panelObject->transform().Find("Header/Title")->gameObject().GetComponent<Text>()->text(), "come si gioca");

    // A tap on the button's centre also proves that nothing covers it, which a direct call to
    // NextPage would not.
    ui->Tap(test::CentreOf(ButtonNamed("InfoContinueButton")->gameObject()));
    EXPECT_EQ(panel->pageIndex(), 1);
    EXPECT_TRUE(ButtonNamed("InfoBackButton")->interactable());
    ui->Tap(test::CentreOf(ButtonNamed("InfoBackButton")->gameObject()));
    EXPECT_EQ(panel->pageIndex(), 0);
    EXPECT_TRUE(Page(0)->activeSelf());
    EXPECT_FALSE(ButtonNamed("InfoBackButton")->interactable());
    panel->PreviousPage(); // nothing before the first page
    EXPECT_EQ(panel->pageIndex(), 0);
    // Five steps lead from page 0 to page 5, and the sixth closes the panel and makes the
    // callback.
    for (int i = 0; i < 6; ++i) panel->NextPage();
    EXPECT_EQ(calls, 1);
    // The panel is closing but still exists until the next frame, so a late press is possible and
    // must not call back twice.
    panel->NextPage();
    EXPECT_EQ(calls, 1);
    ui->Frame();
    EXPECT_EQ(ui->world.Find("GameInfoPanel"), nullptr);
}

// With a single page there is nothing to go back to, so the back button is hidden and the continue
// button stands in the middle.
TEST_F(InfoPanelTest, AnInfoCodeWithoutACountShowsOnePageWithoutBack) {
    panel->LoadInfoImagePanel("no_such_info", [this] { ++calls; });
    Run(0.5f);
    ASSERT_TRUE(panel->pagesLoaded());
    EXPECT_EQ(panel->pageCount(), 1);
    EXPECT_FALSE(ButtonNamed("InfoBackButton")->gameObject().activeSelf());
    const Vector2 at = ButtonNamed("InfoContinueButton")->gameObject().GetComponent<RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, -445);
    // The first page is also the last here, so one step finishes the panel.
    panel->NextPage();
    EXPECT_EQ(calls, 1);
}

class EndPanelTest : public RaceHudTest {
protected:
    void SetUp() override {
        RaceHudTest::SetUp();
        parts = GameplayEndPanelBuilder::BuildEndless(*ui->canvas);
        parts.root->SetActive(true);
    }
    // Reads the part's own active flag, whatever the state of its parents.
    static bool Shown(Component* part) { return part->gameObject().activeSelf(); }
    EndlessEndPanelParts parts;
};

TEST_F(EndPanelTest, TheResultsComeInStepByStep) {
    GameplayEndlessEndPanel& panel = *parts.panel;
    EXPECT_EQ(panel._exitText->text(), "termina corsa");
    panel.ShowResults(1234, 7, 125.4f);
    ui->Frame();
    EXPECT_EQ(panel._coinsFigureText->text(), "1.234");
    // 125.4 s is shown as 2 minutes and 5 seconds, with the fraction dropped. The large coin
    // figure groups its thousands, while the line in the list does not.
    EXPECT_EQ(panel._timeStatText->text(), "tempo: 02:05");
    EXPECT_TRUE(Shown(panel._timeStatText.Get()));
    EXPECT_FALSE(Shown(panel._lapsStatText.Get()));
    // The lines follow one another about 0.15 s apart. This wait brings in the second line but not
    // yet the third.
    Run(0.16f);
    EXPECT_EQ(panel._lapsStatText->text(), "giri: 7");
    EXPECT_TRUE(Shown(panel._lapsStatText.Get()));
    EXPECT_FALSE(Shown(panel._coinsStatText.Get()));
    Run(0.15f);
    EXPECT_EQ(panel._coinsStatText->text(), "monete: 1234");
    EXPECT_FALSE(Shown(parts.exitButton));
    // The buttons come last, after a longer pause. The story share button is not among them.
    Run(0.52f);
    EXPECT_TRUE(Shown(parts.exitButton));
    EXPECT_TRUE(Shown(parts.shareButton));
    EXPECT_TRUE(Shown(parts.doubleCoinsButton));
    EXPECT_FALSE(Shown(parts.storyShareButton));
}

TEST_F(EndPanelTest, DoubledCoinsShowOnceAndRetireTheButton) {
    GameplayEndlessEndPanel& panel = *parts.panel;
    panel.ShowResults(60, 2, 30);
    Run(1);
    panel.ShowDoubledCoins(120);
    EXPECT_EQ(panel._coinsFigureText->text(), "120");
    EXPECT_EQ(panel._coinsStatText->text(), "monete: 120");
    EXPECT_FALSE(parts.doubleCoinsButton->interactable());
    // A second reward has to be ignored, otherwise the same result could be doubled again.
    panel.ShowDoubledCoins(240);
    EXPECT_EQ(panel._coinsFigureText->text(), "120");
}

TEST_F(EndPanelTest, ARewardDuringTheStepsKeepsTheDoubledFigure) {
    GameplayEndlessEndPanel& panel = *parts.panel;
    panel.ShowResults(60, 2, 30);
    // Arrives before the coins line has had its turn. When that step runs it must use the doubled
    // 120 and not the 60 given to ShowResults.
    panel.ShowDoubledCoins(120);
    Run(1);
    EXPECT_EQ(panel._coinsStatText->text(), "monete: 120");
}

} // namespace
