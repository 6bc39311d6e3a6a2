// Nothing leaks from one world into the next: the single instances and the registries the game
// keeps (canvases, cameras, sprite renderers, race items, templates, the autopilot switch) are
// held by the world, so a test's fresh world starts with none of them.
#include <gtest/gtest.h>

#include "../support/TempDataFolder.h"
#include "core/AutopilotSwitch.h"
#include "core/GameManagerScript.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/MusicManager.h"
#include "presentation/ScreenFadeFx.h"
#include "race/GameplayItemCoin.h"
#include "race/GameplayManager.h"

using namespace brivex;

namespace {

class FreshWorldTest : public test::TempDataFolderTest {};

// What a world holds of each kind, read through the game's own accessors.
std::vector<std::pair<std::string, size_t>> Held(World& world) {
    std::vector<SpriteRenderer*> renderers;
    SpriteRenderer::CollectActive(world, renderers);
    return {
        {"canvases", Canvas::All(world).size()},
        {"main camera", Camera::main() ? 1u : 0u},
        {"sprite renderers", renderers.size()},
        {"race items", GameplayItemBase::LiveItems().size()},
        {"templates", TemplateRegistry::Of(world).size()},
        {"autopilot", AutopilotSwitch::enabled(world) ? 1u : 0u},
        {"game manager", GameManagerScript::Instance() ? 1u : 0u},
        {"music manager", MusicManager::Instance() ? 1u : 0u},
        {"notices", AlertPopupManager::Instance() ? 1u : 0u},
        {"fade", ScreenFadeFx::Instance() ? 1u : 0u},
        {"race manager", GameplayManager::Instance() ? 1u : 0u},
    };
}

TEST_F(FreshWorldTest, StartsWithNoneOfWhatTheLastWorldHeld) {
    Sprite sprite;
    {
        World first;
        ui::CreateCanvas(first, "MainCanvas");
        first.CreateObject("Main Camera")->AddComponent<Camera>();
        first.CreateObject("Tile")->AddComponent<SpriteRenderer>()->sprite = &sprite;
        first.CreateObject("Coin")->AddComponent<GameplayItemCoin>();
        TemplateRegistry::Of(first).Register("Thing", {}, [](World& w, Transform* p) { return w.CreateObject("Thing", p); });
        AutopilotSwitch::Set(first, true);
        first.CreateObject("GameManager")->AddComponent<GameManagerScript>();
        first.CreateObject("MusicManager")->AddComponent<MusicManager>();
        first.CreateObject("AlertPopupManager")->AddComponent<AlertPopupManager>();
        first.CreateObject("Fade")->AddComponent<ScreenFadeFx>();
        first.CreateObject("GameplayManager")->AddComponent<GameplayManager>();
        for (const auto& [what, count] : Held(first)) EXPECT_EQ(count, 1u) << what << " in the first world";
    }
    World fresh;
    for (const auto& [what, count] : Held(fresh)) EXPECT_EQ(count, 0u) << what << " in a fresh world";
}

} // namespace
