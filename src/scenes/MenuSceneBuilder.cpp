/*
 * Assembles the whole home scene in code: camera, backdrop, the world sprites of the podium, and a
 * canvas with the home panel, its sections and the overlays. Build creates the controllers first
 * on an inactive object, and the helper functions then create widgets and store them straight in
 * those controllers' fields. The helpers depend on one another through these fields, so their
 * order in Build matters: the home's buttons come before the sections, and the sections before
 * whatever points at them. Activating the controller object is the last step, when the wiring is
 * complete. Templates and the scene itself are registered separately, ahead of building.
 */
#include "scenes/MenuSceneBuilder.h"

#include <string>

#include "core/MainCanvas.h"
#include "menu/HomeAcademyMenuController.h"
#include "menu/HomeFlashOfferStartup.h"
#include "menu/HomeFreeCoinsButton.h"
#include "menu/HomeMapsMenuController.h"
#include "menu/HomeModeSelectionMenuController.h"
#include "menu/HomeOptionsPanelController.h"
#include "menu/HomePilotsMenuController.h"
#include "menu/HomeShopMenuController.h"
#include "menu/HomeVehiclesMenuController.h"
#include "menu/MenuController.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "presentation/CameraSizeScaler.h"
#include "presentation/LocalizedText.h"
#include "presentation/PanelStack.h"
#include "presentation/PlayerPanel.h"
#include "presentation/ScreenSafeAreaController.h"
#include "presentation/UiWorldAnchor.h"
#include "scenes/MenuAcademySectionBuilder.h"
#include "scenes/MenuFreeCoinsButtonBuilder.h"
#include "scenes/CollectionTemplates.h"
#include "scenes/MenuRewardPanelBuilder.h"
#include "scenes/MenuLuckyWheelPanelBuilder.h"
#include "scenes/MenuMapsSectionBuilder.h"
#include "scenes/MenuModeSelectionSectionBuilder.h"
#include "scenes/MenuModelTemplates.h"
#include "scenes/MenuShopSectionBuilder.h"
#include "scenes/ShopOfferTemplates.h"
#include "scenes/ScreenFadeBuilder.h"
#include "scenes/SceneArt.h"
#include "scenes/TutorialTemplates.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;

constexpr float kCameraSize = 5.4f;
const Color kSky = Color::FromHex("#2b6fc2");

// A label the scene owns (not one of the controller's), relabelled with the language.
Text* Localized(GameObject& parent, const char* name, const char* key, const char* fallback, const UiRect& rect,
                const LabelStyle& style) {
    Text* text = CreateLabel(parent, name, "", rect, style);
    auto* localized = text->gameObject().AddComponent<LocalizedText>();
    localized->key = key;
    localized->fallback = fallback;
    // Shows the fallback straight away, so the label is not blank before the component first sets
    // it.
    text->SetText(fallback);
    return text;
}

Image* Icon(GameObject& parent, const char* sprite, const UiRect& rect) {
    Image* image = ui::CreateImage(parent, "Icon", SceneSprite(sprite), rect);
    image->preserveAspect = true;
    // The icon lies over its button; without this it could take the press meant for the button.
    image->raycastTarget = false;
    return image;
}

// A tick mark as child 1 of an option button (child 0 is its label).
// The mark of the choice in use sits inside the button's right end; the label keeps clear of it.
void AddTick(Button* button) {
    // Hidden until its option is the chosen one. It spans 16 to 80 units from the button's right
    // edge.
    Image* tick = ui::CreateImage(button->gameObject(), "Tick", SceneSprite("ui_tick"), UiRect::Anchored({1, 0.5f}, {-16, 4}, {64, 64}));
    tick->raycastTarget = false;
    tick->gameObject().SetActive(false);
    // The stretched rectangle is 128 narrower than the button and shifted 36 left, which leaves 28
    // on the left and 100 on the right, so the text ends 20 short of the tick.
    if (Text* label = LabelOf(button)) ui::Place(label->gameObject(), {{0, 0}, {1, 1}, {-36, 6}, {-128, -36}, {0.5f, 0.5f}});
}

