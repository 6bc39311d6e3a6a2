/*
 * Builds the race's canvas and wires it into the GameplayManager. Each helper creates one group of
 * objects, stores the pointers or bound texts in the manager's fields and routes button clicks
 * back to the manager's methods. Build runs the helpers in drawing order under a safe area that is
 * switched off, and switches it on when all of them are done. It belongs between
 * GameplaySceneBuilder's BuildWorld and Activate, while the manager itself is still inactive, so
 * that the manager wakes with its fields filled.
 */
#include "scenes/GameplayScreenBuilder.h"

#include <string>

#include "core/GameSaveManager.h"
#include "core/MainCanvas.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "presentation/CameraSizeScaler.h"
#include "presentation/PanelStack.h"
#include "presentation/ScreenSafeAreaController.h"
#include "race/GameplayActionsPanelController.h"
#include "race/GameplayCommandsScheme.h"
#include "race/GameplayKeyboardControls.h"
#include "race/GameplayManager.h"
#include "race/GameplayRaceBanners.h"
#include "race/IRaceText.h"
#include "race/RacePanelShowState.h"
#include "race/RaceFuelGauge.h"
#include "race/RaceUiFillBar.h"
#include "race/RaceUiSpriteImage.h"
#include "scenes/GameInfoPanelTemplates.h"
#include "scenes/GameplayControlsBuilder.h"
#include "scenes/GameplayEndPanelBuilder.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/RaceTextBinding.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;
using race_ui::Bind;

constexpr float kHudTop = -24; // the heads-up bar's distance from the top of the safe area
// Narrow enough to keep clear of the race board when a notch takes 90 units off each side.
constexpr float kGaugeWidth = 400;

// Connects a click to a manager method given as a member pointer. The listener holds a Ref instead
// of the raw pointer and tests it on each click, so a click with no manager behind it does
// nothing. A null button is skipped.
void OnClick(Button* button, GameplayManager* manager, void (GameplayManager::*handler)()) {
    if (button) button->onClick.AddListener([manager = Ref(manager), handler] {
        if (manager) (manager.Get()->*handler)();
    });
}

// Enter and exit of a small panel: a quick pop in, a quicker shrink out.
void AddEnterExitStates(Animator& animator) {
    AddPopState(animator, "ActionPanelEnterAnim", "", 0.4f, 0.2f);
    AnimationClip exit;
    exit.name = "ActionPanelExitAnim";
    // The length comes from the controller's own constant, so the shrink and the controller's
    // delay stay equal when that constant changes. The last key uses the same length, which puts
    // scale 0 exactly at the clip's end.
    exit.length = GameplayActionsPanelController::HIDE_DELAY;
    exit.Track("", AnimProperty::Scale, {{0, 1}, {exit.length, 0, Ease::In}});
    animator.AddState(std::move(exit));
}

void BuildFuelGauge(GameObject& hud, GameplayManager& manager) {
    // The 130 on the left makes room for the can, which hangs outside the frame: at -110 from the
    // frame and 96 wide, it covers 20 to 116 from the safe area's edge, 14 short of the gauge.
    Image* frame = ui::CreateImage(hud, "FuelGauge", SceneSprite("ui_fuel_gauge_frame"),
                                   UiRect::Anchored({0, 1}, {130, kHudTop - 12}, {kGaugeWidth, 76}));
    frame->type = Image::Type::Sliced;
    GameObject& gauge = frame->gameObject();
    Image* fill = ui::CreateImage(gauge, "FuelBar", SceneSprite("ui_fuel_gauge_fill"),
                                  UiRect::Anchored({0, 1}, {20, -18}, {kGaugeWidth - 40, 40}));
    fill->type = Image::Type::Sliced;
    fill->raycastTarget = false;
    Image* can = ui::CreateImage(gauge, "FuelCan", SceneSprite("ui_fuel_can"), UiRect::Anchored({0, 0.5f}, {-110, 0}, {96, 96}));
    auto* levels = gauge.AddComponent<RaceFuelGauge>();
    auto* bar = fill->gameObject().AddComponent<RaceUiFillBar>();
    // Must equal the width the fill image was created with, 400 - 40 = 360, which leaves 20 free
    // at each end of the frame. Both derive from kGaugeWidth, so change the margin in both places.
    bar->_fullWidth = kGaugeWidth - 40;
    levels->_bar = bar;
    levels->_liquid = fill;
    levels->_can = can;
    // Read back from the image, so the normal look is by construction the one the bar starts with.
    levels->_normalSprite = fill->sprite;
    levels->_lowSprite = SceneSprite("ui_fuel_gauge_fill_low");
    levels->_criticalSprite = SceneSprite("ui_fuel_gauge_fill_critical");
    manager._fuelBar = levels;
    manager._fuelGauge = &gauge;
    // Hidden as a whole: the bar and the can are children of the gauge, so the manager can show
    // all three through _fuelGauge.
    gauge.SetActive(false);
}

