/*
 * Builds the academy race on top of the ordinary race world. Build first makes that world, then
 * swaps in the academy's item spawner, adds the teacher and its autopilot, and lays the lesson
 * banner and result panels over the screen. The GameplayWorld struct carries the shared objects
 * from step to step. Activation comes last, when the race manager has been given its item loader
 * and panels.
 */
#include "scenes/AcademySceneBuilder.h"

#include <string>

#include "academy/AcademyAutopilot.h"
#include "academy/AcademyEndPanelController.h"
#include "academy/AcademyLessonBanner.h"
#include "academy/AcademyLosePanelController.h"
#include "academy/GameplayAcademyTeacherController.h"
#include "academy/ItemsSpawnerAcademyController.h"
#include "core/GameManagerScript.h"
#include "core/MainCanvas.h"
#include "platform/assets/SceneArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "race/BGSpawnerController.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"
#include "race/ItemsSpawnerController.h"
#include "race/RaceAutopilot.h"
#include "race/RaceLayers.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

const Color INK = Color::FromHex("#1d2340");
constexpr int PANEL_SORTING = 600; // over the race screen, under the fade

// The manager is looked up at the click, not when the button is built, so the panels can be wired
// without one; a click while there is no manager does nothing.
void OnClick(Button* button, void (GameplayManager::*handler)()) {
    button->onClick.AddListener([handler] {
        if (GameplayManager::Instance()) (GameplayManager::Instance()->*handler)();
    });
}

// A panel's button; its controller writes the label.
Button* PanelButton(GameObject& parent, const char* name, kit::ButtonStyle style, Vector2 at, Ref<Text>& label) {
    Button* button = kit::CreateUnderGlossButton(parent, name, style, "", UiRect::Centered({420, 150}, at));
    // The label is handed back through the reference, so callers pass a controller's field and
    // have it filled while the button is made.
    label = kit::LabelOf(button);
    return button;
}

// Academy labels shrink down to half their size to fit.
Text* Label(GameObject& parent, const char* name, int size, const UiRect& rect) {
    return kit::CreateLabel(parent, name, "", rect, kit::Body.Fit({size / 2, size}).Tinted(INK));
}

// Fills the controller's reward texts and gift mark as it builds, and returns the panel for the
// caller to store. As a child of the end panel, it can show only while that panel is shown.
GameObject* BuildFirstCompletionPanel(GameObject& endPanel, AcademyEndPanelController& c) {
    GameObject* panel = kit::CreateModal(endPanel, "FirstCompletionPanel", kit::kDeepDim);
    kit::CreateFrame(*panel, "Frame", {900, 640}, {0, 0});
    c._firstCompletionTitleText = Label(*panel, "Title", 58, UiRect::Centered({800, 110}, {0, 220}));
    ui::CreateImage(*panel, "ExpIcon", SceneSprite("ui_exp"), UiRect::Centered({110, 110}, {-200, 70}));
    c._firstCompletionExpText = Label(*panel, "ExpText", 64, UiRect::Centered({360, 110}, {60, 70}));
    ui::CreateImage(*panel, "CoinIcon", SceneSprite("ui_coin"), UiRect::Centered({110, 110}, {-200, -60}));
    c._firstCompletionCoinsText = Label(*panel, "CoinsText", 64, UiRect::Centered({360, 110}, {60, -60}));
    // Beside the two reward lines: over the title it would cover its last letters.
    GameObject* reward = ui::CreateRect(*panel, "AdditionalRewardMark", UiRect::Centered({140, 140}, {320, 5}));
    ui::CreateImage(*reward, "Gift", SceneSprite("ui_icon_gift"), UiRect::Centered({120, 120}));
    // The controller has no field for this label, so its text is set here once and the reference
    // is then dropped.
    Ref<Text> close;
    Button* closeButton = PanelButton(*panel, "FirstCompletionCloseButton", kit::ButtonStyle::Primary, {0, -210}, close);
    close->SetText("OK");
    AcademyEndPanelController* controller = &c;
    // The click holds a Ref and tests it first, so an empty one makes the button do nothing.
    closeButton->onClick.AddListener([controller = Ref(controller)] {
        if (controller) controller->CloseFirstCompletionPanel();
    });
    c._additionalRewardMark = reward;
    return panel;
}

// The level's lesson, one line over the hills below the race board (clear of the start lights), until a few seconds in.
void BuildLessonBanner(World& world) {
    // The path must exist already, which is why Build calls this after BuildScreen. Without the
    // Hud the race simply has no banner.
    GameObject* hud = world.FindByPath("MainCanvas/SafeArea/Hud");
    if (!hud) return;
    Image* plate = kit::CreatePlate(*hud, "AcademyLessonPanel", "ui_panel_dark", UiRect::Anchored({0.5f, 1}, {0, -150}, {1500, 96}));
    Text* text = kit::CreateLabel(plate->gameObject(), "AcademyLessonText", "", UiRect::Fill(16), kit::Bright);
    plate->gameObject().AddComponent<AcademyLessonBanner>()->_lessonText = text;
}

} // namespace