// Adds a pair of mirrored states: closing ends at scale 0.6 and alpha 0, exactly where opening
// starts, so one can follow the other without a jump. Both last OPTIONS_ANIM_TIME, the time the
// options panel takes, so whatever uses them moves in step with it. No default state is set; the
// states are to be played by name.
void AddCloseOpenStates(Animator& animator, const std::string& close, const std::string& open) {
    AnimationClip shut{close, HomeOptionsPanelController::OPTIONS_ANIM_TIME, false, {}};
    shut.Track("", AnimProperty::Scale, {{0, 1}, {HomeOptionsPanelController::OPTIONS_ANIM_TIME, 0.6f, Ease::In}});
    shut.Track("", AnimProperty::Alpha, {{0, 1}, {HomeOptionsPanelController::OPTIONS_ANIM_TIME, 0, Ease::In}});
    animator.AddState(shut);
    AnimationClip show{open, HomeOptionsPanelController::OPTIONS_ANIM_TIME, false, {}};
    show.Track("", AnimProperty::Scale, {{0, 0.6f}, {HomeOptionsPanelController::OPTIONS_ANIM_TIME, 1, Ease::Out}});
    show.Track("", AnimProperty::Alpha, {{0, 0}, {HomeOptionsPanelController::OPTIONS_ANIM_TIME, 1, Ease::Out}});
    animator.AddState(show);
}

void BuildCamera(World& world) {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    // Set back from the sprites, which stand at z 0.
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = kSky;
}

// The top-left strip (the kit's player panel: level, experience, coins) and the plate with the
// pilot's name over the pilot's head.
void BuildPlayerPanel(GameObject& home, MenuController& menu, HomeOptionsPanelController& options) {
    PlayerPanel* panel = CreatePlayerPanel(home, "PlayerInfoPanel", UiRect::Anchored({0, 1}, {20, -20}, {900, 130}));
    // The shared player panel brings its own labels; they are renamed for the home and handed to
    // the menu controller instead of making a second set. A label the panel lacks is skipped and
    // its field stays unset.
    if (Text* coins = panel->_coinsText.Get()) {
        coins->gameObject().SetName("PlayerCoinsText");
        menu._playerCoinsText = coins;
    }
    if (Text* level = panel->_levelText.Get()) {
        level->gameObject().SetName("PlayerLevelText");
        menu._playerLevelText = level;
    }
    menu._playerExpImage = panel->_experienceBar.Get();

    Image* namePanel = CreatePlate(home, "PilotNamePanel", "ui_panel_dark", UiRect::Anchored({0.5f, 0}, {-10, 750}, {460, 96}));
    AddCloseOpenStates(*namePanel->gameObject().AddComponent<Animator>(), "PilotNamePanelCloseAnim", "PilotNamePanelOpenAnim");
    // The options controller holds this animator so that the name plate can leave and return
    // together with the options button, which gets the same kind of states in BuildHomeButtons.
    options._pilotNamePanelAnim = namePanel->gameObject().GetComponent<Animator>();
    menu._playerNameText = CreateLabel(namePanel->gameObject(), "PlayerNameText", "", UiRect::Fill(14), Bright.Fit({30, 54}));
}

