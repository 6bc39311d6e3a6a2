// Every scene builder's wiring: each controller field a builder sets, checked against the object
// the builder meant it for (found by its path of names). Controllers tolerate a missing part, so
// a slip here would otherwise stay silent.
//
// To cover a new builder: add its rows to the list of its scene (kScenes for the race scenes; the
// home and the intro have fixtures of their own, at the end). A row names the field, says how to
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
#include "platform/ui/ScrollRect.h"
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
#include "race/GameplayRaceBanners.h"
#include "race/IRaceActionsPanel.h"
#include "race/IRaceFillBar.h"
#include "race/IRaceText.h"
#include "race/ItemsSpawnerController.h"
#include "race/RaceUiText.h"
#include "scenes/AcademySceneBuilder.h"
#include "scenes/AcademyTemplates.h"
#include "scenes/GameplaySceneBuilder.h"
#include "intro/IntroController.h"
#include "intro/IntroRegistrationController.h"
#include "intro/IntroTestWorld.h"
#include "menu/HomeAcademyMenuController.h"
#include "menu/HomeFlashOfferStartup.h"
#include "menu/HomeFreeCoinsButton.h"
#include "menu/HomeLuckyWheelPanelController.h"
#include "menu/HomeMapsMenuController.h"
#include "menu/HomeModeSelectionMenuController.h"
#include "menu/HomeOptionsPanelController.h"
#include "menu/HomePilotsMenuController.h"
#include "menu/HomeShopMenuController.h"
#include "menu/HomeVehiclesMenuController.h"
#include "menu/MenuController.h"
#include "menu/MenuSceneFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Slider.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

// One wired field and the object it must point at.
struct Wire {
    // Only a label for the failure message. WIRE builds it by stringising its class and field
    // arguments, so a class written through a local alias shows the alias, as in
    // "Options._musicSlider".
    std::string field; // "GameplayManager._pausePanel"
    // A full path from a root object, names joined by slashes. The value is kept here for the
    // failure message as well, where an empty path is printed as "(unset)".
    std::string path;  // where the builder put its target; empty: the field must stay unset
    // What is wrong with the field in this world ("" when it is right).
    std::function<std::string(World&)> check;
};

// Two overloads let WIRE read a field without knowing how it is declared: this one takes a Ref,
// the next a raw pointer. Both give a plain pointer, which is what Wired needs to deduce the
// field's type.
template <typename T>
T* Target(const Ref<T>& ref) {
    return ref.Get();
}
// Chosen for fields declared as raw pointers. It passes the value on unchanged, null included,
// since Wired reports null itself.
template <typename T>
T* Target(T* pointer) {
    return pointer;
}

// The part a field of type T* should hold when it points at `object`.
template <typename T>
T* PartOf(GameObject& object) {
    // The branches have to be "if constexpr": only the one that matches T is compiled, so
    // GetComponent is never instantiated for GameObject or Transform, which are reached from the
    // object directly.
    if constexpr (std::is_same_v<T, GameObject>) {
        return &object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        // The address of a reference, so this branch cannot give null, and neither can the one for
        // GameObject. Only the component branch below can come back empty.
        return &object.transform();
    } else {
        // May be null when the object exists but carries no such component. Wired turns that into
        // its own message rather than comparing against null.
        return object.GetComponent<T>();
    }
}