void BuildCounters(GameObject& hud, GameplayManager& manager) {
    Image* board = CreatePlate(hud, "RaceBoard", "ui_panel_dark", UiRect::Anchored({0.5f, 1}, {0, kHudTop}, {680, 104}));
    const std::string timePrefix = GameSaveManager::LoadLocalizedString("gameplay.hud.time", "tempo: ");
    // A narrow board shrinks "tempo: 00:00" rather than breaking it.
    const LabelStyle counter = Bright.Fit({24, 50}).OneLine();
    // The board is split at 38% of its width: of 680, laps gets about 258 and time about 422, and
    // each label is 56 narrower than its share. The 8 unit shifts move both labels towards the
    // middle, away from the board's edges.
    Text* laps = CreateLabel(board->gameObject(), "LapsText", "", {{0, 0}, {0.38f, 1}, {8, 0}, {-56, -16}, {0.5f, 0.5f}}, counter);
    // Starts as a complete reading for zero seconds, so the board shows a sensible time before the
    // first update.
    Text* time = CreateLabel(board->gameObject(), "TimeText", timePrefix + GameplayManager::FormatRaceTime(0),
                             {{0.38f, 0}, {1, 1}, {-8, 0}, {-56, -16}, {0.5f, 0.5f}}, counter);
    manager._lapsText = Bind(laps);
    manager._timeText = Bind(time);

    // The 190 on the right keeps clear of the pause button, which takes up 30 to 158 from the
    // edge, leaving 32 between them.
    Image* purse = CreatePlate(hud, "CoinsBoard", "ui_panel_dark", UiRect::Anchored({1, 1}, {-190, kHudTop}, {340, 104}));
    ui::CreateImage(purse->gameObject(), "Coin", SceneSprite("ui_coin"), UiRect::Anchored({0, 0.5f}, {14, 0}, {80, 80}));
    // Shifted right past the coin: 340 - 110 = 230 wide and centred at 215, it runs from 100 to
    // 330, while the coin ends at 94.
    Text* coins = CreateLabel(purse->gameObject(), "CoinsText", "x 0", {{0, 0}, {1, 1}, {45, 0}, {-110, -16}, {0.5f, 0.5f}},
                              Figure.Fit({30, 54}));
    manager._coinsText = Bind(coins);

    Button* pause = CreateIconButton(hud, "PauseButton", "ui_button_pause", UiRect::Anchored({1, 1}, {-30, kHudTop + 4}, {128, 128}));
    // Starts hidden; the manager holds the button's object to show it. The listener added below is
    // independent of that.
    pause->gameObject().SetActive(false);
    manager._pauseButton = &pause->gameObject();
    OnClick(pause, &manager, &GameplayManager::ShowPausePanel);
}