// A large section button: an icon, its title and a line under it.
Button* SectionButton(GameObject& parent, const char* name, ButtonStyle style, const char* icon, const UiRect& rect,
                      Ref<Text>& title, Ref<Text>& line) {
    // Created with an empty caption; the kit's own label then becomes the title. The title and
    // line parameters are references to the controller's fields, so the caller gets both labels
    // wired by this one call.
    Button* button = CreateIconKitButton(parent, name, style, icon, "", rect, 120, 64);
    Text* label = LabelOf(button);
    // The title takes the upper 58% of the button. Being 200 narrower and shifted 60 right, it
    // starts 160 from the left, past the icon, and ends 40 from the right.
    ui::Place(label->gameObject(), {{0, 0.42f}, {1, 1}, {60, -6}, {-200, -20}, {0.5f, 0.5f}});
    label->alignment = TextAnchor::MiddleLeft;
    title = label;
    // Same 160 on the left as the title, so the two lines start flush.
    line = CreateLabel(button->gameObject(), "Subtitle", "", {{0, 0}, {1, 0.45f}, {60, 16}, {-200, -10}, {0.5f, 0.5f}},
                       Caption.At(TextAnchor::UpperLeft));
    return button;
}

Button* SmallButton(GameObject& parent, const char* name, ButtonStyle style, const char* icon, const UiRect& rect, Ref<Text>& label) {
    Button* button = CreateIconKitButton(parent, name, style, icon, "", rect, 90, 44);
    label = LabelOf(button);
    return button;
}

void BuildHomeButtons(GameObject& home, MenuController& menu, HomeOptionsPanelController& options) {
    // The three section buttons stack up from the lower right corner with 20 between them: play
    // covers 40 to 290, pilots 310 to 500, vehicles 520 to 710. Changing one height means moving
    // those above it.
    menu._playButton = SectionButton(home, "PlayButton", ButtonStyle::Primary, "menu_home_icon_play",
                                     UiRect::Anchored({1, 0}, {-40, 40}, {640, 250}), menu._trad_playButton1Text,
                                     menu._trad_playButton2Text);
    menu._pilotsButton = SectionButton(home, "PilotsButton", ButtonStyle::Secondary, "menu_home_icon_pilots",
                                       UiRect::Anchored({1, 0}, {-40, 310}, {640, 190}), menu._trad_pilotsButton1Text,
                                       menu._trad_pilotsButton2Text);
    menu._vehiclesButton = SectionButton(home, "VehiclesButton", ButtonStyle::Secondary, "menu_home_icon_vehicles",
                                         UiRect::Anchored({1, 0}, {-40, 520}, {640, 190}), menu._trad_vehiclesButton1Text,
                                         menu._trad_vehiclesButton2Text);
    // Its right edge is 190 from the screen's side: the options button covers 40 to 170, which
    // leaves a gap of 20.
    menu._shopButton = SmallButton(home, "ShopButton", ButtonStyle::Accent, "ui_icon_shop",
                                   UiRect::Anchored({1, 1}, {-190, -30}, {320, 110}), menu._trad_shopButtonText);
    menu._changeHelmetButton = SmallButton(home, "ChangeHelmetButton", ButtonStyle::Secondary, "menu_home_icon_helmet",
                                           UiRect::Anchored({0.5f, 0}, {-430, 640}, {290, 110}), menu._trad_helmetsButtonText);
    Button* optionsButton = CreateIconButton(home, "OptionsButton", "ui_button_round", UiRect::Anchored({1, 1}, {-40, -24}, {130, 130}));
    Icon(optionsButton->gameObject(), "ui_icon_settings", UiRect::Fill(22));
    AddCloseOpenStates(*optionsButton->gameObject().AddComponent<Animator>(), "OptionsButtonCloseAnim", "OptionsButtonOpenAnim");
    options._optionsButton = optionsButton;
    menu._freeCoinsButton = MenuFreeCoinsButtonBuilder::Build(home, UiRect::Anchored({1, 1}, {-40, -146}, {410, 156}), menu);
}

