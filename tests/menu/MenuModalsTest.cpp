// Every modal of the home, opened and closed twice: each opening plays its animation to full
// size, the dim covers the whole screen, and a tap anywhere beside the window stays with the modal.
#include "menu/MenuSceneFixture.h"

#include <functional>

#include "core/GameManagerScript.h"
#include "menu/HomeOptionsPanelController.h"
#include "menu/HomeVehiclesMenuController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiQuery.h"
#include "presentation/PanelStack.h"
#include "presentation/AlertPopupManager.h"

using namespace brivex;

namespace {

HomeOptionsPanelController* Options() {
    return World::Current().Find("MenuController")->GetComponent<HomeOptionsPanelController>();
}

struct ModalCase {
    const char* name;
    const char* root;   // the modal
    const char* window; // what pops in, path from the root; the rest of the screen is dim
    std::function<void(MenuController&)> open;
    std::function<void()> close;
};

class MenuModalsTest : public test::MenuSceneFixture, public ::testing::WithParamInterface<ModalCase> {
protected:
    static bool Within(const GameObject& object, const GameObject& ancestor) {
        for (const Transform* t = &object.transform(); t; t = t->parent()) {
            if (t == &ancestor.transform()) return true;
        }
        return false;
    }
    // Points beside any window: the corners, the middle of each edge, and where a tap beside the
    // options once reached the home (1220, 600 of 1280x720). Each is taken by the modal.
    void ExpectEveryTapBesideStaysWith(GameObject& root) {
        const Vector2 screen = Canvas::ScreenSizeOf(*world);
        const float w = screen.x, h = screen.y;
        const Vector2 points[] = {{4, 4},         {w - 4, 4},     {4, h - 4}, {w - 4, h - 4}, {w / 2, 4},
                                  {w / 2, h - 4}, {4, h / 2},     {w - 4, h / 2}, {w * 1220 / 1280, h * 600 / 720}};
        for (const Vector2 at : points) {
            GameObject* hit = ui::RaycastTopmost(*world, at);
            EXPECT_TRUE(hit && Within(*hit, root)) << "a tap at " << at.x << "," << at.y << " reaches "
                                                   << (hit ? hit->name() : std::string("nothing"));
        }
    }
    // The product of the scales from the object up to the canvas: 1 at full size.
    static float ScaleOf(const GameObject& object) {
        float scale = 1;
        for (const Transform* t = &object.transform(); t && !t->gameObject().GetComponent<Canvas>(); t = t->parent()) {
            scale *= t->localScale().x;
        }
        return scale;
    }
};

TEST_P(MenuModalsTest, OpensFullSizeWithItsAnimationOverADimThatTakesEveryTapBesideIt) {
    const ModalCase& c = GetParam();
    MenuController* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(std::string(c.name) + ", opening " + std::to_string(time));
        c.open(*menu);
        // Its first frames are the opening's: the window starts smaller than full size.
        float smallest = 2;
        for (int frame = 0; frame < 40; ++frame) {
            world->Step(HeadlessBackend::kFrameTime);
            GameObject* shown = FindAny(c.root);
            Transform* window = shown && shown->activeInHierarchy() ? shown->transform().Find(c.window) : nullptr;
            if (window) smallest = std::min(smallest, window->localScale().x);
        }
        EXPECT_LT(smallest, 0.9f) << "it opened with its animation";
        GameObject* root = FindAny(c.root);
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(root->activeInHierarchy());
        Transform* window = root->transform().Find(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_FLOAT_EQ(window->localScale().x, 1) << "the window is at full size";
        EXPECT_FLOAT_EQ(ScaleOf(*root), 1) << "the dim is never scaled";
        ExpectEveryTapBesideStaysWith(*root);
        c.close();
        Run(0.6f);
        EXPECT_FALSE(Visible(c.root)) << "closed";
        EXPECT_TRUE(Visible("HomePanel") || std::string(c.name) == "vehicle stats");
    }
}

// The two that open by themselves as the home starts, at two home starts: the daily wheel and a
// flash offer rolled after the tenth race.
TEST_F(MenuModalsTest, WhatOpensAtTheHomesStartCoversItWholeEveryTime) {
    struct Case {
        const char* name;
        const char* root;
        const char* window;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"wheel", "LuckyWheelPanel", "WheelPage", [] { GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string()); }},
        {"flash offer", "FlashOfferPopup", "OfferPlace",
         [] {
             GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", Clock::UtcNow() - std::chrono::hours(1));
             GameSaveManager::SaveKeyToFile("player.games.completed.count", 10);
             GameSaveManager::SaveKeyToFile("player.shop.offers.flash.available", std::string("flash_offer_04;flash_offer_05"));
             GameSaveManager::SaveKeyToFile("offers.flash.active", std::string());
         }},
    };
    for (const Case& c : cases) {
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(std::string(c.name) + ", home start " + std::to_string(time));
            c.setUp();
            ASSERT_TRUE(world->LoadSceneNow("Menu"));
            float smallest = 2;
            for (int frame = 0; frame < 90; ++frame) {
                world->Step(HeadlessBackend::kFrameTime);
                GameObject* root = world->Find(c.root);
                Transform* window = root ? root->transform().Find(c.window) : nullptr;
                if (window) smallest = std::min(smallest, ScaleOf(window->gameObject()));
            }
            GameObject* root = world->Find(c.root);
            ASSERT_NE(root, nullptr);
            EXPECT_LT(smallest, 0.9f) << "it opened with its animation";
            EXPECT_FLOAT_EQ(ScaleOf(root->transform().Find(c.window)->gameObject()), 1);
            ExpectEveryTapBesideStaysWith(*root);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Home, MenuModalsTest,
    ::testing::Values(
        ModalCase{"options", "OptionsPanel", "Window", [](MenuController& m) { m._optionsPanel->OpenOptionsPanel(); },
                  [] { Options()->CloseOptionsPanel(); }},
        ModalCase{"control schemes", "SelectCommandsPanel", "Window", [](MenuController& m) { m._optionsPanel->ShowCommandsPanel(); },
                  [] { Options()->CloseCommandsPanel(); }},
        ModalCase{"credits", "CreditsPanel", "Window", [](MenuController& m) { m._optionsPanel->ShowCredits(); },
                  [] { Options()->CloseCredits(); }},
        ModalCase{"cost popup", "AlertPopupEX1", "Frame",
                  [](MenuController&) { AlertPopupManager::Instance()->InfoCostAlertPopup("?", 100, [] {}); },
                  [] { AlertPopupManager::CloseAlertPopup(); }},
        ModalCase{"helmet panel", "HelmetPanel", "Holder/Window", [](MenuController& m) { m.ShowChangeHelmetPanel(); },
                  [] { PanelStack::Of(World::Current())->Back(); }},
        ModalCase{"level-up", "HomeLevelUpPanel", "Header", [](MenuController&) { GameManagerScript::Instance()->GetPlayerExp(100, 0); },
                  [] { PanelStack::Of(World::Current())->Back(); }},
        ModalCase{"vehicle stats", "VehicleStatsPanel", "Window",
                  [](MenuController& m) {
                      m.OpenVehiclesSection();
                      m._vehiclesSectionPanel->ShowVehicleStatsPanel("player_brivex_car_skin_1");
                  },
                  [] { PanelStack::Of(World::Current())->Back(); }}),
    [](const ::testing::TestParamInfo<ModalCase>& info) {
        std::string name = info.param.name;
        std::erase(name, ' ');
        std::erase(name, '-');
        return name;
    });

} // namespace