// Builds one hidden badge and returns its object. The bar and the label go out through bar and
// text, which point at the controller's own fields; both are written without a test, so neither
// may be null. The icon takes the top 116, and the plate starts at 118 and is 82 high, which fills
// the badge's 200 exactly.
GameObject* BuildBadge(GameObject& parent, const char* name, const char* sprite, float x, Ref<Image>* bar, Ref<Text>* text) {
    GameObject* badge = ui::CreateRect(parent, name, UiRect::Anchored({0, 1}, {x, -124}, {180, 200}));
    ui::CreateImage(*badge, "Icon", SceneSprite(sprite), UiRect::Anchored({0.5f, 1}, {0, 0}, {116, 116}))->raycastTarget = false;
    // The time left and the badge's name on one dark plate, readable over any track. The badge
    // ends above the road, so it never hides the vehicle in the top lane.
    Image* plate = CreatePlate(*badge, "Plate", "ui_panel_dark", UiRect::Anchored({0.5f, 1}, {0, -118}, {180, 82}));
    Image* track = ui::CreateImage(plate->gameObject(), "BarBack", nullptr, UiRect::Anchored({0.5f, 1}, {0, -14}, {146, 16}));
    track->color = Color(0, 0, 0, 0.45f);
    track->raycastTarget = false;
    // Has the same rectangle as BarBack and is created after it, so it covers the dark track. The
    // Filled type lets the bar shrink without changing its rectangle, baring the track behind.
    Image* fill = ui::CreateImage(plate->gameObject(), "Bar", nullptr, UiRect::Anchored({0.5f, 1}, {0, -14}, {146, 16}));
    fill->color = Color::FromHex("#3cc84a");
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    *bar = fill;
    // Tied to the plate's bottom edge: 40 high and centred at 26, it covers 6 to 46. The bar's
    // lower edge is 82 - 14 - 16 = 52 from the bottom, so the two stay 6 apart.
    Text* label = CreateLabel(plate->gameObject(), "Text", "", {{0, 0}, {1, 0}, {0, 26}, {-20, 40}, {0.5f, 0.5f}},
                              Bright.Fit({16, 28}).OneLine());
    *text = label;
    AddEnterExitStates(*badge->AddComponent<Animator>());
    badge->SetActive(false);
    return badge;
}

void BuildMessages(GameObject& hud, GameplayManager& manager) {
    auto* actions = hud.AddComponent<GameplayActionsPanelController>();
    actions->_shieldActionPanel = BuildBadge(hud, "ShieldActionPanel", "ui_badge_shield", 40,
                                             &actions->_shieldActionDurationBar, &actions->_shieldActionText);
    // The first badge covers 40 to 220, so 236 leaves a gap of 16. Both sit 12 below the fuel
    // gauge, which ends 112 from the top.
    actions->_turboActionPanel = BuildBadge(hud, "TurboActionPanel", "ui_badge_turbo", 236,
                                            &actions->_turboActionDurationBar, &actions->_turboActionText);
    manager._actionsPanelController = actions;

    // The short message starts shrunk away; its enter state brings it in.
    Image* message = CreatePlate(hud, "TextActionPanel", "ui_panel_dark", UiRect::Anchored({0.5f, 1}, {0, -150}, {820, 110}));
    // Unlike the badges, this panel stays active and is invisible by scale alone. The exit clip
    // ends at the same zero scale, so a message that has left is back in its starting state.
    message->transform().SetLocalScale({0, 0, 1});
    Text* messageText = CreateLabel(message->gameObject(), "Text", "", UiRect::Fill(18), Bright.Fit({30, 52}));
    AddEnterExitStates(*message->gameObject().AddComponent<Animator>());
    // Added to the manager's object rather than to the heads-up display. That object is still
    // inactive, so the fields set below are in place before the component wakes.
    auto* banners = manager.gameObject().AddComponent<GameplayRaceBanners>();
    manager._raceBanners = banners;
    banners->_textActionPanel = &message->gameObject();
    banners->_textActionPanelText = Bind(messageText);

    Image* lap = CreatePlate(hud, "NewLapAlert", "ui_panel_header", UiRect::Anchored({0.5f, 0.715f}, {0, 0}, {900, 120}));
    Text* lapText = CreateLabel(lap->gameObject(), "Text", "", UiRect::Fill(20), Title.Fit({36, 58}));
    AddPopState(*lap->gameObject().AddComponent<Animator>(), "NewLapAlertAnim", "", 0.5f, 0.3f);
    // The name must match the state added just above. The panel starts inactive, and showing it is
    // what sets the pop going.
    lap->gameObject().AddComponent<RacePanelShowState>()->_state = "NewLapAlertAnim";
    lap->gameObject().SetActive(false);
    banners->_newLapAlert = &lap->gameObject();
    banners->_newLapAlertText = Bind(lapText);
}