// The podium where the pilot and the vehicle stand (world sprites on "PlayerPanel", which follows
// the point "PlayerStage" of the home panel), and the helmet on its stand above the vehicle.
void BuildModelsArea(World& world, GameObject& home, MenuController& menu) {
    // Used as a point and not as a picture: the 2x2 rectangle marks where the world sprites must
    // stand, so the podium keeps its place beside the canvas layout when the screen's shape
    // changes.
    GameObject* stage = ui::CreateRect(home, "PlayerStage", UiRect::Anchored({0.5f, 0}, {-140, 410}, {2, 2}));
    GameObject* models = world.CreateObject("PlayerPanel");
    models->AddComponent<UiWorldAnchor>()->_target = stage->GetComponent<RectTransform>();
    menu._playerPanel = models;
    GameObject* podium = world.CreateObject("Podium", &models->transform());
    // Relative to the "PlayerPanel" object, so the podium moves with it.
    podium->transform().SetLocalPosition({-221, -305, 0});
    podium->transform().SetLocalScale(90.0f);
    auto* podiumSprite = podium->AddComponent<SpriteRenderer>();
    podiumSprite->sprite = SceneSprite("menu_home_podium");
    // In front of the backdrop, which is at -100.
    podiumSprite->sortingOrder = 5;

    Image* stand = ui::CreateImage(home, "HelmetStand", SceneSprite("menu_home_helmet_stand"),
                                   UiRect::Anchored({0.5f, 0}, {-700, 600}, {240, 120}));
    stand->raycastTarget = false;
    // Starts with no sprite and hidden, until a helmet is set through _homePlayerHelmet. It is
    // made after the stand, so it lies in front, and its bottom is at 676 where the stand's top is
    // at 600 + 120 = 720, so the two overlap by 44 and the helmet looks set down on it.
    Image* helmet = ui::CreateImage(home, "HomePlayerHelmet", nullptr, UiRect::Anchored({0.5f, 0}, {-700, 676}, {210, 223}));
    helmet->preserveAspect = true;
    helmet->raycastTarget = false;
    helmet->gameObject().SetActive(false);
    menu._homePlayerHelmet = helmet;
}

void BuildBackdrop(World& world) {
    GameObject* backdrop = world.CreateObject("HomeBackdrop");
    auto* sprite = backdrop->AddComponent<SpriteRenderer>();
    sprite->sprite = SceneSprite("menu_home_backdrop");
    sprite->sortingOrder = -100;
}

Slider* VolumeSlider(GameObject& parent, const char* name, float y) {
    Slider* slider = ui::CreateSlider(parent, name, UiRect::Anchored({0, 1}, {420, y}, {560, 60}), SceneSprite("ui_panel_inset"),
                                      SceneSprite("ui_fuel_gauge_fill"), SceneSprite("ui_button_round"));
    // Sliced drawing stretches the middle of the inset art and keeps its corners, which a plain
    // stretch to 560x60 would distort.
    if (auto* track = slider->gameObject().GetComponent<Image>()) track->type = Image::Type::Sliced;
    return slider;
}

Button* OptionChoice(GameObject& parent, const char* name, const char* label, const UiRect& rect) {
    Button* button = CreateKitButton(parent, name, ButtonStyle::Secondary, label, rect, 40);
    AddTick(button);
    return button;
}

// The chosen vibration is the button that cannot be pressed: it shows green, the other blue, and
// it carries the tick ("Tick"), as the chosen language does.
Button* VibrationChoice(GameObject& parent, const char* name, const char* icon, float x) {
    Button* button = CreateKitButton(parent, name, ButtonStyle::Secondary, "", UiRect::Anchored({0, 1}, {x, -340}, {260, 100}));
    button->disabledSprite = SceneSprite("ui_button_primary");
    // The icon goes in before the tick, so in these buttons the tick does not come right after the
    // label as in the other choices; look it up by its name.
    Icon(button->gameObject(), icon, UiRect::Fill(14));
    AddTick(button);
    return button;
}