// Only stores the recipe under the scene's name; nothing is built until the world runs it.
void AcademySceneBuilder::Register(World& world) {
    world.RegisterScene(SCENE_NAME, [](World& w) { Build(w); });
}

void AcademySceneBuilder::Build(World& world) {
    // This scene is always an academy race, also when it is opened straight from the command line.
    if (auto* game = GameManagerScript::Instance()) game->SetGameMode(GameManagerScript::GameMode::Academy);
    // Everything below is wired through this struct, so it has to come first. The spawner step
    // also changes it, clearing the pointer to the endless spawner.
    GameplayWorld race = GameplaySceneBuilder::BuildWorld(world);
    ItemsSpawnerAcademyController* spawner = BuildItemsSpawner(world, race);
    GameplayAcademyTeacherController* teacher = BuildTeacher(world, race);
    // The academy's autopilot follows the teacher; the endless one stays off.
    if (race.autopilot) race.autopilot->SetEnabled(false);
    // Sits on the player's vehicle and needs both references, so the teacher must have been built
    // by now.
    auto* autopilot = race.vehicleObject->AddComponent<AcademyAutopilot>();
    autopilot->_player = race.player;
    autopilot->_teacher = teacher;
    GameplaySceneBuilder::BuildScreen(world, race);
    BuildLessonBanner(world);
    AcademyPanels panels = BuildPanels(world, race);
    // Joined here because BuildPanels receives only the race world, which has no field set for the
    // academy's spawner.
    panels.endController->_itemsSpawner = spawner;
    // Must stay last: the race should not start before the item loader, the autopilot and the
    // panels are in place.
    GameplaySceneBuilder::Activate(race);
}

ItemsSpawnerAcademyController* AcademySceneBuilder::BuildItemsSpawner(World& world, GameplayWorld& race) {
    // The endless spawner goes with its whole object, and the pointer is cleared so that no later
    // step using the struct reaches a destroyed one.
    if (race.itemsSpawner) {
        world.Destroy(&race.itemsSpawner->gameObject());
        race.itemsSpawner = nullptr;
    }
    GameObject* object = world.CreateObject("ItemsSpawnerAcademyController");
    // Kept inactive while it is put together, so the spawner does not come alive before its
    // background spawner is set.
    object->SetActive(false);
    auto* spawner = object->AddComponent<ItemsSpawnerAcademyController>();
    spawner->_bgSpawnerController = race.bgSpawner;
    object->SetActive(true);
    if (race.manager) {
        // The manager gets a loader function in place of a spawner pointer. The function captures
        // the spawner as a plain pointer, so the spawner has to live as long as the manager may
        // call it.
        race.manager->_itemSpawnerController = nullptr;
        race.manager->_academyItemsSpawnerLoader = [spawner] { return spawner->LoadItemsSpawner(); };
    }
    return spawner;
}

GameplayAcademyTeacherController* AcademySceneBuilder::BuildTeacher(World& world, GameplayWorld& race) {
    // In the camera's moving frame, as the player's car, at lane 0.
    GameObject* teacher = world.CreateObject("Teacher", race.camera ? &race.camera->transform() : nullptr);
    // Inactive until the layer, lane position, hit box and controller are all in place, so it
    // cannot meet a mark half built.
    teacher->SetActive(false);
    teacher->SetLayer(RaceLayers::Teacher);
    // One lane index picks the x, the y and the scale from three parallel tables, so position and
    // size always belong to the same lane.
    const size_t lane = GameplayAcademyTeacherController::START_LANE;
    teacher->transform().SetLocalPosition(
        {GameplayAcademyTeacherController::LANES_PLAYER_X[lane], GameplayAcademyTeacherController::LANES_PLAYER_Y[lane], 0});
    const float scale = GameplayAcademyTeacherController::LANES_PLAYER_SCALE[lane];
    teacher->transform().SetLocalScale(Vector3{scale, scale, 0});
    // The same hit box as the player's car: one lane high, so it meets only the marks of its lane.
    auto* collider = teacher->AddComponent<Collider2D>();
    collider->size = {TEACHER_COLLIDER_WIDTH, TEACHER_COLLIDER_HEIGHT};
    // With a height of 0.5 and this offset, the box reaches from -0.55 to -0.05, just below the
    // object's origin.
    collider->offset = {0, -0.3f};
    auto* controller = teacher->AddComponent<GameplayAcademyTeacherController>();
    teacher->SetActive(true);
    return controller;
}