// Builds one row. C is the controller class and Get a callable that reads the field from a C&.
// Neither type shows in Wire, because the check is stored as a std::function, so rows for
// different controllers fit in one vector. Nothing is looked up here: the work happens when the
// check is called with a world.
template <typename C, typename Get>
Wire Wired(std::string owner, std::string field, Get get, std::string path) {
    // Captures by value, because the row outlives the call that made it and often the strings it
    // was made from, such as a temporary kPause + "MainView". The lookup starts afresh on each
    // call, so the same row can be checked against whichever scene is loaded at that moment.
    auto check = [owner, get, path](World& world) -> std::string {
        GameObject* ownerObject = world.FindByPath(owner);
        // A missing owner object and an owner without a C both end up as null here, and share the
        // message below.
        C* controller = ownerObject ? ownerObject->GetComponent<C>() : nullptr;
        // Tested before the empty-path case on purpose: a row that expects an unset field must
        // still fail when its controller is absent, otherwise a scene without the controller would
        // pass it.
        if (!controller) return "no controller at " + owner;
        // Deduced from the field itself, so a row never states the target's type. "auto*" also
        // makes a getter that returns something other than a pointer fail to compile.
        auto* held = get(*controller);
        // An empty path turns the row round: null is right and anything else is wrong. It returns
        // here because there is no target to look up.
        if (path.empty()) return held ? "should be unset" : "";
        GameObject* at = world.FindByPath(path);
        // Separates a mistyped or renamed path from a wrongly wired field, and keeps PartOf below
        // from being handed a null object.
        if (!at) return "nothing at " + path;
        using T = std::remove_pointer_t<decltype(held)>;
        // Several rows may name the same object and still expect different parts of it, since the
        // part follows from each field's type. A field that points at a GameObject is compared
        // with the object, one that points at a component with that component.
        T* expected = PartOf<T>(*at);
        // Without this test an unset field whose target lacks the component would compare null
        // with null and pass.
        if (!expected) return "no part of the field's type at " + path;
        // Compares addresses, so a part of the right type on another object still fails. "unset"
        // means the builder's assignment never took effect, "points elsewhere" that it picked the
        // wrong object.
        if (held != expected) return held ? "points elsewhere" : "unset";
        return "";
    };
    // The path is copied, not moved, into the row. The check holds a copy of its own, so the two
    // stay independent.
    return {std::move(field), path, std::move(check)};
}

// WIRE(controller class, path of its object, field, path of the target)
#define WIRE(C, owner, field, path) Wired<C>(owner, #C "." #field, [](C& c) { return Target(c.field); }, path)

// Has no trailing slash, unlike the prefixes after it, because the Hud object is itself an owner
// and a target in the rows. Code that needs its children adds the slash.
constexpr const char* kHud = "MainCanvas/SafeArea/Hud";
// This and the prefixes below end in a slash, so a child's name can be appended as it stands:
// kSafe + "PausePanel" gives "MainCanvas/SafeArea/PausePanel". To name the panel itself as an
// owner, use a form without the slash.
const std::string kSafe = "MainCanvas/SafeArea/";
const std::string kPause = "MainCanvas/SafeArea/PausePanel/";
const std::string kContinue = "MainCanvas/SafeArea/ContinuePanel/Window/";
const std::string kEnd = "MainCanvas/SafeArea/EndGamePanel/Window/";
const std::string kAcademyEnd = "MainCanvas/AcademyPanels/AcademyEndPanel/";
const std::string kFirst = "MainCanvas/AcademyPanels/AcademyEndPanel/FirstCompletionPanel/";
const std::string kLose = "MainCanvas/AcademyPanels/AcademyLosePanel/";