void BuildOptionsPanel(GameObject& parent, HomeOptionsPanelController& options) {
    GameObject* modal = CreateModal(parent, "OptionsPanel");
    Text* title = nullptr;
    GameObject* window = CreateWindow(*modal, "Window", {1200, 820}, {0, -50}, &title);
    options._trad_optionsOptionsText = title;
    auto* animator = modal->AddComponent<Animator>();
    // Opening and closing use the same 0.6 scale and the same duration as the states of the name
    // plate and the options button, so the three can change places in one movement.
    AddModalOpenState(*animator, "OptionsPanelOpenAnim", "Background", {"Window"}, 0.6f, HomeOptionsPanelController::OPTIONS_ANIM_TIME);
    AddModalCloseState(*animator, "OptionsPanelCloseAnim", "Background", {"Window"}, 0.6f, HomeOptionsPanelController::OPTIONS_ANIM_TIME);
    options._optionsPanelAnim = animator;
    // Anchored to the window's top right corner and pushed 40 beyond it on both axes, so the
    // button straddles the corner. The other two overlays place theirs the same way.
    options._closeOptionsButton = CreateIconButton(*window, "CloseOptionsButton", "ui_button_close", UiRect::Anchored({1, 1}, {40, 40}, {130, 130}));

    // Makes the name at the left of a row. Each row's label and control have different tops but
    // one centre line: the music label at -130 is 80 high and its slider at -140 is 60 high, so
    // both are centred on -170. Keep that when moving a row.
    const auto rowLabel = [&](const char* name, float y) {
        return CreateLabel(*window, name, "", UiRect::Anchored({0, 1}, {60, y}, {340, 80}), Body.Fit({23, 46}).Left());
    };
    options._trad_optionsMusicText = rowLabel("MusicLabel", -130);
    options._musicSlider = VolumeSlider(*window, "MusicSlider", -140);
    options._trad_optionsEffectsText = rowLabel("SfxLabel", -240);
    options._sfxSlider = VolumeSlider(*window, "SfxSlider", -250);
    options._trad_optionsVibrationText = rowLabel("VibrationLabel", -350);
    // The pair starts at x 420, in line with the sliders: 420 to 680 and 700 to 960.
    Button* on = VibrationChoice(*window, "VibrationOnButton", "ui_icon_vibration", 420);
    Button* off = VibrationChoice(*window, "VibrationOffButton", "ui_icon_vibration_off", 700);
    options._vibrationButtonOn = on;
    options._vibrationButtonOff = off;
    options._trad_optionsLanguageText = rowLabel("LanguageLabel", -470);
    // The language names are fixed, each written in its own language, so a player can find theirs
    // whatever language is in use.
    options._setItalianButton = OptionChoice(*window, "ItalianButton", "italiano", UiRect::Anchored({0, 1}, {420, -460}, {300, 100}));
    options._setEnglishButton = OptionChoice(*window, "EnglishButton", "english", UiRect::Anchored({0, 1}, {740, -460}, {300, 100}));
    // The two wide buttons cover 60 to 580 and 620 to 1140, which leaves equal margins of 60 in
    // the 1200 window.
    Button* commands = CreateKitButton(*window, "ShowCommandsButton", ButtonStyle::Accent, "", UiRect::Anchored({0, 1}, {60, -600}, {520, 150}), 42);
    options._showSelectCommandsPanelButton = commands;
    options._trad_commandSchemeText = LabelOf(commands);
    Button* credits = CreateKitButton(*window, "CreditsButton", ButtonStyle::Secondary, "", UiRect::Anchored({0, 1}, {620, -600}, {520, 150}), 46);
    options._creditsButton = credits;
    options._trad_optionsCreditsText = LabelOf(credits);
}

