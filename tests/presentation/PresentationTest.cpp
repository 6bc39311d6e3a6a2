/*
 * Checks what the player sees around the game scenes: camera size for a screen shape, panels
 * inside the safe area, notices, cost popups and the black fade. Each test builds a small UI world
 * of a given pixel size, steps it by frames, and reads back rectangles, visible texts or object
 * counts. The popup tests share a fixture with an alert manager and a temporary data folder, so
 * they can also damage or block the save file. Components often act on the following frame, so a
 * frame is stepped between an action and its check.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "../platform/ui/UiTestWorld.h"
#include "../support/TempDataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "core/GameManagerScript.h"
#include "platform/services/RewardedVideoService.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/CameraSizeScaler.h"
#include "presentation/ScreenFadeFx.h"
#include "presentation/SaveProblemNotice.h"
#include "presentation/SaveRepairNotice.h"
#include "presentation/ScreenSafeAreaController.h"
#include "scenes/AcademySceneBuilder.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/PresentationTemplates.h"
#include "scenes/ScreenFadeBuilder.h"

using namespace brivex;

// Shapes up to 3:2 share the size 7.6; from there the size shrinks as the screen widens, down to
// 5.1 at 21:9.
TEST(CameraSizeScaler, SizeFollowsTheScreenShape) {
    const std::pair<float, float> cases[] = {{4.0f / 3, 7.6f}, {3.0f / 2, 7.6f}, {1, 7.6f},     {16.0f / 10, 7.4f},
                                             {16.0f / 9, 6.7f}, {2, 5.9f},       {19.5f / 9, 5.5f}, {20.0f / 9, 5.3f},
                                             {21.0f / 9, 5.1f}};
    for (auto [aspect, size] : cases) EXPECT_NEAR(CameraSizeScaler::SizeForAspect(aspect), size, 1e-4) << aspect;
}

// The aspect is width / height: 1920 / 1080 = 1.78 gives 6.7, and 1024 / 768 = 1.33 gives 7.6 with
// the canvas matching its width instead. No frame is stepped, so the scaler must apply both values
// as soon as it is added.
TEST(CameraSizeScaler, WideScreensMatchTheCanvasHeight) {
    for (auto [w, h, size, match] : {std::tuple{1920, 1080, 6.7f, 1.0f}, std::tuple{1024, 768, 7.6f, 0.0f},
                                     std::tuple{2520, 1080, 5.1f, 1.0f}}) {
        test::UiTestWorld ui(w, h);
        GameObject* cam = ui.world.CreateObject("Main Camera");
        auto* camera = cam->AddComponent<Camera>();
        cam->AddComponent<CameraSizeScaler>();
        EXPECT_NEAR(camera->orthographicSize, size, 1e-4);
        EXPECT_EQ(ui.canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, match);
    }
}

TEST(ScreenSafeAreaController, PanelStretchesOverTheSafeArea) {
    test::UiTestWorld ui(2400, 1080);
    // Left, bottom, width and height in pixels. The anchors are shares of the screen: 120 / 2400 =
    // 0.05 on the left, (120 + 2160) / 2400 = 0.95 on the right, and 40 pixels stay free at the
    // top.
    ui.screen->safeArea = {120, 0, 2160, 1040};
    GameObject* panel = ui::CreateRect(*ui.canvas, "SafeArea", UiRect::Fill());
    panel->AddComponent<ScreenSafeAreaController>();
    auto* rect = panel->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.95f);
    EXPECT_NEAR(rect->anchorMax().y, 1040.0f / 1080, 1e-6);
}

namespace {
// Gives each test a UI world with an alert manager whose two popup templates come from the real
// presentation templates.
class PopupTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        ui = std::make_unique<test::UiTestWorld>();
        UseFolder(ui->world);
        RegisterPresentationTemplates(templates);
        GameObject* root = ui->world.CreateObject("AlertPopupManager");
        // Inactive until both templates are assigned, so the manager starts with them in place.
        root->SetActive(false);
        alerts = root->AddComponent<AlertPopupManager>();
        alerts->_textAlertPrefab = templates.Find(kTextNoticeTemplate);
        alerts->_infoCostAlertPrefab = templates.Find(kCostPopupTemplate);
        root->SetActive(true);
    }
    void TearDown() override {
        // The world is destroyed before the base class finishes with the temporary data folder.
        ui.reset();
        TempDataFolderTest::TearDown();
    }
    // Counts 60 frames to the second and drops a partial frame.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) ui->Frame();
    }
    // Matches the exact name across the whole world, so a leftover duplicate shows up as 2.
    int Count(const std::string& name) {
        int n = 0;
        ui->world.ForEachObject([&](GameObject& o) { n += o.name() == name; });
        return n;
    }
    // Taps the centre of the object's rectangle on screen instead of calling its handler, so
    // layout and hit testing are exercised too. A frame must have laid the object out first.
    void TapObject(const std::string& path) {
        GameObject* o = ui->world.FindByPath(path);
        ASSERT_NE(o, nullptr) << path;
        auto rect = ui::ScreenRectOf(*o);
        ASSERT_TRUE(rect);
        ui->Tap({rect->x + rect->w / 2, rect->y + rect->h / 2});
    }
    TemplateRegistry templates;
    std::unique_ptr<test::UiTestWorld> ui;
    // Owned by the UI world, so it is valid only while ui is.
    AlertPopupManager* alerts = nullptr;
};
} // namespace

TEST_F(PopupTest, ANewNoticeReplacesTheOldOneAndLivesFourSeconds) {
    alerts->ShowActiveTextAlert("non hai abbastanza monete");
    Seconds(1);
    // Sent one second into the first notice's life. If the first timer still ran, it would fire
    // three seconds from here and take the second notice with it.
    alerts->ShowActiveTextAlert("AD loading, please retry");
    ui->Frame();
    EXPECT_EQ(Count("TextNotice"), 1);
    EXPECT_EQ(ui::VisibleTextOf(*alerts->textAlertInstance()), "AD loading, please retry");
    Seconds(3.8f);
    EXPECT_EQ(Count("TextNotice"), 1) << "the second notice keeps its full four seconds";
    // The total since the second notice is now about 4.2 s, just past its life of four seconds.
    Seconds(0.4f);
    EXPECT_EQ(Count("TextNotice"), 0);
}

TEST_F(PopupTest, ASaveThatFailsIsToldOnceASessionWithItsReason) {
    auto* notice = alerts->gameObject().AddComponent<SaveProblemNotice>();
    GameSaveManager::SaveKeyToFile("player.level", 2);
    ASSERT_TRUE(GameSaveManager::SyncFile());
    Seconds(0.5f);
    EXPECT_EQ(Count("TextNotice"), 0) << "nothing to tell while saving works";

    // A directory standing where the temporary save is written cannot be opened as a file, and its
    // content keeps a plain remove from clearing it. The system's reason then reaches the notice.
    std::filesystem::create_directories(folder / "savedata.json.tmp" / "inside");
    EXPECT_FALSE(GameSaveManager::SyncFile());
    ui->Frame();
    ASSERT_EQ(Count("TextNotice"), 1);
    EXPECT_EQ(ui::VisibleTextOf(*alerts->textAlertInstance()), "your progress cannot be saved: Is a directory");
    EXPECT_TRUE(notice->shown());

    // Long enough for the first notice to expire, so a count of 0 after the second failure means
    // that no new one appeared.
    Seconds(4.5f);
    EXPECT_FALSE(GameSaveManager::SyncFile());
    Seconds(1);
    EXPECT_EQ(Count("TextNotice"), 0) << "once a session";
}

// The save opened at this world's start was damaged: the player is told once what was done.
TEST_F(PopupTest, ASaveRepairedAtOpeningIsToldOnceInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* content;
        // Null when the save needs no notice.
        const char* expected;
    };
    // The first text mixes a bare number with a quoted one and is repaired; the second breaks off
    // inside a string and cannot be read, so the game starts over; the third is complete and
    // brings no notice.
    const Case cases[] = {
        {"en", "{\"player.level\": 3, \"player.exp\": \"10\"}",
         "your save was damaged: it has been repaired and all that could be read is kept"},
        {"it", "{\"player.level\": \"3", "il salvataggio era illeggibile: si riparte da capo (il vecchio file è conservato)"},
        {"en", "{\"player.level\": \"3\"}", nullptr},
    };
    for (const Case& c : cases) {
        GameSaveManager::GenerateLocalizationFile(c.language);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Open reads it.
        std::ofstream(folder / "savedata.json", std::ios::trunc) << c.content;
        GameSaveManager::Open();
        auto* notice = ui->world.CreateObject("RepairNotice")->AddComponent<SaveRepairNotice>();
        ui->Frame();
        if (!c.expected) {
            EXPECT_EQ(Count("TextNotice"), 0) << c.content;
        } else {
            ASSERT_EQ(Count("TextNotice"), 1) << c.content;
            EXPECT_EQ(ui::VisibleTextOf(*alerts->textAlertInstance()), c.expected);
        }
        Seconds(4.5f);
        // Holds for the undamaged save as well: the flag is set even when there was nothing to
        // tell.
        EXPECT_TRUE(notice->shown());
        EXPECT_EQ(Count("TextNotice"), 0) << "once";
        // Each case gets its own notice component, since one that has already been shown stays
        // quiet.
        ui->world.Destroy(&notice->gameObject());
    }
}

// Known reasons are translated by matching their text, which is why the cases take it from
// strerror where they can. A reason without a translation, like the last one, is appended as it
// is.
TEST_F(PopupTest, TheSaveProblemTextIsInBothLanguages) {
    struct Case {
        const char* language;
        std::string reason;
        const char* expected;
    };
    const Case cases[] = {
        {"en", std::strerror(ENOSPC), "your progress cannot be saved: the memory is full"},
        {"it", std::strerror(ENOSPC), "i tuoi progressi non possono essere salvati: la memoria è piena"},
        {"it", std::strerror(EROFS), "i tuoi progressi non possono essere salvati: la cartella dei dati non è scrivibile"},
        {"en", "the data folder is not a folder", "your progress cannot be saved: the data folder is missing"},
        {"en", "Input/output error", "your progress cannot be saved: Input/output error"},
    };
    for (const auto& c : cases) {
        GameSaveManager::GenerateLocalizationFile(c.language);
        EXPECT_EQ(SaveProblemNotice::NoticeText(c.reason), c.expected);
    }
}

namespace {
// Creates objects until one lands at the address a destroyed object had (the allocator hands
// freed blocks back); every one of them is a bystander that must survive.
std::vector<Ref<GameObject>> FillFreedAddress(World& world, const void* address, bool& reused) {
    // The new objects stay alive while the search goes on, so each takes a different block and the
    // freed one comes up sooner or later.
    std::vector<Ref<GameObject>> bystanders;
    reused = false;
    for (int i = 0; i < 5000 && !reused; ++i) {
        GameObject* o = world.CreateObject("Bystander");
        bystanders.emplace_back(o);
        // Only the address is compared; the object that once lived there is gone and must not be
        // read.
        reused = static_cast<const void*>(o) == address;
    }
    return bystanders;
}
} // namespace

// Once a notice is gone, the manager must not keep treating its old address as a notice, or
// showing the next one would destroy whatever object now lives there. Both ways of losing a notice
// are tried: its time running out and its scene being replaced.
TEST_F(PopupTest, AnExpiredNoticeNeverTakesABystanderWithTheNextOne) {
    for (bool sceneLoad : {false, true}) {
        SCOPED_TRACE(sceneLoad ? "the notice went with its scene" : "the notice ran out of time");
        // The next scene brings its own canvas, so there is a place for the notice shown after the
        // load.
        ui->world.RegisterScene("Next", [](World& w) { ui::CreateCanvas(w, "MainCanvas", 0, 0); });
        alerts->ShowActiveTextAlert("non hai abbastanza monete");
        ui->Frame();
        // Kept as a bare address, to be compared after the object's destruction.
        const void* address = alerts->textAlertInstance();
        ASSERT_NE(address, nullptr);
        if (sceneLoad) {
            ui->world.LoadSceneNow("Next");
        } else {
            Seconds(4.2f);
        }
        ASSERT_EQ(Count("TextNotice"), 0);
        bool reused = false;
        auto bystanders = FillFreedAddress(ui->world, address, reused);
        if (!reused) GTEST_SKIP() << "freed memory is never handed back here (the address sanitizer holds it aside)";
        alerts->ShowActiveTextAlert("AD loading, please retry");
        ui->Frame();
        // A Ref turns false when its object is destroyed, so this catches a bystander taken in
        // place of the old notice.
        for (const auto& b : bystanders) ASSERT_TRUE(b) << "a bystander was destroyed";
        EXPECT_EQ(Count("TextNotice"), 1);
        // Clears the bystanders and lets the second notice expire, so the next round starts with
        // neither.
        for (const auto& b : bystanders) ui->world.Destroy(b.Get());
        Seconds(4.2f);
    }
}

// The popup must still exist while the confirm action runs and be gone a frame later. Cancelling
// closes it without running the action.
TEST_F(PopupTest, ConfirmRunsTheActionBeforeClosingCancelOnlyCloses) {
    GameSaveManager::SaveKeyToFile("player.currency.coins", 125000);
    std::vector<std::string> order;
    alerts->InfoCostAlertPopup("Comprare Big Horned Car?", 60000, [&] {
        // Looks for the popup at the moment the action runs, which records the order of the two
        // steps.
        order.push_back(ui->world.Find("AlertPopupEX1") ? "confirm:popup-open" : "confirm:popup-gone");
    });
    ui->Frame();
    EXPECT_EQ(ui::VisibleTextOf(*ui->world.FindByPath("MainCanvas/AlertPopupEX1/Content/PlayerCoinsValue")), "125.000");
    EXPECT_EQ(ui::VisibleTextOf(*ui->world.FindByPath("MainCanvas/AlertPopupEX1/Content/CostValue")), "60.000");
    TapObject("MainCanvas/AlertPopupEX1/ConfirmButton");
    ui->Frame();
    // Comparing the whole list also proves that one tap ran the action exactly once.
    EXPECT_EQ(order, std::vector<std::string>{"confirm:popup-open"});
    EXPECT_EQ(Count("AlertPopupEX1"), 0);

    alerts->InfoCostAlertPopup("Comprare?", 10, [&] { order.push_back("confirm again"); });
    ui->Frame();
    TapObject("MainCanvas/AlertPopupEX1/CancelButton");
    ui->Frame();
    EXPECT_EQ(Count("AlertPopupEX1"), 0);
    // Still the single entry from the first popup, so the cancelled action did not run.
    EXPECT_EQ(order.size(), 1u);
}

// The buttons of the cost popup and of the academy's end, first-completion and lose panels read like
// every kit button: a bold line in the face under the gloss band.
TEST_F(PopupTest, PanelButtonLabelsAreBoldUnderTheGloss) {
    alerts->InfoCostAlertPopup("Comprare?", 10, [] {});
    GameplayWorld race; // the academy's panels alone, with no race behind them
    AcademySceneBuilder::BuildPanels(ui->world, race);
    // Lays out the popup and the panels before their rectangles are read.
    ui->Frame();
    const std::string popup = "MainCanvas/AlertPopupEX1/";
    const std::string end = "MainCanvas/AcademyPanels/AcademyEndPanel/";
    const std::string lose = "MainCanvas/AcademyPanels/AcademyLosePanel/";
    for (const std::string& path : {popup + "ConfirmButton", popup + "CancelButton", end + "AcademyBackButton",
                                    end + "AcademyRetryButton", end + "FirstCompletionPanel/FirstCompletionCloseButton",
                                    lose + "LoseBackButton", lose + "LoseRetryButton"}) {
        GameObject* button = ui->world.FindByPath(path);
        GameObject* label = ui->world.FindByPath(path + "/Text");
        ASSERT_TRUE(button && label) << path;
        const Text* text = label->GetComponent<Text>();
        EXPECT_TRUE(text->bold) << path;
        EXPECT_FALSE(text->wrap) << path;
        const auto face = ui::ScreenRectOf(*button);
        const auto line = ui::ScreenRectOf(*label);
        ASSERT_TRUE(face && line) << path;
        // Screen y grows downwards, so a larger centre means lower. For a face at y 100 and 60
        // high, the line's centre must lie below 130 and its bottom edge between 100 and 160.
        EXPECT_GT(line->y + line->h / 2, face->y + face->h / 2) << path << ": the line sits under the band, below the middle";
        EXPECT_GE(line->y + line->h, face->y) << path;
        EXPECT_LE(line->y + line->h, face->y + face->h) << path;
    }
}

// The window takes the taps that fall on it; only a tap on the dim beside it cancels.
TEST_F(PopupTest, ATapOnTheWindowKeepsTheCostPopupATapBesideItCancels) {
    bool confirmed = false;
    alerts->InfoCostAlertPopup("Comprare?", 10, [&] { confirmed = true; });
    ui->Frame();
    TapObject("MainCanvas/AlertPopupEX1/Frame");
    ui->Frame();
    EXPECT_EQ(Count("AlertPopupEX1"), 1);
    // A point close to the screen's corner, outside the window and on the dim.
    ui->Tap({4, 4});
    ui->Frame();
    EXPECT_EQ(Count("AlertPopupEX1"), 0);
    EXPECT_FALSE(confirmed);
}

// The callback must come after frame 25 and by frame 35, roughly 0.42 to 0.58 s, and only once.
// With disable set the cover is switched off afterwards; otherwise it stays active and keeps the
// screen black.
TEST(ScreenFadeFx, DisableFxDecidesWhetherTheBlackStays) {
    for (bool disable : {false, true}) {
        test::UiTestWorld ui;
        ScreenFadeFx* fade = BuildScreenFade(ui.world, false);
        int called = 0;
        fade->StartFadeInFx([&] { ++called; }, disable);
        for (int i = 0; i < 25; ++i) ui.Frame();
        EXPECT_EQ(called, 0);
        for (int i = 0; i < 10; ++i) ui.Frame();
        EXPECT_EQ(called, 1);
        EXPECT_EQ(fade->gameObject().activeSelf(), !disable);
    }
}

TEST_F(PopupTest, NoVideoReadyShowsTheLoadingNoticeAndPaysNothing) {
    // This service never has a video to offer, so the request must end in the notice and leave the
    // reward callback uncalled.
    ui->world.SetService(std::make_unique<RewardedVideoService>(ui->world, AdAvailability::Never));
    auto* manager = ui->world.CreateObject("GameManager")->AddComponent<GameManagerScript>();
    int paid = 0;
    manager->ShowRewardedAD([&] { ++paid; }, "gameplay_refill_fuel", true);
    // Shorter than a notice's four seconds, so the notice is still there to be read.
    Seconds(1);
    EXPECT_EQ(paid, 0);
    ASSERT_NE(alerts->textAlertInstance(), nullptr);
    EXPECT_EQ(ui::VisibleTextOf(*alerts->textAlertInstance()), "AD loading, please retry");
}

TEST(CameraSizeScaler, AResizedWindowFitsAgain) {
    test::UiTestWorld ui(1920, 1080);
    GameObject* cam = ui.world.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    cam->AddComponent<CameraSizeScaler>();
    GameObject* panel = ui::CreateRect(*ui.canvas, "SafeArea", UiRect::Fill());
    panel->AddComponent<ScreenSafeAreaController>();
    // Settles everything at 1920 x 1080 first, so the checks below can pass only if the resize is
    // noticed.
    ui.Frame();
    ui.screen->SetSize(1024, 768);
    // The safe area is set apart from the screen size: 700 of 768 pixels leave a strip of 68 at
    // the top.
    ui.screen->safeArea = {0, 0, 1024, 700};
    ui.Frame();
    EXPECT_NEAR(camera->orthographicSize, 7.6f, 1e-4);
    EXPECT_EQ(ui.canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0.0f);
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->anchorMax().y, 700.0f / 768, 1e-6);
}

// The insets act on the panel and reach the corner boxes through the Hud, which fills it. Each box
// keeps its own 20 pixel margin on top of them.
TEST(ScreenSafeAreaController, CornerPanelsInsideFollowTheSafeArea) {
    test::UiTestWorld ui(1920, 1080);
    // The origin is the bottom-left corner: 300 pixels are lost on the left, 50 on the right, 100
    // at the bottom and none at the top.
    ui.screen->safeArea = {300, 100, 1920 - 300 - 50, 1080 - 100}; // notch left, insets right and bottom
    GameObject* panel = ui::CreateRect(*ui.canvas, "SafeArea", UiRect::Fill());
    // Kept inactive until its children are in place, so the safe area is applied to the finished
    // tree.
    panel->SetActive(false);
    panel->AddComponent<ScreenSafeAreaController>();
    GameObject* hud = ui::CreateRect(*panel, "Hud", UiRect::Fill());
    GameObject* left = ui::CreateRect(*hud, "Left", UiRect::Anchored({0, 0}, {20, 20}, {100, 100}));
    GameObject* right = ui::CreateRect(*hud, "Right", UiRect::Anchored({1, 1}, {-20, -20}, {100, 100}));
    panel->SetActive(true);
    ui.Frame();
    const PixelRect l = left->GetComponent<RectTransform>()->ScreenRect();
    const PixelRect r = right->GetComponent<RectTransform>()->ScreenRect();
    // Screen pixels from the top-left: the bottom-left panel sits in from the notch and above the
    // bottom inset, the top-right one in from the right inset.
    EXPECT_NEAR(l.x, 320, 1);
    // Offsets count upwards from the bottom while the screen rectangle counts down from the top:
    // the 100 inset and the 20 margin put the lower edge at 1080 - 120 = 960.
    EXPECT_NEAR(l.y + l.h, 1080 - 120, 1);
    EXPECT_NEAR(r.x + r.w, 1920 - 50 - 20, 1);
    // There is no inset at the top, so only the margin of 20 remains.
    EXPECT_NEAR(r.y, 20, 1);
}