void BuildStartLights(GameObject& parent, GameplayManager& manager) {
    Image* panel = ui::CreateImage(parent, "StartGamePanel", SceneSprite("ui_lights_panel"), UiRect::Centered({760, 180}, {0, 150}));
    panel->raycastTarget = false;
    const Sprite* red = SceneSprite("ui_light_red");
    // The panel's five sockets are 146 apart, the first centred 88 in from the left and the top.
    auto* row = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    // With lights 128 wide, the padding puts the first centre at 24 + 64 = 88. A spacing of 18
    // makes each step 146, so the fifth is centred at 672, which is 88 from the right edge of the
    // 760 panel.
    row->padding = {24, 0, 24, 0};
    row->spacing = 146 - 128;
    for (int i = 0; i < 5; ++i) {
        // The layout group places the slot and the image merely fills it, so the picture can
        // change without disturbing the row.
        GameObject* slot = ui::CreateRect(panel->gameObject(), "Light" + std::to_string(i + 1), UiRect::Centered({128, 128}));
        Image* light = ui::CreateImage(*slot, "Image", red, UiRect::Fill());
        light->raycastTarget = false;
        light->gameObject().AddComponent<RaceUiSpriteImage>();
    }
    // Pops in each time it is shown (also for the restart after a continue), shrinks away at the start.
    auto* animator = panel->gameObject().AddComponent<Animator>();
    AddPopState(*animator, "StartGamePanelShowAnim", "", 0.6f, 0.25f);
    panel->gameObject().AddComponent<RacePanelShowState>()->_state = "StartGamePanelShowAnim";
    AnimationClip hide;
    // Not named in RacePanelShowState, so showing the panel does not start it; it has to be played
    // by name.
    hide.name = "StartGamePanelHideAnim";
    hide.length = 0.4f;
    hide.Track("", AnimProperty::Scale, {{0, 1}, {0.4f, 0, Ease::In}});
    animator->AddState(std::move(hide));
    panel->gameObject().SetActive(false);
    // The manager receives the panel and the two sprites but no pointer to a single light, so the
    // order and shape of the children under the panel matter to whoever changes the lights.
    manager._startGamePanel = &panel->gameObject();
    manager._greenLightSprite = SceneSprite("ui_light_green");
    manager._redLightSprite = red;
}