// A small screen on the left of a scheme's button with its buttons where the race puts them,
// along the bottom from either edge (scheme 5: a pedal in each corner, swipes in the middle).
void AddSchemePicture(Button& button, int scheme) {
    // Positions are measured from the centre of the small screen, with y pointing up.
    struct Spot {
        const char* sprite;
        float x, y;
    };
    // The 38 unit icons fit the 200x96 plate: at 70 the outer edge reaches 89 of 100, and at -20
    // the lower edge reaches -39 of -48. Neighbours 40 apart keep a gap of 2.
    constexpr float kEdge = 70, kNext = 30, kBottom = -20;
    // One row for each scheme, in the order of the scheme numbers.
    const std::vector<std::vector<Spot>> schemes = {
        {{"ui_arrow_up", -kEdge, kBottom}, {"ui_arrow_down", -kNext, kBottom}, {"ui_brake_pedal", kNext, kBottom}, {"ui_brake_pedal", kEdge, kBottom}},
        {{"ui_brake_pedal", -kEdge, kBottom}, {"ui_brake_pedal", -kNext, kBottom}, {"ui_arrow_down", kNext, kBottom}, {"ui_arrow_up", kEdge, kBottom}},
        {{"ui_arrow_up", -kEdge, kBottom}, {"ui_brake_pedal", -kNext, kBottom}, {"ui_brake_pedal", kNext, kBottom}, {"ui_arrow_down", kEdge, kBottom}},
        {{"ui_arrow_down", -kEdge, kBottom}, {"ui_brake_pedal", -kNext, kBottom}, {"ui_brake_pedal", kNext, kBottom}, {"ui_arrow_up", kEdge, kBottom}},
        {{"ui_brake_pedal", -kEdge, kBottom}, {"ui_arrow_up", 0, 18}, {"ui_arrow_down", 0, -20}, {"ui_brake_pedal", kEdge, kBottom}},
    };
    Image* screen = CreatePlate(button.gameObject(), "SchemePicture", "ui_panel_dark", UiRect::Anchored({0, 0.5f}, {40, 4}, {200, 96}));
    // scheme counts from 1 and must stay within the table's five rows; a larger SCHEMES needs a
    // new row here first, as the index is not checked.
    for (const Spot& spot : schemes[static_cast<size_t>(scheme - 1)]) {
        // The sprite's name doubles as the object's name, so the two pedals of a picture share one
        // name and cannot be told apart by it.
        CreateFittedPicture(screen->gameObject(), spot.sprite, spot.sprite, UiRect::Centered({38, 38}, {spot.x, spot.y}));
    }
    // The label moves right of the picture.
    if (Text* label = LabelOf(&button)) ui::Place(label->gameObject(), {{0, 0}, {1, 1}, {120, 6}, {-296, -36}, {0.5f, 0.5f}});
}

void BuildCommandsPanel(GameObject& parent, HomeOptionsPanelController& options) {
    GameObject* modal = CreateModal(parent, "SelectCommandsPanel");
    Text* title = nullptr;
    GameObject* window = CreateWindow(*modal, "Window", {1300, 900}, {0, -40}, &title);
    // This panel and the credits get an opening state and no closing one, unlike the options
    // panel.
    AddModalOpenState(*modal->AddComponent<Animator>(), "CommandsPanelOpenAnim", "Background", {"Window"});
    options._trad_commandSchemeTitleText = title;
    options._selectCommandsPanel = modal;
    options._selectCommandsPanelBackButton = CreateIconButton(*window, "CloseCommandsButton", "ui_button_close",
                                                           UiRect::Anchored({1, 1}, {40, 40}, {130, 130}));
    for (int i = 0; i < HomeOptionsPanelController::SCHEMES; ++i) {
        const std::string name = "ControlsScheme" + std::to_string(i + 1) + "Button";
        // Rows are 120 high and 140 apart, so 20 remains between them: the first starts 130 below
        // the window's top, the fifth 690 below and ends at 810 of 900.
        Button* button = CreateKitButton(*window, name, ButtonStyle::Secondary, "", UiRect::Anchored({0.5f, 1}, {0, -130 - 140.0f * i}, {900, 120}), 44);
        // The tick goes in before the picture for two reasons: it stays the child right after the
        // label, and the picture's placing of the label is the one that lasts.
        AddTick(button);
        AddSchemePicture(*button, i + 1);
        // The arrays count from 0 while object names and pictures count from 1, so entry 0 belongs
        // to "ControlsScheme1Button".
        options._selectControlsSchemeButtons[static_cast<size_t>(i)] = button;
        options._trad_schemeTexts[static_cast<size_t>(i)] = LabelOf(button);
    }
}