// The race screen, common to both race scenes.
std::vector<Wire> RaceScreenWires() {
    // The conversion to std::string is needed: kHud is a plain character pointer, and adding the
    // literal "/" to it would be adding two pointers, which does not compile.
    const std::string hud = std::string(kHud) + "/";
    // The second argument is the object that carries the controller, not the controller's class.
    // The GameplayManager object, for instance, carries both a GameplayManager and a
    // GameplayRaceBanners, so _raceBanners points back at its own object. Rows here must hold in
    // the endless scene and the academy scene alike; a field that differs between them belongs in
    // the scene's own list.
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
        WIRE(GameplayManager, "GameplayManager", _raceBanners, "GameplayManager"),
        WIRE(GameplayRaceBanners, "GameplayManager", _textActionPanel, hud + "TextActionPanel"),
        WIRE(GameplayRaceBanners, "GameplayManager", _textActionPanelText, hud + "TextActionPanel/Text"),
        WIRE(GameplayRaceBanners, "GameplayManager", _newLapAlert, hud + "NewLapAlert"),
        WIRE(GameplayRaceBanners, "GameplayManager", _newLapAlertText, hud + "NewLapAlert/Text"),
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

// The shared rows plus the three manager fields whose wiring depends on the scene. AcademyWires
// lists the same three with the opposite expectation.
std::vector<Wire> EndlessWires() {
    std::vector<Wire> wires = RaceScreenWires();
    // The empty paths are real checks: in this scene the manager must hold neither academy panel,
    // so a builder that wired one by mistake fails the row with "should be unset".
    const std::vector<Wire> own = {
        WIRE(GameplayManager, "GameplayManager", _itemSpawnerController, "ItemsSpawnerController"),
        WIRE(GameplayManager, "GameplayManager", _academyEndGamePanel, ""),
        WIRE(GameplayManager, "GameplayManager", _academyLosePanel, ""),
    };
    // Appends copies, as the local list is const. The shared rows stay in front, so they are
    // checked and reported first.
    wires.insert(wires.end(), own.begin(), own.end());
    return wires;
}

// Adds the academy's end and lose panels, the autopilot and the academy's item spawner to the
// shared race screen.
std::vector<Wire> AcademyWires() {
    std::vector<Wire> wires = RaceScreenWires();
    // The same path as kAcademyEnd without its final slash, because the panel serves as both owner
    // and target. The children in the rows below use the prefix that has the slash.
    const std::string end = "MainCanvas/AcademyPanels/AcademyEndPanel";
    const std::string lose = "MainCanvas/AcademyPanels/AcademyLosePanel";
    // Array fields are listed element by element, and the indexes count from 0 while the object
    // names count from 1: _starImages[0] belongs to Star1 and _starImages[2] to Star3. Swapping
    // two of them would leave every field set, and only the comparison with the exact object would
    // show it.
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

// Pairs a scene with the rows that must hold once it is loaded.
struct SceneWiring {
    // Handed as it is to LoadSceneNow, so it must match the name under which the scene was
    // registered, and it labels the failures too.
    const char* scene;
    // A function rather than a ready list, so the rows are built when the test runs, after the
    // path strings above have been initialised.
    std::vector<Wire> (*wires)();
};

// The scenes are loaded in this order, one after the other, in the same world. A new race scene
// needs an entry here and its builder registered in SetUp.
const SceneWiring kScenes[] = {
    {"Gameplay", EndlessWires},
    {"AcademyGameplay", AcademyWires},
};

// Supplies one world in which both race scenes can be loaded. What SetUp prepares is shared by the
// scenes, not rebuilt between them.
class BuilderWiringTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        // The base goes first here and last in TearDown, so the temporary data folder surrounds
        // the whole life of the world.
        TempDataFolderTest::SetUp();
        world = MakeWorld(); // first: it holds the store the set-up writes to
        GameCatalogue::GenerateDataInfo();
        // Both sets of templates go into the one registry, since the same loader serves both
        // scenes.
        GameplaySceneBuilder::RegisterTemplates(templates);
        RegisterAcademyTemplates(templates);
        // The scale is set through a static call, not on the world, so a value left by an earlier
        // test could otherwise carry over into the Step below.
        Time::SetTimeScale(1);
        // The world takes ownership of the loader, and the loader of its manifest, but the
        // template registry is passed as a plain pointer. The fixture keeps owning it and must
        // keep it alive as long as the world.
        world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), &templates));
        GameObject* gm = world->CreateObject("GameManager");
        gm->AddComponent<GameManagerScript>();
        // The test loads two scenes in a row. Without this the manager object would go away with a
        // scene change, and the controllers of the next scene would find none.
        world->DontDestroyOnLoad(gm);
        // Registration has to come before LoadSceneNow, which finds a scene by name.
        GameplaySceneBuilder::Register(*world);
        AcademySceneBuilder::Register(*world);
    }
    void TearDown() override {
        // Released by hand before the base cleans up, because the world holds the store that lives
        // in the test's data folder. It also drops the loader while the registry it points at
        // still exists.
        world.reset();
        TempDataFolderTest::TearDown();
    }
    // Declared ahead of the world, so that it is destroyed after it: members go in reverse order,
    // and the loader inside the world keeps a pointer to this registry.
    TemplateRegistry templates;
    std::unique_ptr<World> world;
};

