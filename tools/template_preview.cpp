// Shows object templates on a plain screen, to look at them without playing up to them:
//   BRIVEX_PREVIEW="HomeLevelUpPanel AlertCostPopup" template_preview --headless --data-dir DIR --script S
// opens the scene "Preview" with each named template under "MainCanvas" (the last one on top).
// The name "KitSampler" shows the UI kit's widgets on a window instead; "TrackCards" and
// "LevelCards" show the tracks menu's cards and the academy's level cards in sample states.
#include <cstdlib>
#include <sstream>

#include "app/GameApp.h"
#include "app/GameContent.h"
#include "core/GameSaveManager.h"
#include "menu/HomeLevelUpPanelController.h"
#include "menu/HomeSelectAcademyLevelButton.h"
#include "menu/HomeSelectMapButton.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PagedGrid.h"
#include "platform/ui/TabGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "presentation/PlayerPanel.h"
#include "scenes/MenuLevelCardBuilder.h"
#include "scenes/MenuTrackCardBuilder.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace {

// Every kit widget on one window, with sample content.
void ShowKitSampler(brivex::GameObject& canvas) {
    using namespace brivex;
    using namespace brivex::kit;
    Text* title = nullptr;
    GameObject* window = CreateWindow(canvas, "SamplerWindow", {1700, 900}, {0, -40}, &title);
    title->SetText("collezione veicoli");
    CreatePlayerPanel(*window, "PlayerPanel", UiRect::Anchored({0.5f, 1}, {0, -90}, {900, 140}))->Reload();
    PagedGrid* grid = CreatePagedGrid(*window, "Grid", UiRect::Anchored({0, 0}, {40, 40}, {1000, 620}), {240, 220}, 3, 6);
    for (int i = 0; i < 14; ++i) {
        Button* item = CreateKitButton(*grid->content, "Item" + std::to_string(i + 1), ButtonStyle::Secondary,
                                       std::to_string(i + 1), UiRect::Centered({240, 220}));
        (void)item;
    }
    grid->SetPage(1);
    TabGroup* tabs = CreateTabs(*window, "Tabs", UiRect::Anchored({1, 0}, {-40, 200}, {600, 460}), {"offerte", "monete"}, {280, 110});
    CreateLabel(*tabs->page(0), "Text", "le offerte del giorno, una sola volta", UiRect::Fill(20), Body.Fit({28, 44}));
    CreateLabel(*tabs->page(1), "Text", "pacchetti di monete", UiRect::Fill(20), Body.Fit({28, 44}));
    tabs->Select(1);
    Toggle* music = CreateToggle(*window, "MusicToggle", "ui_icon_music", "ui_icon_music_off",
                                 UiRect::Anchored({1, 0}, {-420, 60}, {120, 120}));
    music->SetIsOnWithoutNotify(true);
    CreateToggle(*window, "SoundToggle", "ui_icon_sound", "ui_icon_sound_off", UiRect::Anchored({1, 0}, {-280, 60}, {120, 120}));
    CreateIconKitButton(*window, "ShareButton", ButtonStyle::Accent, "ui_icon_share", "condividi",
                        UiRect::Anchored({1, 0}, {-40, 50}, {340, 140}), 80, 40);
}

// The four track cards in four states: challenges under way, master open, master done, locked.
void ShowTrackCards(brivex::GameObject& canvas) {
    using namespace brivex;
    GameSaveManager::SaveKeyToFile("player.maps.trophiesCount", 6);
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.1", 5);
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.2", 7);
    GameSaveManager::SaveKeyToFile("player.maps.Map1.mission.3", 1250);
    GameSaveManager::SaveKeyToFile("player.maps.lapsRecord.Map1", 6);
    for (const char* map : {"Map2", "Map3"}) {
        for (int k = 1; k <= 3; ++k) {
            const std::string key = std::string(".mission.") + std::to_string(k);
            GameSaveManager::SaveKeyToFile(std::string("player.maps.") + map + key,
                                           GameSaveManager::LoadValueFromFile(std::string("data.maps.") + map + key, 0));
        }
    }
    GameSaveManager::SaveKeyToFile("player.maps.Map3.mission.master", 33);
    for (int i = 0; i < 4; ++i) {
        MenuTrackCardBuilder::Build(canvas, i + 1, {40 + i * 470.0f, 140}, 0.82f)->SetButton("Map" + std::to_string(i + 1), i);
    }
}

// Level cards of track 1 after "1.1": 1.1 with two stars, 1.2 open, 1.3 locked; the first one turned.
void ShowLevelCards(brivex::GameObject& canvas) {
    using namespace brivex;
    GameSaveManager::SaveKeyToFile("player.academy.lastLvDone", std::string("1.1"));
    GameSaveManager::SaveKeyToFile("player.academy.challenges.1.1.1", std::string("Y"));
    GameSaveManager::SaveKeyToFile("player.academy.challenges.1.1.3", std::string("Y"));
    for (int i = 0; i < 3; ++i) {
        auto* card = MenuLevelCardBuilder::Build(canvas, i + 1);
        card->gameObject().transform().SetLocalPosition({-620.0f + i * 620, -40, 0});
        card->LoadTraductions();
        card->LoadButton("Map1", "1." + std::to_string(i + 1));
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace brivex;
    GameApp app;
    InstallGameContent(app);
    auto registerGame = app.registerContent;
    app.registerContent = [registerGame](World& world) {
        registerGame(world);
        world.RegisterScene("Preview", [](World& w) {
            GameObject* canvas = ui::CreateCanvas(w, "MainCanvas", 0, 1);
            ui::CreatePanel(*canvas, "Backdrop", UiRect::Fill(), Color::FromHex("#3a6fb0"));
            const char* names = std::getenv("BRIVEX_PREVIEW");
            std::istringstream list(names ? names : "");
            std::string name;
            while (list >> name) {
                if (name == "KitSampler") {
                    ShowKitSampler(*canvas);
                    continue;
                }
                if (name == "TrackCards") {
                    ShowTrackCards(*canvas);
                    continue;
                }
                if (name == "LevelCards") {
                    ShowLevelCards(*canvas);
                    continue;
                }
                const ObjectTemplate* t = TemplateRegistry::Of(w).Find(name);
                GameObject* made = t ? t->Instantiate(w, &canvas->transform()) : nullptr;
                // Panels that fill themselves in get sample numbers.
                if (made && name == "HomeLevelUpPanel") made->AddComponent<HomeLevelUpPanelController>()->SetPlayerLevel(4, 5);
            }
        });
    };
    app.firstScene = "Preview";
    return app.Main(argc, argv);
}
