// Every scene builder's wiring: each controller field a builder sets, checked against the object
// the builder meant it for (found by its path of names). Controllers tolerate a missing part, so
// a slip here would otherwise stay silent.
//
// To cover a new builder: add a case to kScenes with its rows. A row names the field, says how to
// reach the controller, how to read the field, and the path of the object it must point at; the
// expected target is that object itself, or its component of the field's type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "academy/AcademyAutopilot.h"
#include "academy/AcademyEndPanelController.h"
#include "academy/AcademyLosePanelController.h"
#include "academy/GameplayAcademyTeacherController.h"
#include "academy/ItemsSpawnerAcademyController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/RaceFuelGauge.h"
#include "race/RaceUiFillBar.h"
#include "race/BGSpawnerController.h"
#include "race/GameplayActionsPanelController.h"
#include "race/GameplayCommandsScheme.h"
#include "race/GameplayEndlessEndPanel.h"
#include "race/GameplayKeyboardControls.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "race/IRaceActionsPanel.h"
#include "race/IRaceFillBar.h"
#include "race/IRaceText.h"
#include "race/ItemsSpawnerController.h"
#include "race/RaceUiText.h"
#include "scenes/AcademySceneBuilder.h"
#include "scenes/AcademyTemplates.h"
#include "scenes/GameplaySceneBuilder.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

// One wired field and the object it must point at.
struct Wire {
    std::string field; // "GameplayManager._pausePanel"
    std::string path;  // where the builder put its target; empty: the field must stay unset
    // What is wrong with the field in this world ("" when it is right).
    std::function<std::string(World&)> check;
};

template <typename T>
T* Target(const Ref<T>& ref) {
    return ref.Get();
}
template <typename T>
T* Target(T* pointer) {
    return pointer;
}

// The part a field of type T* should hold when it points at `object`.
template <typename T>
T* PartOf(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return &object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &object.transform();
    } else {
        return object.GetComponent<T>();
    }
}

template <typename C, typename Get>
Wire Wired(std::string owner, std::string field, Get get, std::string path) {
    auto check = [owner, get, path](World& world) -> std::string {
        GameObject* ownerObject = world.FindByPath(owner);
        C* controller = ownerObject ? ownerObject->GetComponent<C>() : nullptr;
        if (!controller) return "no controller at " + owner;
        auto* held = get(*controller);
        if (path.empty()) return held ? "should be unset" : "";
        GameObject* at = world.FindByPath(path);
        if (!at) return "nothing at " + path;
        using T = std::remove_pointer_t<decltype(held)>;
        T* expected = PartOf<T>(*at);
        if (!expected) return "no part of the field's type at " + path;
        if (held != expected) return held ? "points elsewhere" : "unset";
        return "";
    };
    return {std::move(field), path, std::move(check)};
}

// WIRE(controller class, path of its object, field, path of the target)
#define WIRE(C, owner, field, path) Wired<C>(owner, #C "." #field, [](C& c) { return Target(c.field); }, path)

constexpr const char* kHud = "MainCanvas/SafeArea/Hud";
const std::string kSafe = "MainCanvas/SafeArea/";
const std::string kPause = "MainCanvas/SafeArea/PausePanel/";
const std::string kContinue = "MainCanvas/SafeArea/ContinuePanel/Window/";
const std::string kEnd = "MainCanvas/SafeArea/EndGamePanel/Window/";
const std::string kAcademyEnd = "MainCanvas/AcademyPanels/AcademyEndPanel/";
const std::string kFirst = "MainCanvas/AcademyPanels/AcademyEndPanel/FirstCompletionPanel/";
const std::string kLose = "MainCanvas/AcademyPanels/AcademyLosePanel/";