AcademyPanels AcademySceneBuilder::BuildPanels(World& world, GameplayWorld& race) {
    AcademyPanels panels;
    GameObject* canvas = MainCanvas::Of(world);
    // The panels need a canvas even when BuildPanels is called without a race screen, so one is
    // made under the same name.
    if (!canvas) canvas = ui::CreateCanvas(world, MainCanvas::NAME, 100, 1);
    GameObject* layer = ui::CreateRect(*canvas, "AcademyPanels", UiRect::Fill());

    // End panel: title, three challenge lines with their stars, the race's coins, back and retry.
    panels.endPanel = kit::CreateModal(*layer, "AcademyEndPanel", kit::kDeepDim);
    auto* end = panels.endPanel->AddComponent<AcademyEndPanelController>();
    kit::CreateFrame(*panels.endPanel, "Frame", {1240, 860}, {0, 0});
    end->_titleText = Label(*panels.endPanel, "Title", 70, UiRect::Centered({1000, 120}, {0, 330}));
    GameObject* content = ui::CreateRect(*panels.endPanel, "Content", UiRect::Centered({1100, 520}, {0, 40}));
    for (int k = 0; k < 3; ++k) {
        // The three rows sit at 170, 50 and -70, which leaves room for the coin line at -200.
        const float y = 170 - 120 * static_cast<float>(k);
        ui::CreateImage(*content, "StarSlot" + std::to_string(k + 1), SceneSprite("ui_star_empty"), UiRect::Centered({96, 96}, {-440, y}));
        // The full star lies exactly over the empty slot. The controller is given just the full
        // one, so hiding it leaves the empty slot in view.
        Image* star = ui::CreateImage(*content, "Star" + std::to_string(k + 1), SceneSprite("ui_star"), UiRect::Centered({96, 96}, {-440, y}));
        end->_starImages[static_cast<size_t>(k)] = &star->gameObject();
        end->_challengeTexts[static_cast<size_t>(k)] =
            Label(*content, ("ChallengeText" + std::to_string(k + 1)).c_str(), 50, UiRect::Centered({760, 100}, {60, y}));
    }
    ui::CreateImage(*content, "CoinIcon", SceneSprite("ui_coin"), UiRect::Centered({100, 100}, {-160, -200}));
    end->_coinsText = Label(*content, "CoinsText", 60, UiRect::Centered({400, 100}, {90, -200}));
    end->_content = content;
    // PanelButton does two jobs here: it fills the controller's label reference and returns the
    // button that OnClick binds to the manager's handler.
    OnClick(PanelButton(*panels.endPanel, "AcademyBackButton", kit::ButtonStyle::Secondary, {-260, -330}, end->_backText),
            &GameplayManager::BackToAcademyMenu);
    OnClick(PanelButton(*panels.endPanel, "AcademyRetryButton", kit::ButtonStyle::Primary, {260, -330}, end->_retryText),
            &GameplayManager::RetryLevel);
    // The nested panel takes the end controller as well, since its texts, gift mark and close
    // button all belong to that controller.
    end->_firstCompletionPanel = BuildFirstCompletionPanel(*panels.endPanel, *end);
    panels.endController = end;

    // Lose panel: title, one piece of advice, back and retry.
    panels.losePanel = kit::CreateModal(*layer, "AcademyLosePanel", kit::kDeepDim);
    // Wired like the end panel: the controller sits on the panel itself, and its title, advice and
    // button labels are left empty for it to write.
    auto* lose = panels.losePanel->AddComponent<AcademyLosePanelController>();
    kit::CreateFrame(*panels.losePanel, "Frame", {1100, 700}, {0, 0});
    lose->_titleText = Label(*panels.losePanel, "Title", 76, UiRect::Centered({900, 130}, {0, 240}));
    lose->_adviceText = Label(*panels.losePanel, "AdviceText", 48, UiRect::Centered({940, 260}, {0, 40}));
    OnClick(PanelButton(*panels.losePanel, "LoseBackButton", kit::ButtonStyle::Secondary, {-240, -240}, lose->_backText),
            &GameplayManager::BackToAcademyMenu);
    OnClick(PanelButton(*panels.losePanel, "LoseRetryButton", kit::ButtonStyle::Primary, {240, -240}, lose->_retryText),
            &GameplayManager::RetryLevel);
    panels.loseController = lose;

    // Without a manager the panels are still built and returned, but no race will find them
    // through these fields.
    if (race.manager) {
        race.manager->_academyEndGamePanel = panels.endPanel;
        race.manager->_academyLosePanel = panels.losePanel;
    }
    return panels;
}

} // namespace brivex
