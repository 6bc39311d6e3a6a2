#pragma once
// A small race for the race tests: a fresh world and data folder with the catalogue seeded, a main
// camera carrying the player's vehicle in lane 2, and a race controller with nothing else wired
// (no screen, no spawners), so the start lights run and the vehicle races on an empty road.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "race/GameplayManager.h"
#include "race/GameplayItemBase.h"
#include "race/GameplayPlayerController.h"
#include "race/IRaceText.h"
#include "race/ItemsSpawnerController.h"
#include "race/RaceLayers.h"
#include "scenes/GameplaySceneBuilder.h"
#include "support/TempDataFolder.h"

namespace brivex::test {

// Remembers what the race controller wrote.
class RecordingText : public Component, public IRaceText {
public:
    void SetText(const std::string& value) override { text = value; }
    std::string text;
};

// Safe-area insets in pixels.
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class RaceTestWorld : public TempDataFolderTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kStartSequence = 3.5f;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld();
        GameCatalogue::GenerateDataInfo();
        Time::SetTimeScale(1);
    }
    void TearDown() override {
        world.reset();
        TempDataFolderTest::TearDown();
    }
    // A fresh world in place of the test's, as at a relaunch: it opens the store afresh from the
    // disk, so the catalogue is written into it again.
    void NewWorld() {
        world.reset();
        world = MakeWorld();
        GameCatalogue::GenerateDataInfo();
        Time::SetTimeScale(1);
    }

    // Builds the camera, the vehicle and (unless told otherwise) the race controller.
    void BuildRace(bool withManager = true) {
        RaceLayers::ConfigureContacts(world->physics());
        camera = world->CreateObject("Main Camera");
        camera->AddComponent<Camera>();
        GameObject* vehicle = world->CreateObject("PlayerVehicle", &camera->transform());
        vehicle->SetActive(false);
        vehicle->SetLayer(RaceLayers::Vehicle);
        vehicle->transform().SetLocalPosition({GameplayPlayerController::LANES_PLAYER_X[2], GameplayPlayerController::LANES_PLAYER_Y[2], 0});
        auto* collider = vehicle->AddComponent<Collider2D>();
        collider->size = {2.3f, 0.5f};
        collider->offset = {0, -0.3f};
        player = vehicle->AddComponent<GameplayPlayerController>();
        if (withManager) {
            GameObject* managerObject = world->CreateObject("GameplayManager");
            managerObject->SetActive(false);
            manager = managerObject->AddComponent<GameplayManager>();
            manager->_playerController = player;
            lapsText = managerObject->AddComponent<RecordingText>();
            timeText = managerObject->AddComponent<RecordingText>();
            coinsText = managerObject->AddComponent<RecordingText>();
            manager->_lapsText = lapsText;
            manager->_timeText = timeText;
            manager->_coinsText = coinsText;
            managerObject->SetActive(true);
        }
        vehicle->SetActive(true);
    }

    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    // Through the lights: the vehicle is racing afterwards.
    void StartRace() {
        BuildRace();
        Run(kStartSequence + 0.05f);
        ASSERT_TRUE(player->isPlaying());
    }
    // The game's own race templates (items, track, vehicles) behind a loader over the game's
    // manifest, for tests that race on the real thing.
    AssetLoader* UseGameAssets() {
        GameplaySceneBuilder::RegisterTemplates(gameTemplates);
        return InstallGameAssetLoader();
    }
    // The loader again, in a fresh world; the templates stay registered.
    AssetLoader* InstallGameAssetLoader() {
        return world->SetService(
            std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &gameTemplates));
    }
    // A real item in a lane, a little ahead of the racing vehicle.
    GameObject* Place(const std::string& code, int lane, float ahead = 3) {
        GameObject* item = gameTemplates.Find(code)->Instantiate(*world, nullptr);
        const float x = player->transform().position().x + ahead;
        item->transform().SetPosition({x, ItemsSpawnerController::LANES_ITEM_Y[static_cast<size_t>(lane)], 0});
        GameplayItemBase::AddItemClass(code, *item);
        return item;
    }
    // A fresh world with a screen of the given size and safe-area insets (pixels), input and the
    // game's assets, in which the "Gameplay" scene is loaded with the given control scheme.
    void LoadRaceScene(int width, int height, int scheme, SafeInsets insets = {}) {
        NewWorld();
        Screen* screen = world->SetService(std::make_unique<Screen>());
        screen->SetSize(width, height);
        screen->safeArea = {insets.left, insets.bottom, static_cast<float>(width) - insets.left - insets.right,
                            static_cast<float>(height) - insets.top - insets.bottom};
        input = world->SetService(std::make_unique<Input>());
        if (gameTemplates.size() == 0) GameplaySceneBuilder::RegisterTemplates(gameTemplates);
        InstallGameAssetLoader();
        GameplaySceneBuilder::Register(*world);
        GameSaveManager::SaveKeyToFile("player.controls.scheme", scheme);
        ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
    }
    float CameraX() const { return camera->transform().position().x; }
    void SetCameraX(float x) { camera->transform().SetLocalPosition({x, 0, 0}); }

    TemplateRegistry gameTemplates; // filled by UseGameAssets; outlives the world that loads from it
    std::unique_ptr<World> world;
    GameObject* camera = nullptr;
    GameplayPlayerController* player = nullptr;
    GameplayManager* manager = nullptr;
    RecordingText* lapsText = nullptr;
    RecordingText* timeText = nullptr;
    RecordingText* coinsText = nullptr;
    Input* input = nullptr; // set by LoadRaceScene
};

} // namespace brivex::test
