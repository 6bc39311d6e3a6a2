// Nothing leaks from one world into the next: the single instances and the registries the game
// keeps (canvases, cameras, sprite renderers, race items, templates, the autopilot switch, the
// data folder, the open save and preference files) are held by the world, so a test's fresh world
// starts with none of them.
#include <gtest/gtest.h>

#include "../support/TempDataFolder.h"
#include "core/AutopilotSwitch.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "platform/DataFolder.h"
#include "platform/KeyValueFile.h"
#include "platform/PreferenceStore.h"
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
        {"data folder", DataFolder::IsSet(world) ? 1u : 0u},
        {"save files", GameSaveManager::IsOpen() ? 1u : 0u},
        {"preference file", PreferenceStore::IsOpen() ? 1u : 0u},
    };
}

TEST_F(FreshWorldTest, StartsWithNoneOfWhatTheLastWorldHeld) {
    Sprite sprite;
    {
        World first;
        UseFolder(first);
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
        GameSaveManager::SaveKeyToFile("player.currency.coins", 500); // never synced
        PreferenceStore::SetFloat("OptionsMusic", 0.25f);             // never saved
        for (const auto& [what, count] : Held(first)) EXPECT_EQ(count, 1u) << what << " in the first world";
    }
    World fresh;
    for (const auto& [what, count] : Held(fresh)) EXPECT_EQ(count, 0u) << what << " in a fresh world";
    UseFolder(fresh);
    // What the first world never wrote to the disk is gone with it.
    EXPECT_FALSE(GameSaveManager::HasKey("player.currency.coins"));
    EXPECT_FALSE(PreferenceStore::HasKey("OptionsMusic"));
}

// A world opens the files on its first use, from the disk: what an earlier world synced is there.
TEST_F(FreshWorldTest, OpensTheFilesAsTheLastWorldLeftThemOnDisk) {
    {
        World first;
        UseFolder(first);
        GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", 500);
        PreferenceStore::SetFloat("OptionsMusic", 0.25f);
        ASSERT_TRUE(PreferenceStore::Save());
    }
    World next;
    UseFolder(next);
    EXPECT_FALSE(GameSaveManager::IsOpen());
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 500);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("OptionsMusic", 1), 0.25f);
}

// A second world made for a moment (a tool, a test) hands the store back to the one before it.
TEST_F(FreshWorldTest, TheWorldBeforeIsCurrentAgainWhenASecondOneGoes) {
    World outer;
    UseFolder(outer);
    GameSaveManager::SaveKeyToFile("player.currency.coins", 7);
    {
        World inner;
        UseFolder(inner);
        EXPECT_FALSE(GameSaveManager::HasKey("player.currency.coins"));
    }
    ASSERT_TRUE(World::HasCurrent());
    EXPECT_EQ(&World::Current(), &outer);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 7);
}

// The store belongs to a world: touching it with none running is a fault that says so, never a
// silent read of nothing or a write that goes nowhere.
TEST(StoreWithoutAWorld, StopsTheProgramNamingTheFault) {
    ASSERT_FALSE(World::HasCurrent());
    EXPECT_DEATH(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), "save store was used with no game world");
    EXPECT_DEATH(PreferenceStore::SetFloat("OptionsMusic", 1), "preference store was used with no game world");
    GameSaveManager::Reset(); // letting go needs no world
    PreferenceStore::Reset();
    EXPECT_FALSE(GameSaveManager::IsOpen());
}

// A world given no data folder has none to fall back on: its first file stops the program, so a
// test that forgets its folder can never write into a real player's files.
TEST(StoreWithoutAFolder, StopsTheProgramRatherThanOpenAPlayersFiles) {
    World world;
    EXPECT_DEATH(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), "given no data folder");
    EXPECT_DEATH(PreferenceStore::GetFloat("OptionsMusic", 1), "given no data folder");
}

// Two worlds in one process keep their files apart, each in its own folder, made on first use.
TEST_F(FreshWorldTest, TwoWorldsKeepTheirFilesInTheirOwnFolders) {
    const auto other = folder / "other" / "player";
    World first;
    UseFolder(first);
    GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", 500);
    {
        World second;
        DataFolder::Set(second, other);
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 0);
        GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", 9);
        PreferenceStore::SetFloat("OptionsMusic", 0.5f);
        ASSERT_TRUE(PreferenceStore::Save());
    }
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 500);
    EXPECT_FALSE(PreferenceStore::HasKey("OptionsMusic"));
    EXPECT_EQ(KeyValueFile(other / "savedata.json").Get("player.currency.coins"), "9");
    EXPECT_TRUE(std::filesystem::is_regular_file(other / "preferences.json"));
}

} // namespace