TEST_F(BuilderWiringTest, EveryWiredFieldPointsAtItsObject) {
    for (const SceneWiring& scene : kScenes) {
        // The shared rows run once for each scene with identical labels, so the scene's name is
        // what tells two such failures apart.
        SCOPED_TRACE(scene.scene);
        // Fatal, unlike the checks below: with no scene loaded, every row would fail for the same
        // reason and bury the cause.
        ASSERT_TRUE(world->LoadSceneNow(scene.scene));
        // Runs one frame of a sixtieth of a second before looking, so the fields are judged as
        // they stand after the scene's first update, not merely as the builder left them.
        world->Step(1.0f / 60);
        for (const Wire& wire : scene.wires()) {
            // Each row gives a text instead of a boolean, so a failure shows the reason beside the
            // field and its path. EXPECT lets the remaining rows run, and a single run lists every
            // slip.
            const std::string wrong = wire.check(*world);
            EXPECT_EQ(wrong, "") << wire.field << " -> " << (wire.path.empty() ? "(unset)" : wire.path);
        }
        // Every label the race controller writes is bound to the label on its own object.
        std::vector<RaceUiText*> bound;
        // The one vector is passed to the search of each root in turn, which counts on the search
        // adding to it, so that labels outside the main canvas are covered as well.
        for (GameObject* root : world->RootObjects()) root->GetComponentsInChildren(bound, true);
        // Keeps the loop below from passing on nothing: with no labels found, it would have no
        // comparison to fail.
        EXPECT_FALSE(bound.empty());
        for (RaceUiText* text : bound) {
            // These bindings need no rows, as the target follows from the label itself: the Text
            // on the same object. The object's name is printed because there is no field label to
            // show.
            EXPECT_EQ(text->_text.Get(), text->gameObject().GetComponent<Text>()) << text->gameObject().name();
        }
    }
}