// The race screen, common to both race scenes.
std::vector<Wire> RaceScreenWires() {
    const std::string hud = std::string(kHud) + "/";
    return {
        WIRE(GameplayManager, "GameplayManager", _bgSpawnerController, "BgSpawnerController"),
        WIRE(GameplayManager, "GameplayManager", _playerController, "Main Camera/PlayerVehicle"),
        WIRE(GameplayManager, "GameplayManager", _commandsSchemePanel, kSafe + "CommandsSchemePanel"),
        WIRE(GameplayManager, "GameplayManager", _pauseButton, hud + "PauseButton"),
        WIRE(GameplayManager, "GameplayManager", _startGamePanel, kSafe + "StartGamePanel"),
        WIRE(GameplayManager, "GameplayManager", _fuelBar, hud + "FuelGauge"),
        WIRE(RaceFuelGauge, hud + "FuelGauge", _bar, hud + "FuelGauge/FuelBar"),
        WIRE(RaceFuelGauge, hud + "FuelGauge", _liquid, hud + "FuelGauge/FuelBar"),
        WIRE(RaceFuelGauge, hud + "FuelGauge", _can, hud + "FuelGauge/FuelCan"),
        WIRE(GameplayManager, "GameplayManager", _fuelGauge, hud + "FuelGauge"),
        WIRE(GameplayManager, "GameplayManager", _coinsText, hud + "CoinsBoard/CoinsText"),
        WIRE(GameplayManager, "GameplayManager", _lapsText, hud + "RaceBoard/LapsText"),
        WIRE(GameplayManager, "GameplayManager", _timeText, hud + "RaceBoard/TimeText"),
        WIRE(GameplayManager, "GameplayManager", _actionsPanelController, kHud),
        WIRE(GameplayManager, "GameplayManager", _textActionPanel, hud + "TextActionPanel"),
        WIRE(GameplayManager, "GameplayManager", _textActionPanelText, hud + "TextActionPanel/Text"),
        WIRE(GameplayManager, "GameplayManager", _newLapAlert, hud + "NewLapAlert"),
        WIRE(GameplayManager, "GameplayManager", _newLapAlertText, hud + "NewLapAlert/Text"),
        WIRE(GameplayManager, "GameplayManager", _pausePanel, kSafe + "PausePanel"),
        WIRE(GameplayManager, "GameplayManager", _pauseMainView, kPause + "MainView"),
        WIRE(GameplayManager, "GameplayManager", _pauseConfirmView, kPause + "ConfirmView"),
        WIRE(GameplayManager, "GameplayManager", _pauseDescriptionText, kPause + "MainView/DescriptionText"),
        WIRE(GameplayManager, "GameplayManager", _pauseTitleText, kPause + "MainView/Header/Title"),
        WIRE(GameplayManager, "GameplayManager", _pauseQuitText, kPause + "MainView/QuitButton/Text"),
        WIRE(GameplayManager, "GameplayManager", _pauseResumeText, kPause + "MainView/ResumeButton/Text"),
        WIRE(GameplayManager, "GameplayManager", _quitTitleText, kPause + "ConfirmView/Header/Title"),
        WIRE(GameplayManager, "GameplayManager", _quitWarningText, kPause + "ConfirmView/WarningText"),
        WIRE(GameplayManager, "GameplayManager", _confirmQuitText, kPause + "ConfirmView/ConfirmQuitButton/Text"),
        WIRE(GameplayManager, "GameplayManager", _cancelQuitText, kPause + "ConfirmView/CancelQuitButton/Text"),
        WIRE(GameplayManager, "GameplayManager", _continuePanel, kSafe + "ContinuePanel"),
        WIRE(GameplayManager, "GameplayManager", _continueTitleText, kContinue + "Header/Title"),
        WIRE(GameplayManager, "GameplayManager", _continueDescrText, kContinue + "DescriptionText"),
        WIRE(GameplayManager, "GameplayManager", _continueVideoText, kContinue + "ContinueVideoButton/Text"),
        WIRE(GameplayManager, "GameplayManager", _continueVideoSubText, kContinue + "ContinueVideoButton/Tag/Text"),
        WIRE(GameplayManager, "GameplayManager", _continueEndRaceText, kContinue + "ContinueEndButton/Text"),
        WIRE(GameplayManager, "GameplayManager", _endlessEndGamePanel, kSafe + "EndGamePanel"),

        WIRE(GameplayActionsPanelController, kHud, _shieldActionPanel, hud + "ShieldActionPanel"),
        WIRE(GameplayActionsPanelController, kHud, _turboActionPanel, hud + "TurboActionPanel"),
        WIRE(GameplayActionsPanelController, kHud, _shieldActionDurationBar, hud + "ShieldActionPanel/Plate/Bar"),
        WIRE(GameplayActionsPanelController, kHud, _turboActionDurationBar, hud + "TurboActionPanel/Plate/Bar"),
        WIRE(GameplayActionsPanelController, kHud, _shieldActionText, hud + "ShieldActionPanel/Plate/Text"),
        WIRE(GameplayActionsPanelController, kHud, _turboActionText, hud + "TurboActionPanel/Plate/Text"),

        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _pilotIcon, kEnd + "PilotIcon"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _coinsFigureText, kEnd + "CoinsFigureFrame/CoinsFigureText"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _timeStatText, kEnd + "Stats/TimeStatText"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _lapsStatText, kEnd + "Stats/LapsStatText"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _coinsStatText, kEnd + "Stats/CoinsStatText"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _shareButton, kEnd + "ShareButton"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _doubleCoinsButton, kEnd + "DoubleCoinsButton"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _exitButton, kEnd + "ExitButton"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _rewardCaptionText, kEnd + "Header/Title"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _doubleCoinsCaptionText, kEnd + "DoubleCoinsButton/Tag/Text"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _doubleCoinsActionText, kEnd + "DoubleCoinsButton/Text"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _shareText, kEnd + "ShareButton/Text"),
        WIRE(GameplayEndlessEndPanel, kSafe + "EndGamePanel", _exitText, kEnd + "ExitButton/Text"),

        WIRE(GameplayKeyboardControls, "GameplayInput", _manager, "GameplayManager"),
        WIRE(GameplayKeyboardControls, "GameplayInput", _commands, kSafe + "CommandsSchemePanel"),
    };
}

