#pragma once
// The intro scene in a fresh world and data folder, with the services it reaches (screen, input,
// platform services, analytics, the game's assets and vehicle templates) and the persistent game
// manager, plus a stand-in "Menu" scene so the prompt's load can be seen to happen.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "intro/IntroController.h"
#include "intro/IntroRegistrationController.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/IntroSceneBuilder.h"
#include "scenes/VehicleTemplates.h"
#include "support/SaveOnDisk.h"
#include "support/TempDataFolder.h"

namespace brivex::test {

class IntroTestWorld : public TempDataFolderTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kLogoDone = IntroController::LOGO_HIDDEN_SECONDS + IntroController::LOGO_SHOWN_SECONDS;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld(); // first: it holds the store the set-up writes to
        VehicleTemplates::Register(templates);
        Time::SetTimeScale(1);
        screen = world->SetService(std::make_unique<Screen>());
        world->SetService(std::make_unique<Input>());
        services = world->SetService(std::make_unique<PlatformServices>(*world));
        analytics = world->SetService(std::make_unique<AnalyticsService>(folder / "analytics.jsonl"));
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        world->CreateObject("GameManager")->AddComponent<GameManagerScript>();
        world->RegisterScene("Menu", [](World& w) { w.CreateObject("MenuStandIn"); });
        IntroSceneBuilder::Register(*world);
    }
    void TearDown() override {
        world.reset();
        TempDataFolderTest::TearDown();
    }

    void Open() {
        ASSERT_TRUE(world->LoadSceneNow(IntroSceneBuilder::SCENE));
        intro = world->Find("IntroController")->GetComponent<IntroController>();
        world->Step(kFrame);
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    GameObject* Object(const std::string& name) const { return world->Find(name); }
    bool Visible(const std::string& name) const { return world->Find(name) != nullptr; }
    // A press as the button gives it: only while it is interactable.
    void Press(const std::string& name) {
        GameObject* object = world->Find(name);
        ASSERT_NE(object, nullptr) << name;
        Button* button = object->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << name;
        if (button->IsInteractable()) button->onClick.Invoke();
    }
    bool Interactable(const std::string& name) const {
        GameObject* object = world->Find(name);
        return object && object->GetComponent<Button>()->interactable();
    }
    // "Name" or "Name/Child/...": from the first active object of that name.
    std::string TextOf(const std::string& path) const {
        const size_t slash = path.find('/');
        GameObject* object = world->Find(path.substr(0, slash));
        if (object && slash != std::string::npos) {
            Transform* child = object->transform().Find(path.substr(slash + 1));
            object = child ? &child->gameObject() : nullptr;
        }
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    std::string Key(const std::string& key) const { return GameSaveManager::LoadValueFromFile(key, "<none>"); }
    // What the save file on disk holds for a key (what a sync has written).
    std::string KeyOnDisk(const std::string& key) const { return test::KeyOnDisk(folder, key); }
    int CountObjects(const std::string& name) const {
        int n = 0;
        world->ForEachObject([&](GameObject& o) { n += o.name() == name && !o.isDestroyed(); });
        return n;
    }
    // From launch through the logo to the language panel of a first run.
    void OpenRegistration() {
        Open();
        Run(kLogoDone + 0.1f);
        ASSERT_TRUE(Visible("SelectLanguagePanel"));
    }
    // Language and terms done, on the pilot panel.
    void ReachPilots(const std::string& languageButton = "LanguageEnglishButton") {
        OpenRegistration();
        Press(languageButton);
        Press("LanguageContinueButton");
        Run(0.3f);
        Press("TermsContinueButton");
        Run(0.3f);
        ASSERT_TRUE(Visible("PilotsContinueButton"));
    }

    TemplateRegistry templates; // outlives the world that loads from it
    std::unique_ptr<World> world;
    Screen* screen = nullptr;
    PlatformServices* services = nullptr;
    AnalyticsService* analytics = nullptr;
    IntroController* intro = nullptr;
};

} // namespace brivex::test