void BuildCreditsPanel(GameObject& parent, HomeOptionsPanelController& options) {
    GameObject* modal = CreateModal(parent, "CreditsPanel");
    Text* title = nullptr;
    GameObject* window = CreateWindow(*modal, "Window", {1200, 860}, {0, -40}, &title);
    AddModalOpenState(*modal->AddComponent<Animator>(), "CreditsPanelOpenAnim", "Background", {"Window"});
    // The options controller gets no field for this title, unlike those of the other two panels,
    // so the title carries its own translation key.
    auto* localizedTitle = title->gameObject().AddComponent<LocalizedText>();
    localizedTitle->key = "home.options.credits";
    localizedTitle->fallback = "credits";
    Image* logo = ui::CreateImage(*window, "CreditsLogo", SceneSprite("ui_logo_brivex"), UiRect::Anchored({0.5f, 1}, {0, -110}, {440, 220}));
    logo->preserveAspect = true;
    logo->raycastTarget = false;
    // The text area begins 330 below the window's top, just where the logo ends (110 + 220), and
    // stops 70 above the bottom.
    Localized(*window, "CreditsText", "home.credits.text", "Brivex Drivers", {{0, 0}, {1, 1}, {0, -130}, {-140, -400}, {0.5f, 0.5f}},
              Body.Fit({20, 40}));
    // The team's badge in the window's top corner, clear of the text under the logo.
    Image* team = ui::CreateImage(*window, "CreditsTeamLogo", SceneSprite("ui_logo_karvetto"), UiRect::Anchored({0, 1}, {50, -50}, {160, 160}));
    team->preserveAspect = true;
    team->raycastTarget = false;
    options._creditsPanel = modal;
    options._closeCreditButton = CreateIconButton(*window, "CloseCreditsButton", "ui_button_close", UiRect::Anchored({1, 1}, {40, 40}, {130, 130}));
}

void BuildSections(GameObject& parent, MenuController& menu) {
    // The sections are created first and linked afterwards, because the mode selection needs the
    // panels of two others. This order is also their drawing order under the safe area.
    GameObject* mode = MenuModeSelectionSectionBuilder::Build(parent, menu);
    GameObject* academy = MenuAcademySectionBuilder::Build(parent, menu);
    GameObject* maps = MenuMapsSectionBuilder::Build(parent, menu);
    GameObject* pilots = CollectionTemplates::BuildPilotsSection(parent, menu);
    GameObject* vehicles = CollectionTemplates::BuildVehiclesSection(parent, menu);
    GameObject* shop = MenuShopSectionBuilder::Build(parent, menu);
    auto* modeSelection = mode->GetComponent<HomeModeSelectionMenuController>();
    modeSelection->_academyPanel = academy;
    // The endless mode opens the maps section, the one with the track cards.
    modeSelection->_endlessPanel = maps;
    menu._modeSelectionPanel = modeSelection;
    menu._academySectionPanel = academy->GetComponent<HomeAcademyMenuController>();
    menu._mapsSectionPanel = maps->GetComponent<HomeMapsMenuController>();
    menu._pilotsSectionPanel = pilots->GetComponent<HomePilotsMenuController>();
    menu._vehiclesSectionPanel = vehicles->GetComponent<HomeVehiclesMenuController>();
    menu._shopSectionPanel = shop->GetComponent<HomeShopMenuController>();
    // Needs both the shop button, made earlier by BuildHomeButtons, and the shop section assigned
    // just above. Without a shop button the badge is left out.
    if (Button* shopButton = menu._shopButton.Get()) MenuShopSectionBuilder::BuildBadge(*shopButton, *menu._shopSectionPanel.Get());
}

} // namespace