std::vector<Wire> EndlessWires() {
    std::vector<Wire> wires = RaceScreenWires();
    const std::vector<Wire> own = {
        WIRE(GameplayManager, "GameplayManager", _itemSpawnerController, "ItemsSpawnerController"),
        WIRE(GameplayManager, "GameplayManager", _academyEndGamePanel, ""),
        WIRE(GameplayManager, "GameplayManager", _academyLosePanel, ""),
    };
    wires.insert(wires.end(), own.begin(), own.end());
    return wires;
}

std::vector<Wire> AcademyWires() {
    std::vector<Wire> wires = RaceScreenWires();
    const std::string end = "MainCanvas/AcademyPanels/AcademyEndPanel";
    const std::string lose = "MainCanvas/AcademyPanels/AcademyLosePanel";
    const std::vector<Wire> own = {
        WIRE(GameplayManager, "GameplayManager", _itemSpawnerController, ""), // the academy spawner runs instead
        WIRE(GameplayManager, "GameplayManager", _academyEndGamePanel, end),
        WIRE(GameplayManager, "GameplayManager", _academyLosePanel, lose),

        WIRE(AcademyEndPanelController, end, _itemsSpawner, "ItemsSpawnerAcademyController"),
        WIRE(AcademyEndPanelController, end, _content, kAcademyEnd + "Content"),
        WIRE(AcademyEndPanelController, end, _starImages[0], kAcademyEnd + "Content/Star1"),
        WIRE(AcademyEndPanelController, end, _starImages[1], kAcademyEnd + "Content/Star2"),
        WIRE(AcademyEndPanelController, end, _starImages[2], kAcademyEnd + "Content/Star3"),
        WIRE(AcademyEndPanelController, end, _challengeTexts[0], kAcademyEnd + "Content/ChallengeText1"),
        WIRE(AcademyEndPanelController, end, _challengeTexts[1], kAcademyEnd + "Content/ChallengeText2"),
        WIRE(AcademyEndPanelController, end, _challengeTexts[2], kAcademyEnd + "Content/ChallengeText3"),
        WIRE(AcademyEndPanelController, end, _coinsText, kAcademyEnd + "Content/CoinsText"),
        WIRE(AcademyEndPanelController, end, _titleText, kAcademyEnd + "Title"),
        WIRE(AcademyEndPanelController, end, _backText, kAcademyEnd + "AcademyBackButton/Text"),
        WIRE(AcademyEndPanelController, end, _retryText, kAcademyEnd + "AcademyRetryButton/Text"),
        WIRE(AcademyEndPanelController, end, _firstCompletionPanel, kAcademyEnd + "FirstCompletionPanel"),
        WIRE(AcademyEndPanelController, end, _firstCompletionTitleText, kFirst + "Title"),
        WIRE(AcademyEndPanelController, end, _firstCompletionExpText, kFirst + "ExpText"),
        WIRE(AcademyEndPanelController, end, _firstCompletionCoinsText, kFirst + "CoinsText"),
        WIRE(AcademyEndPanelController, end, _additionalRewardMark, kFirst + "AdditionalRewardMark"),

        WIRE(AcademyLosePanelController, lose, _titleText, kLose + "Title"),
        WIRE(AcademyLosePanelController, lose, _adviceText, kLose + "AdviceText"),
        WIRE(AcademyLosePanelController, lose, _backText, kLose + "LoseBackButton/Text"),
        WIRE(AcademyLosePanelController, lose, _retryText, kLose + "LoseRetryButton/Text"),

        WIRE(AcademyAutopilot, "Main Camera/PlayerVehicle", _player, "Main Camera/PlayerVehicle"),
        WIRE(AcademyAutopilot, "Main Camera/PlayerVehicle", _teacher, "Main Camera/Teacher"),
        WIRE(ItemsSpawnerAcademyController, "ItemsSpawnerAcademyController", _bgSpawnerController, "BgSpawnerController"),
    };
    wires.insert(wires.end(), own.begin(), own.end());
    return wires;
}

