/*
 * Boots a headless world with the services the menu uses, writes a starting save, and offers
 * helpers that open the scene, advance frames, look objects up by name and press on them. SetUp
 * prepares everything except the scene itself, so a test can still change the save before OpenMenu
 * loads it. Tap and Key queue events on the shared Input and step the world through Run, so their
 * effects have been simulated by the time they return.
 */
#pragma once
// The home scene "Menu" in a headless world with the persistent objects, on a fresh data folder
// with the catalogue written; taps are real pointer presses at the centre of the named object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "menu/MenuController.h"
#include "platform/Clock.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/services/MainLoopDispatcher.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "presentation/MusicManager.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/PersistentObjectsBuilder.h"
#include "scenes/PresentationTemplates.h"
#include "support/TempDataFolder.h"

namespace brivex::test {

class MenuSceneFixture : public TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld();
        GameCatalogue::GenerateDataInfo();
        GameSaveManager::GenerateLocalizationFile("it");
        // A registered player past the tutorial, whose wheel was spun an hour ago: a quiet start.
        GameSaveManager::SaveKeyToFile("player.tutorial.step", 3);
        // One hour keeps the wheel away; the test of a due wheel goes back 25 hours instead.
        GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", Clock::UtcNow() - std::chrono::hours(1));
        Time::SetTimeScale(1);
        world->SetService(std::make_unique<Screen>());
        input = world->SetService(std::make_unique<Input>());
        world->SetService(std::make_unique<RenderPipeline>());
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterPresentationTemplates(templates);
        MenuSceneBuilder::RegisterTemplates(templates);
        // The loader keeps the address of the fixture's registry, so the registry has to outlive
        // the world.
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        BackendOptions options;
        options.width = 960;
        options.height = 540;
        // A fatal failure here leaves SetUp, and googletest then skips the test body.
        ASSERT_TRUE(backend.Init(*world, options));
        world->SetService(std::make_unique<MainLoopDispatcher>());
        world->SetService(std::make_unique<AudioSystem>(std::make_unique<RecordingAudioDevice>(), std::make_unique<SoundLibrary>()));
        BuildPersistentObjects(*world);
        ASSERT_NE(MusicManager::Instance(), nullptr);
        MenuSceneBuilder::Register(*world);
    }
    void TearDown() override {
        // The world goes first, while the registry and backend it was set up with still exist;
        // input dangles from here on.
        world.reset();
        TempDataFolderTest::TearDown();
    }
    // Null if the scene does not load or has no controller, so callers assert on the result. It
    // can be called again in one test to load the scene afresh.
    MenuController* OpenMenu() {
        if (!world->LoadSceneNow("Menu")) return nullptr;
        Run(0.5f);
        GameObject* object = world->Find("MenuController");
        return object ? object->GetComponent<MenuController>() : nullptr;
    }
    void Run(float seconds) {
        // Sixty frames make a second, rounded to the nearest: 0.3 gives 18, 1.0f / 60 gives 1. Any
        // shorter time still steps once.
        const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5f));
        for (int i = 0; i < frames; ++i) world->Step(HeadlessBackend::kFrameTime);
    }
    // False for a missing object as well as for a hidden one.
    bool Visible(const std::string& name) const {
        GameObject* object = world->Find(name);
        return object && object->activeInHierarchy();
    }
    // The first object of that name, shown or hidden; "Parent/Child" finds a child of it.
    GameObject* FindAny(const std::string& path) const {
        const auto slash = path.find('/');
        const std::string name = path.substr(0, slash);
        GameObject* found = nullptr;
        world->ForEachObject([&](GameObject& o) {
            // The walk has no early exit, so the first match is kept by hand.
            if (!found && o.name() == name && !o.isDestroyed()) found = &o;
        });
        if (!found || slash == std::string::npos) return found;
        // For "HomeRewardPanel/Window/RewardText" the object is "HomeRewardPanel" and the rest,
        // "Window/RewardText", is looked up below it.
        Transform* child = found->transform().Find(path.substr(slash + 1));
        return child ? &child->gameObject() : nullptr;
    }
    std::string TextOf(const std::string& path) const {
        GameObject* object = FindAny(path);
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text() : "";
    }
    // A finger down and up at the centre of the named object, as the automation's tap.
    void Tap(const std::string& name) {
        GameObject* object = world->Find(name);
        // A failed assertion returns from Tap only; the calling test carries on with the failure
        // recorded.
        ASSERT_NE(object, nullptr) << name;
        const auto rect = ui::ScreenRectOf(*object);
        ASSERT_TRUE(rect.has_value()) << name;
        const Vector2 at{rect->x + rect->w / 2, rect->y + rect->h / 2};
        input->QueuePointer({0, PointerPhase::Down, at});
        // The press gets a frame of its own before the release is queued.
        Run(1.0f / 60);
        input->QueuePointer({0, PointerPhase::Up, at});
        Run(0.3f);
    }
    void Key(const std::string& key) {
        input->QueueKeyDown(key);
        Run(1.0f / 60);
        input->QueueKeyUp(key);
        Run(0.3f);
    }

    TemplateRegistry templates;
    std::unique_ptr<World> world;
    // Owned by the world, which hands back this pointer when the service is set.
    Input* input = nullptr;
    HeadlessBackend backend;
};

} // namespace brivex::test