// The home: the menu controller's parts and each section's own.
std::vector<Wire> MenuWires() {
    // The local prefixes follow the same convention: those ending in a slash are for children.
    // "modes" has none, because that section is an owner and a target too.
    const std::string home = kSafe + "HomePanel/";
    const std::string options = kSafe + "OptionsPanel/Window/";
    const std::string commands = kSafe + "SelectCommandsPanel/Window/";
    const std::string credits = kSafe + "CreditsPanel/Window/";
    const std::string wheel = kSafe + "LuckyWheelPanel/";
    const std::string modes = kSafe + "ModeSelectionSection";
    using Options = HomeOptionsPanelController;
    // Not const, since the numbered buttons and the common parts of the sections are appended
    // below. The MenuController object carries three of the controllers listed here,
    // MenuController, HomeOptionsPanelController and HomeFlashOfferStartup, so "MenuController"
    // appears both as owner and as target. That is also why _optionsPanel points at that object
    // while _optionsPanelAnim points at the panel on screen.
    std::vector<Wire> w = {
        WIRE(MenuController, "MenuController", _homePanel, kSafe + "HomePanel"),
        WIRE(MenuController, "MenuController", _playerPanel, "PlayerPanel"),
        WIRE(MenuController, "MenuController", _playButton, home + "PlayButton"),
        WIRE(MenuController, "MenuController", _pilotsButton, home + "PilotsButton"),
        WIRE(MenuController, "MenuController", _vehiclesButton, home + "VehiclesButton"),
        WIRE(MenuController, "MenuController", _shopButton, home + "ShopButton"),
        WIRE(MenuController, "MenuController", _changeHelmetButton, home + "ChangeHelmetButton"),
        WIRE(Options, "MenuController", _optionsButton, home + "OptionsButton"),
        WIRE(MenuController, "MenuController", _freeCoinsButton, home + "FreeCoinsButton"),
        WIRE(MenuController, "MenuController", _trad_playButton1Text, home + "PlayButton/Text"),
        WIRE(MenuController, "MenuController", _trad_shopButtonText, home + "ShopButton/Text"),
        WIRE(MenuController, "MenuController", _playerNameText, home + "PilotNamePanel/PlayerNameText"),
        WIRE(Options, "MenuController", _pilotNamePanelAnim, home + "PilotNamePanel"),
        WIRE(MenuController, "MenuController", _playerCoinsText, home + "PlayerInfoPanel/Coins/PlayerCoinsText"),
        WIRE(MenuController, "MenuController", _playerLevelText, home + "PlayerInfoPanel/LevelBadge/PlayerLevelText"),
        WIRE(MenuController, "MenuController", _playerExpImage, home + "PlayerInfoPanel/Experience/Bar"),
        WIRE(MenuController, "MenuController", _homePlayerHelmet, home + "HomePlayerHelmet"),
        WIRE(MenuController, "MenuController", _luckyWheelPanel, kSafe + "LuckyWheelPanel"),
        WIRE(MenuController, "MenuController", _modeSelectionPanel, modes),
        WIRE(MenuController, "MenuController", _academySectionPanel, kSafe + "AcademySection"),
        WIRE(MenuController, "MenuController", _mapsSectionPanel, kSafe + "MapsSection"),
        WIRE(MenuController, "MenuController", _pilotsSectionPanel, kSafe + "PilotsSection"),
        WIRE(MenuController, "MenuController", _vehiclesSectionPanel, kSafe + "VehiclesSection"),
        WIRE(MenuController, "MenuController", _shopSectionPanel, kSafe + "ShopSection"),
        WIRE(MenuController, "MenuController", _optionsPanel, "MenuController"),
        WIRE(MenuController, "MenuController", _flashOfferStartup, "MenuController"),
        WIRE(Options, "MenuController", _menuController, "MenuController"),
        WIRE(HomeFlashOfferStartup, "MenuController", _shopSectionPanel, kSafe + "ShopSection"),
        WIRE(Options, "MenuController", _optionsPanelAnim, kSafe + "OptionsPanel"),
        WIRE(Options, "MenuController", _trad_optionsOptionsText, options + "Header/Title"),
        WIRE(Options, "MenuController", _closeOptionsButton, options + "CloseOptionsButton"),
        WIRE(Options, "MenuController", _musicSlider, options + "MusicSlider"),
        WIRE(Options, "MenuController", _sfxSlider, options + "SfxSlider"),
        WIRE(Options, "MenuController", _vibrationButtonOn, options + "VibrationOnButton"),
        WIRE(Options, "MenuController", _vibrationButtonOff, options + "VibrationOffButton"),
        WIRE(Options, "MenuController", _setItalianButton, options + "ItalianButton"),
        WIRE(Options, "MenuController", _setEnglishButton, options + "EnglishButton"),
        WIRE(Options, "MenuController", _showSelectCommandsPanelButton, options + "ShowCommandsButton"),
        WIRE(Options, "MenuController", _creditsButton, options + "CreditsButton"),
        WIRE(Options, "MenuController", _selectCommandsPanel, kSafe + "SelectCommandsPanel"),
        WIRE(Options, "MenuController", _trad_commandSchemeTitleText, commands + "Header/Title"),
        WIRE(Options, "MenuController", _selectCommandsPanelBackButton, commands + "CloseCommandsButton"),
        WIRE(Options, "MenuController", _creditsPanel, kSafe + "CreditsPanel"),
        WIRE(Options, "MenuController", _closeCreditButton, credits + "CloseCreditsButton"),
        WIRE(HomeModeSelectionMenuController, modes, _academyPanel, kSafe + "AcademySection"),
        WIRE(HomeModeSelectionMenuController, modes, _endlessPanel, kSafe + "MapsSection"),
        WIRE(HomeModeSelectionMenuController, modes, _playAcademyButton, modes + "/Content/Cards/SelectModeButton1"),
        WIRE(HomeModeSelectionMenuController, modes, _playEndlessButton, modes + "/Content/Cards/SelectModeButton2"),
        WIRE(HomeVehiclesMenuController, kSafe + "VehiclesSection", _vehiclesScroll,
             kSafe + "VehiclesSection/VehiclesBand/Cards/VehiclesScroll"),
        WIRE(HomeFreeCoinsButton, home + "FreeCoinsButton", _freeCoinsButton, home + "FreeCoinsButton"),
        WIRE(HomeFreeCoinsButton, home + "FreeCoinsButton", _trad_watchAdText, home + "FreeCoinsButton/FreeCoinsCaptionText"),
        WIRE(HomeFreeCoinsButton, home + "FreeCoinsButton", _trad_freeCoinsText, home + "FreeCoinsButton/FreeCoinsLabel"),
        WIRE(HomeFreeCoinsButton, home + "FreeCoinsButton", _menuController, "MenuController"),
        WIRE(HomeLuckyWheelPanelController, kSafe + "LuckyWheelPanel", _menuController, "MenuController"),
        WIRE(HomeLuckyWheelPanelController, kSafe + "LuckyWheelPanel", _wheelPanel, wheel + "WheelPage"),
        WIRE(HomeLuckyWheelPanelController, kSafe + "LuckyWheelPanel", _whiteFlash, wheel + "WhiteFlash"),
        WIRE(HomeLuckyWheelPanelController, kSafe + "LuckyWheelPanel", _wheelArrow, wheel + "WheelPage/WheelArrow"),
        WIRE(HomeLuckyWheelPanelController, kSafe + "LuckyWheelPanel", _wheel, wheel + "WheelPage/Wheel"),
        WIRE(HomeLuckyWheelPanelController, kSafe + "LuckyWheelPanel", _wheelResultPanel, wheel + "WheelResultPanel"),
        WIRE(HomeLuckyWheelPanelController, kSafe + "LuckyWheelPanel", _spinWheelButton, wheel + "SpinWheelButton"),
    };
    // Bounded by the controller's own constant, so a change in the number of schemes changes the
    // rows with it, and a button the builder did not add is then reported.
    for (int i = 0; i < Options::SCHEMES; ++i) {
        // Object names count from 1 and the arrays from 0: i = 0 gives "ControlsScheme1Button" for
        // element [0].
        const std::string button = commands + "ControlsScheme" + std::to_string(i + 1) + "Button";
        // Written out instead of using WIRE, whose lambda captures nothing and so could not see i,
        // and whose label would read "[i]" rather than the number. The index is captured by value
        // because the check runs long after the loop has ended.
        w.push_back(Wired<Options>("MenuController", "HomeOptionsPanelController._selectControlsSchemeButtons[" + std::to_string(i) + "]",
                                   [i](Options& c) { return c._selectControlsSchemeButtons[static_cast<size_t>(i)].Get(); }, button));
        // The caption is looked up under the same button as the row above, so a text wired to a
        // neighbouring scheme's button is caught.
        w.push_back(Wired<Options>("MenuController", "HomeOptionsPanelController._trad_schemeTexts[" + std::to_string(i) + "]",
                                   [i](Options& c) { return c._trad_schemeTexts[static_cast<size_t>(i)].Get(); }, button + "/Text"));
    }
    // Every section: its back button, its title and the way home.
    auto section = [&w](const std::string& path, auto* tag) {
        using C = std::remove_pointer_t<decltype(tag)>;
        // C comes from the type of the tag argument alone; the pointer's value is never used. The
        // label therefore reads "C._backButton" for each section, and the path printed next to it
        // shows which one failed. Wired copies the path, so a temporary string passed to this
        // lambda is fine.
        w.push_back(WIRE(C, path, _backButton, path + "/BackButton"));
        w.push_back(WIRE(C, path, _trad_titleText, path + "/TitleRibbon/Title"));
        w.push_back(WIRE(C, path, _menuController, "MenuController"));
    };
    // The null pointer only carries the controller's type into the lambda. Any class passed this
    // way must have _backButton, _trad_titleText and _menuController, or the call does not
    // compile. "modes" is already a full path, so it takes no kSafe in front.
    section(modes, static_cast<HomeModeSelectionMenuController*>(nullptr));
    section(kSafe + "AcademySection", static_cast<HomeAcademyMenuController*>(nullptr));
    section(kSafe + "MapsSection", static_cast<HomeMapsMenuController*>(nullptr));
    section(kSafe + "PilotsSection", static_cast<HomePilotsMenuController*>(nullptr));
    section(kSafe + "VehiclesSection", static_cast<HomeVehiclesMenuController*>(nullptr));
    section(kSafe + "ShopSection", static_cast<HomeShopMenuController*>(nullptr));
    return w;
}