// Two windows share one modal and one position: the main view, and a confirmation that starts
// hidden so that the main view is the first one seen. The manager holds both, along with the
// modal, and can swap them without closing the panel.
void BuildPausePanel(GameObject& parent, GameplayManager& manager) {
    GameObject* modal = CreateModal(parent, "PausePanel");
    Text* title = nullptr;
    GameObject* main = CreateWindow(*modal, "MainView", {960, 640}, {0, -20}, &title);
    manager._pauseTitleText = Bind(title);
    Text* description = CreateLabel(*main, "DescriptionText", "", UiRect::Centered({820, 220}, {0, 90}), Body.Size(54));
    manager._pauseDescriptionText = Bind(description);
    // The button that stays in the race is on the right in both views, and the one that leaves is
    // on the left. Each pair is 20 apart: here the buttons are 400 wide, centred 210 from the
    // middle.
    Button* resume = CreateKitButton(*main, "ResumeButton", ButtonStyle::Primary, "", UiRect::Centered({400, 150}, {210, -190}));
    Button* quit = CreateKitButton(*main, "QuitButton", ButtonStyle::Secondary, "", UiRect::Centered({400, 150}, {-210, -190}));
    manager._pauseResumeText = Bind(LabelOf(resume));
    manager._pauseQuitText = Bind(LabelOf(quit));

    // Overwrites title with the second window's label, so the first title had to be bound before
    // this call.
    GameObject* confirm = CreateWindow(*modal, "ConfirmView", {1040, 640}, {0, -20}, &title);
    manager._quitTitleText = Bind(title);
    Text* warning = CreateLabel(*confirm, "WarningText", "", UiRect::Centered({900, 240}, {0, 80}),
                                Body.Tinted(Color::FromHex("#c62828")));
    manager._quitWarningText = Bind(warning);
    Button* confirmQuit = CreateKitButton(*confirm, "ConfirmQuitButton", ButtonStyle::Accent, "", UiRect::Centered({420, 150}, {-220, -190}));
    Button* cancelQuit = CreateKitButton(*confirm, "CancelQuitButton", ButtonStyle::Primary, "", UiRect::Centered({420, 150}, {220, -190}));
    manager._confirmQuitText = Bind(LabelOf(confirmQuit));
    manager._cancelQuitText = Bind(LabelOf(cancelQuit));
    confirm->SetActive(false);

    manager._pausePanel = modal;
    manager._pauseMainView = main;
    manager._pauseConfirmView = confirm;
    OnClick(resume, &manager, &GameplayManager::ResumePausedGame);
    OnClick(quit, &manager, &GameplayManager::QuitPausedGame);
    OnClick(confirmQuit, &manager, &GameplayManager::ConfirmQuitPausedGame);
    OnClick(cancelQuit, &manager, &GameplayManager::CancelQuitPausedGame);
}

// Offers more fuel for a video, or the end of the race. The buttons differ in width but do not
// touch: the video button runs from -510 to 50 and the end button from 100 to 500, measured from
// the window's centre.
void BuildContinuePanel(GameObject& parent, GameplayManager& manager) {
    GameObject* modal = CreateModal(parent, "ContinuePanel");
    Text* title = nullptr;
    GameObject* window = CreateWindow(*modal, "Window", {1120, 700}, {0, -20}, &title);
    manager._continueTitleText = Bind(title);
    ui::CreateImage(*window, "FuelCan", SceneSprite("ui_fuel_can"), UiRect::Centered({150, 150}, {-400, 120}));
    Text* description = CreateLabel(*window, "DescriptionText", "", UiRect::Centered({760, 200}, {80, 120}), Body);
    manager._continueDescrText = Bind(description);

    Button* video = CreateIconKitButton(*window, "ContinueVideoButton", ButtonStyle::Accent, "ui_icon_video", "",
                                        UiRect::Centered({560, 170}, {-230, -170}), 100, 44);
    // The call to action in the face, clear of the icon and the gloss; what it gives on a tag
    // over the button's top edge.
    Text* caption = LabelOf(video);
    // The 100 repeats the icon figure passed to CreateIconKitButton, giving an inset of 142; a
    // different icon size needs both changed.
    PlaceUnderGloss(caption, 24 + 100 + 18, 30, {28, 44});
    Text* subtitle = CreateButtonTag(video, 420, {20, 32});
    manager._continueVideoText = Bind(caption);
    manager._continueVideoSubText = Bind(subtitle);

    Button* end = CreateUnderGlossButton(*window, "ContinueEndButton", ButtonStyle::Secondary, "", UiRect::Centered({400, 170}, {300, -170}));
    manager._continueEndRaceText = Bind(LabelOf(end));
    manager._continuePanel = modal;
    OnClick(video, &manager, &GameplayManager::ShowAdForFuel);
    // Declining leads to the end panel rather than straight to the menu.
    OnClick(end, &manager, &GameplayManager::ShowEndlessEndGamePanel);
}