// Call this before the scene is built: Build looks up the helmet panel's template while it runs,
// and other panels are created from their templates later on.
void MenuSceneBuilder::RegisterTemplates(TemplateRegistry& registry) {
    MenuModelTemplates::Register(registry);
    MenuRewardPanelBuilder::Register(registry);
    CollectionTemplates::Register(registry);
    ShopOfferTemplates::Register(registry);
    TutorialTemplates::Register(registry);
}

void MenuSceneBuilder::Register(World& world) {
    // The scene's builder returns nothing to the world, so the controller that Build returns is
    // dropped here; a direct caller of Build can use it.
    world.RegisterScene(SCENE_NAME, [](World& w) { Build(w); });
}

// The returned controller sits on an object created in the world, so the caller borrows it and
// must not delete it.
MenuController* MenuSceneBuilder::Build(World& world) {
    BuildCamera(world);
    BuildBackdrop(world);
    GameObject* controllerObject = world.CreateObject("MenuController");
    // Kept inactive so that the controllers do not wake while their fields are still empty.
    controllerObject->SetActive(false);
    MenuController& menu = *controllerObject->AddComponent<MenuController>();
    auto& options = *controllerObject->AddComponent<HomeOptionsPanelController>();
    // The controllers refer to each other, so all of them have to exist on the object before the
    // widgets are built.
    options._menuController = menu;
    menu._optionsPanel = options;
    auto& flashOffer = *controllerObject->AddComponent<HomeFlashOfferStartup>();
    menu._flashOfferStartup = flashOffer;
    // With no current loader the helmet panel's template stays unset and the rest of the scene is
    // still built.
    if (const AssetLoader* loader = AssetLoader::Current()) {
        menu._changeHelmetPanelPrefab = loader->templates().Find(CollectionTemplates::HELMET_PANEL);
    }

    GameObject* canvas = ui::CreateCanvas(world, MainCanvas::NAME, 0, 1);
    // Escape closes what is on top; on the bare home it does nothing (no root action).
    canvas->AddComponent<PanelStack>();
    // The home, its sections and the overlays all hang under this object, so adjusting its
    // rectangle to the screen's usable area moves them together.
    GameObject* safeArea = ui::CreateRect(*canvas, "SafeArea", UiRect::Fill());
    safeArea->AddComponent<ScreenSafeAreaController>();
    // Drawn in child order: the home panel, then the sections over it, then the overlays.
    GameObject* home = ui::CreateRect(*safeArea, "HomePanel", UiRect::Fill());
    menu._homePanel = home;
    // The first part of the home to be built, so the helmet and its stand lie behind the panels
    // and buttons that follow.
    BuildModelsArea(world, *home, menu);
    BuildPlayerPanel(*home, menu, options);
    BuildHomeButtons(*home, menu, options);
    BuildSections(*safeArea, menu);
    // Possible from here on, since BuildSections has just set the shop section.
    flashOffer._shopSectionPanel = menu._shopSectionPanel;
    menu._luckyWheelPanel = MenuLuckyWheelPanelBuilder::Build(*safeArea, menu);
    // The command and credits panels come after the options panel, whose buttons lead to them, so
    // they are drawn over it.
    BuildOptionsPanel(*safeArea, options);
    BuildCommandsPanel(*safeArea, options);
    BuildCreditsPanel(*safeArea, options);
    BuildScreenFade(world, false);
    // The camera and the canvas follow the screen's shape as the race's do (once the canvas exists).
    if (Camera* camera = Camera::main()) camera->gameObject().AddComponent<CameraSizeScaler>();

    // Wakes the three controllers together; anything they need on waking must be wired above this
    // line.
    controllerObject->SetActive(true);
    return &menu;
}

} // namespace brivex