// Adds nothing to the menu fixture; it gives these tests a suite name of their own.
class MenuWiringTest : public test::MenuSceneFixture {};

TEST_F(MenuWiringTest, EveryWiredFieldOfTheHomePointsAtItsObject) {
    // Has to come before the rows are checked, as they look their objects up in the opened menu. A
    // null result ends the test here instead of failing each row in turn.
    ASSERT_NE(OpenMenu(), nullptr);
    for (const Wire& wire : MenuWires()) {
        // Calls the check inside the expectation, so the row's message is the left-hand value of
        // the failure. The list has no unset rows today, but the "(unset)" text is ready for one.
        EXPECT_EQ(wire.check(*world), "") << wire.field << " -> " << (wire.path.empty() ? "(unset)" : wire.path);
    }
}

// The intro: the logo, the touch-to-start prompt and the registration's four panels.
std::vector<Wire> IntroWires() {
    // The registration controller sits on this object, so the path is kept without a slash for use
    // as the owner, and each of the four prefixes below adds its own.
    const std::string panel = kSafe + "IntroPanel";
    const std::string language = panel + "/SelectLanguagePanel/";
    const std::string terms = panel + "/TermsPanel/";
    const std::string pilots = panel + "/SelectPilotPanel/";
    const std::string vehicles = panel + "/SelectVehiclePanel/";
    using Reg = IntroRegistrationController;
    // Some objects are the target of two fields, such as TermsLinkText for _termsLinkText and
    // _trad_termsLinkText. Both rows are needed, since the builder sets each field separately and
    // either could be left out.
    return {
        WIRE(IntroController, "IntroController", _karvettoLogo, kSafe + "KarvettoLogo"),
        WIRE(IntroController, "IntroController", _introPanel, panel),
        WIRE(IntroController, "IntroController", _touchStartBG, kSafe + "TouchStartBG"),
        WIRE(IntroController, "IntroController", _touchStartText, kSafe + "TouchStartText"),
        WIRE(IntroController, "IntroController", _trad_touchStartText, kSafe + "TouchStartText"),
        WIRE(IntroController, "IntroController", _touchStartPanel, kSafe + "TouchStartPanel"),
        WIRE(Reg, panel, _selectLanguagePanel, panel + "/SelectLanguagePanel"),
        WIRE(Reg, panel, _trad_languageTitleText, language + "Header/Title"),
        WIRE(Reg, panel, _language1Button, language + "LanguageItalianButton"),
        WIRE(Reg, panel, _language2Button, language + "LanguageEnglishButton"),
        WIRE(Reg, panel, _languageContinueButton, language + "LanguageContinueButton"),
        WIRE(Reg, panel, _trad_continue1Text, language + "LanguageContinueButton/Text"),
        WIRE(Reg, panel, _termsPanel, panel + "/TermsPanel"),
        WIRE(Reg, panel, _trad_termsTitleText, terms + "Header/Title"),
        WIRE(Reg, panel, _termsLinkText, terms + "TermsLinkText"),
        WIRE(Reg, panel, _trad_termsLinkText, terms + "TermsLinkText"),
        WIRE(Reg, panel, _trad_termsDeclareText, terms + "TermsDeclareText"),
        WIRE(Reg, panel, _termsAcceptButton, terms + "TermsAcceptButton"),
        WIRE(Reg, panel, _termsContinueButton, terms + "TermsContinueButton"),
        WIRE(Reg, panel, _trad_continue2Text, terms + "TermsContinueButton/Text"),
        WIRE(Reg, panel, _selectPilotPanel, panel + "/SelectPilotPanel"),
        WIRE(Reg, panel, _trad_pilotsTitleText, pilots + "Header/Title"),
        WIRE(Reg, panel, _pilotsButtonsPanel, pilots + "PilotsButtons"),
        WIRE(Reg, panel, _pilotsContinueButton, pilots + "PilotsContinueButton"),
        WIRE(Reg, panel, _trad_continue3Text, pilots + "PilotsContinueButton/Text"),
        WIRE(Reg, panel, _selectVehiclePanel, panel + "/SelectVehiclePanel"),
        WIRE(Reg, panel, _trad_vehiclesTitleText, vehicles + "Header/Title"),
        WIRE(Reg, panel, _vehiclesButtonsPanel, vehicles + "VehiclesButtons"),
        WIRE(Reg, panel, _vehiclesContinueButton, vehicles + "VehiclesContinueButton"),
        WIRE(Reg, panel, _trad_continue4Text, vehicles + "VehiclesContinueButton/Text"),
    };
}

// Takes its world and Open from the intro's shared test world and adds only the suite name.
class IntroWiringTest : public test::IntroTestWorld {};

TEST_F(IntroWiringTest, EveryWiredFieldOfTheIntroPointsAtItsObject) {
    // Returns nothing that is tested here. If the intro failed to appear, the rows themselves
    // would say so with "no controller at" and the owner's path.
    Open();
    for (const Wire& wire : IntroWires()) {
        // The same report as for the home, so a failure reads alike in every scene: what is wrong,
        // then the field and the path it should lead to.
        EXPECT_EQ(wire.check(*world), "") << wire.field << " -> " << (wire.path.empty() ? "(unset)" : wire.path);
    }
}

} // namespace