struct SceneWiring {
    const char* scene;
    std::vector<Wire> (*wires)();
};

const SceneWiring kScenes[] = {
    {"Gameplay", EndlessWires},
    {"AcademyGameplay", AcademyWires},
};

class BuilderWiringTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = std::make_unique<World>(); // first: it holds the store the set-up writes to
        GameCatalogue::GenerateDataInfo();
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterAcademyTemplates(templates);
        Time::SetTimeScale(1);
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        GameObject* gm = world->CreateObject("GameManager");
        gm->AddComponent<GameManagerScript>();
        world->DontDestroyOnLoad(gm);
        GameplaySceneBuilder::Register(*world);
        AcademySceneBuilder::Register(*world);
    }
    void TearDown() override {
        world.reset();
        TempDataFolderTest::TearDown();
    }
    TemplateRegistry templates;
    std::unique_ptr<World> world;
};

TEST_F(BuilderWiringTest, EveryWiredFieldPointsAtItsObject) {
    for (const SceneWiring& scene : kScenes) {
        SCOPED_TRACE(scene.scene);
        ASSERT_TRUE(world->LoadSceneNow(scene.scene));
        world->Step(1.0f / 60);
        for (const Wire& wire : scene.wires()) {
            const std::string wrong = wire.check(*world);
            EXPECT_EQ(wrong, "") << wire.field << " -> " << (wire.path.empty() ? "(unset)" : wire.path);
        }
        // Every label the race controller writes is bound to the label on its own object.
        std::vector<RaceUiText*> bound;
        for (GameObject* root : world->RootObjects()) root->GetComponentsInChildren(bound, true);
        EXPECT_FALSE(bound.empty());
        for (RaceUiText* text : bound) {
            EXPECT_EQ(text->_text.Get(), text->gameObject().GetComponent<Text>()) << text->gameObject().name();
        }
    }
}

} // namespace