void BuildEndPanel(GameObject& parent, GameplayManager& manager) {
    EndlessEndPanelParts parts = GameplayEndPanelBuilder::BuildEndless(parent);
    manager._endlessEndGamePanel = parts.root;
    OnClick(parts.doubleCoinsButton, &manager, &GameplayManager::ShowAdForCoins);
    OnClick(parts.shareButton, &manager, &GameplayManager::ShareEndGame1Screenshot);
    // Bound although the story button starts hidden, so making it visible is enough to put it to
    // use.
    OnClick(parts.storyShareButton, &manager, &GameplayManager::ShareEndGame2Screenshot);
    OnClick(parts.exitButton, &manager, &GameplayManager::BackToMenu);
}

// The object is inactive while its component is added, so the keyboard controls wake with the
// manager and the scheme panel already set. Adding the component to an active object would wake it
// with both fields still empty.
void BuildInput(World& world, GameplayManager& manager, GameplayCommandsScheme* commands) {
    GameObject* input = world.CreateObject("GameplayInput");
    input->SetActive(false);
    auto* keys = input->AddComponent<GameplayKeyboardControls>();
    keys->_manager = &manager;
    keys->_commands = commands;
    input->SetActive(true);
}

} // namespace

void GameplayScreenBuilder::RegisterTemplates(TemplateRegistry& registry) { GameInfoPanelTemplates::Register(registry); }

// Without a manager there is nothing to wire, so this returns before creating even the canvas. The
// camera is optional and loses just its size scaler when absent.
void GameplayScreenBuilder::Build(World& world, GameplayWorld& race) {
    if (!race.manager) return;
    GameplayManager& manager = *race.manager;
    GameObject* canvas = ui::CreateCanvas(world, MainCanvas::NAME);
    // Back (Escape) closes the open panel through its own action; with none open it pauses.
    Ref<GameplayManager> conductor = &manager;
    canvas->AddComponent<PanelStack>()->SetRootBackAction([conductor] {
        if (conductor) conductor->PauseFromBackKey();
    });
    if (race.camera) race.camera->gameObject().AddComponent<CameraSizeScaler>();

    GameObject* safeArea = ui::CreateRect(*canvas, "SafeArea", UiRect::Fill());
    // Switched off before anything is added beneath it, so components in the tree do not wake
    // while their fields are still being assigned.
    safeArea->SetActive(false);
    safeArea->AddComponent<ScreenSafeAreaController>();

    // Drawn in child order: the controls lowest, the modal panels on top.
    GameplayCommandsScheme* commands = GameplayControlsBuilder::Build(*safeArea, race.player);
    // The result is used without a test, so the controls builder must return a real object. The
    // same scheme panel is passed to the keyboard input at the end.
    manager._commandsSchemePanel = &commands->gameObject();
    commands->SetCommandsScheme(manager);
    // Groups the gauge, counters and messages in a single child, so all of them draw above the
    // controls and below the start lights and modals.
    GameObject* hud = ui::CreateRect(*safeArea, "Hud", UiRect::Fill());
    BuildFuelGauge(*hud, manager);
    BuildCounters(*hud, manager);
    BuildMessages(*hud, manager);
    BuildStartLights(*safeArea, manager);
    BuildContinuePanel(*safeArea, manager);
    BuildEndPanel(*safeArea, manager);
    // Built last among the panels, so it draws over the continue and end panels.
    BuildPausePanel(*safeArea, manager);
    // Wakes the finished tree in one go. The manager stays asleep until
    // GameplaySceneBuilder::Activate.
    safeArea->SetActive(true);

    BuildInput(world, manager, commands);
}

} // namespace brivex
