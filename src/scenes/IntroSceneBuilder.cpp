/*
 * Builds the intro scene in one pass: a camera, a canvas with its background, and a safe area
 * holding the logo, the registration panels and the touch prompt. The helpers create the objects,
 * give them animation clips and store pointers to them in the fields of IntroController and
 * IntroRegistrationController. The logo, the registration root and the parts of the prompt are all
 * left inactive, so the background stands alone until one of them is switched on. Clip tracks find
 * their targets by object name and some children are known by their index, so names and creation
 * order matter as much as positions.
 */
#include "scenes/IntroSceneBuilder.h"

#include <string>

#include "core/GameSaveManager.h"
#include "core/MainCanvas.h"
#include "core/SaveKeys.h"
#include "intro/IntroController.h"
#include "intro/IntroRegistrationController.h"
#include "platform/anim/Animator.h"
#include "platform/assets/SceneArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "presentation/PanelStack.h"
#include "presentation/ScreenSafeAreaController.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;

constexpr float kWindowY = -30; // windows sit a little low, so their header clears the top edge

// Returns a clip that has no tracks yet; the caller adds them and then moves the clip into an
// Animator.
AnimationClip Clip(const std::string& name, float length, bool loop = false) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

// Gives the object an Animator whose default state is this one clip. The clip's own loop flag
// decides whether it repeats, so callers build it with loop set to true.
void AddLoop(GameObject& object, AnimationClip clip) {
    auto* animator = object.AddComponent<Animator>();
    // The name has to be copied before the move on the next line, which leaves the clip's string
    // in an unspecified state.
    animator->defaultState = clip.name;
    animator->AddState(std::move(clip));
}

// ---- logo

void AddSparkle(GameObject& logo, const std::string& name, Vector2 at, float size, float delay, float period) {
    // The delay is part of the looping clip, so it comes round again in each period, and delay +
    // 0.55 must stay within the period. For Sparkle1 (delay 1.0, period 2.2) the star is hidden
    // until 1.0, largest at 1.25, gone at 1.55 and hidden again up to 2.2.
    Image* sparkle = kit::CreatePicture(logo, name, "intro_sparkle", UiRect::Centered({size, size}, at));
    sparkle->transform().SetLocalScale(0);
    AnimationClip twinkle = Clip("SparkleAnim", period, true);
    twinkle.Track("", AnimProperty::Scale, {{0, 0}, {delay, 0}, {delay + 0.25f, 1.15f, Ease::Out}, {delay + 0.55f, 0, Ease::In}});
    // The quarter turn ends just as the scale reaches 0, so the jump back to 0 degrees at the next
    // loop is not seen.
    twinkle.Track("", AnimProperty::Rotation, {{0, 0}, {delay, 0}, {delay + 0.55f, 90, Ease::InOut}});
    AddLoop(sparkle->gameObject(), std::move(twinkle));
}

GameObject* BuildLogo(GameObject& parent) {
    GameObject* logo = ui::CreateRect(parent, "KarvettoLogo", UiRect::Centered({800, 760}, {0, 50}));
    Image* rays = kit::CreatePicture(*logo, "Rays", "intro_logo_rays", UiRect::Centered({760, 760}, {0, 30}));
    AnimationClip turn = Clip("LogoRaysAnim", 24, true);
    // A whole turn ends at the angle it began with, so the loop has no visible seam; 360 degrees
    // over a length of 24 is 15 degrees per unit of time.
    turn.Track("", AnimProperty::Rotation, {{0, 0}, {24, -360}});
    AddLoop(rays->gameObject(), std::move(turn));
    // The rest positions given here are also the last keys of the show clip below: x -200 and 200
    // for the wings, y -250 for the team name. Change both together, or the parts will settle
    // somewhere other than where they are laid out.
    kit::CreatePicture(*logo, "WingLeft", "intro_logo_wing_left", UiRect::Centered({240, 220}, {-200, 60}));
    kit::CreatePicture(*logo, "WingRight", "intro_logo_wing_right", UiRect::Centered({240, 220}, {200, 60}));
    kit::CreatePicture(*logo, "Shield", "intro_logo_shield", UiRect::Centered({300, 360}, {0, 40}));
    kit::CreatePicture(*logo, "K", "intro_logo_k", UiRect::Centered({200, 200}, {0, 20}));
    CreateLabel(*logo, "TeamName", "KARVETTO RACING TEAM", UiRect::Centered({1000, 90}, {0, -250}), Title.Fit({40, 64}).Tinted(kGold));
    AddSparkle(*logo, "Sparkle1", {-170, 210}, 80, 1.0f, 2.2f);
    AddSparkle(*logo, "Sparkle2", {190, 150}, 64, 1.4f, 2.6f);
    AddSparkle(*logo, "Sparkle3", {120, -130}, 56, 1.8f, 3.0f);

    // The shield lands, the K drops onto it, the wings spread and the name comes up.
    AnimationClip show = Clip("KarvettoLogoAnim", 1.5f);
    // The first argument of a track is the name of a child of the logo, while the looping clips
    // use an empty path for their own object. Renaming a picture above means renaming its tracks
    // here.
    show.Track("Shield", AnimProperty::Scale, {{0, 0}, {0.3f, 1.15f, Ease::Out}, {0.45f, 1, Ease::InOut}});
    // The K stays at scale 0 until 0.3, the moment the shield is at its largest, then overshoots
    // to 1.3 and settles at 0.62 while its tilt of -25 degrees unwinds.
    show.Track("K", AnimProperty::Scale, {{0, 0}, {0.3f, 0}, {0.5f, 1.3f, Ease::Out}, {0.62f, 1, Ease::InOut}});
    show.Track("K", AnimProperty::Rotation, {{0, -25}, {0.3f, -25}, {0.6f, 0, Ease::Out}});
    // The wings wait until 0.45, when the shield has settled, then slide out from 40 units off the
    // centre to 200. Their fade ends at 0.6, well before the slide does at 0.85.
    show.Track("WingLeft", AnimProperty::PositionX, {{0, -40}, {0.45f, -40}, {0.85f, -200, Ease::Out}});
    show.Track("WingRight", AnimProperty::PositionX, {{0, 40}, {0.45f, 40}, {0.85f, 200, Ease::Out}});
    show.Track("WingLeft", AnimProperty::Alpha, {{0, 0}, {0.45f, 0}, {0.6f, 1}});
    show.Track("WingRight", AnimProperty::Alpha, {{0, 0}, {0.45f, 0}, {0.6f, 1}});
    // Only the alpha of the rays is driven from here; their rotation belongs to the Animator on
    // the rays themselves, so the two clips never write the same property.
    show.Track("Rays", AnimProperty::Alpha, {{0, 0}, {0.6f, 0}, {1.2f, 1, Ease::InOut}});
    show.Track("TeamName", AnimProperty::Alpha, {{0, 0}, {0.9f, 0}, {1.3f, 1}});
    // The name rises 40 units as it fades in and rests from 1.3, which leaves 0.2 of stillness
    // before the clip ends.
    show.Track("TeamName", AnimProperty::PositionY, {{0, -290}, {0.9f, -290}, {1.3f, -250, Ease::Out}});
    auto* animator = logo->AddComponent<Animator>();
    animator->defaultState = show.name;
    animator->AddState(std::move(show));
    logo->SetActive(false);
    return logo;
}

// ---- touch to start

void BuildTouchStart(GameObject& parent, IntroController& intro) {
    // The prompt is made of three separate objects, the band, the text and the panel with the
    // hand, each hidden and each given to the intro controller in its own field, so all three have
    // to be switched on for the whole prompt to show.
    Image* band = CreatePlate(parent, "TouchStartBG", "ui_panel_dark", UiRect::Anchored({0.5f, 0}, {0, 60}, {900, 140}));
    band->color = Color(1, 1, 1, 0.92f);
    band->gameObject().SetActive(false);
    intro._touchStartBG = &band->gameObject();

    Text* text = CreateLabel(parent, "TouchStartText", "", UiRect::Anchored({0.5f, 0}, {0, 60}, {760, 140}), Bright.Fit({36, 60}));
    AnimationClip pulse = Clip("TouchStartPulseAnim", 1.2f, true);
    // The pulse begins and ends at scale 1, so it loops without a jump. Its length equals that of
    // the hand's clip below; started together, the text is at its largest at 0.6, just as the hand
    // comes down.
    pulse.Track("", AnimProperty::Scale, {{0, 1}, {0.6f, 1.08f, Ease::InOut}, {1.2f, 1, Ease::InOut}});
    AddLoop(text->gameObject(), std::move(pulse));
    text->gameObject().SetActive(false);
    intro._touchStartText = &text->gameObject();
    intro._trad_touchStartText = text;

    GameObject* panel = ui::CreateRect(parent, "TouchStartPanel", UiRect::Fill());
    Image* hand = kit::CreatePicture(*panel, "Hand", "ui_hand_touch", UiRect::Anchored({0.5f, 0}, {520, 20}, {176, 208}));
    AnimationClip tap = Clip("TouchStartHandAnim", 1.2f, true);
    tap.Track("", AnimProperty::PositionY, {{0, 0}, {0.35f, 24, Ease::Out}, {0.6f, 0, Ease::In}, {1.2f, 0}}, true);
    // The hand shrinks to 0.94 at 0.6, the same moment it reaches its lowest point, which makes
    // the movement read as a press.
    tap.Track("", AnimProperty::Scale, {{0, 1}, {0.6f, 0.94f}, {0.7f, 1}});
    AddLoop(hand->gameObject(), std::move(tap));
    // Child 1: a tap anywhere on the screen starts.
    Button* start = ui::CreateButton(*panel, "TouchStartButton", nullptr, "", UiRect::Fill(-400));
    // The graphic is invisible but still gives the button an area to be touched. The negative
    // margin carries that area 400 units past the panel on each side, beyond the safe area's
    // edges, and with nothing to see there is no pressed look to play.
    start->targetGraphic->color = Color::Clear();
    start->transition = Button::Transition::None;
    panel->SetActive(false);
    intro._touchStartPanel = panel;
}

// ---- registration

GameObject* BuildPanel(GameObject& parent, const std::string& name, Vector2 size, Ref<Text>& title) {
    // CreateWindow hands the title back through a raw pointer, so it goes through a local before
    // it is stored in the controller's Ref, which is what the title parameter refers to.
    Text* titleText = nullptr;
    GameObject* panel = CreateWindow(parent, name, size, {0, kWindowY}, &titleText);
    title = titleText;
    auto* animator = panel->AddComponent<Animator>();
    AddPopState(*animator, "IntroEnterAnim", "", 0.6f, 0.25f);
    // The name and length of the exit state come from the registration controller's own constants,
    // so the clip and the code that uses them cannot drift apart. The length must stay above 0.05,
    // the time of the small swell before the panel shrinks to nothing.
    AnimationClip exit = Clip(IntroRegistrationController::EXIT_ANIM, IntroRegistrationController::PANEL_EXIT_SECONDS);
    exit.Track("", AnimProperty::Scale, {{0, 1}, {0.05f, 1.05f, Ease::Out}, {exit.length, 0, Ease::In}});
    animator->AddState(std::move(exit));
    animator->defaultState = "IntroEnterAnim";
    panel->SetActive(false);
    return panel;
}

// A name on a card's dark plate: one line, shrunk to fit.
Text* PlateName(GameObject& card, FitRange fit, const UiRect& rect) {
    return CreateLabel(card, "Name", "", rect, Bright.Fit(fit).OneLine());
}

// No wording is set here: the caption is a single blank, and the label goes out through the
// reference so that the controller holds it.
Button* ContinueButton(GameObject& panel, const std::string& name, float y, Ref<Text>& label) {
    Button* button = CreateKitButton(panel, name, ButtonStyle::Primary, " ", UiRect::Centered({460, 128}, {0, y}), 54);
    label = LabelOf(button);
    return button;
}

// The x passed in is the centre of a card 440 wide, so the two cards at -250 and 250 leave a gap
// of 60 between them.
Button* LanguageButton(GameObject& panel, const std::string& name, const std::string& label, const std::string& flag, float x) {
    Button* button = ui::CreateButton(panel, name, SceneSprite("intro_language_card"), label, UiRect::Centered({440, 300}, {x, 40}), 56);
    button->targetGraphic->type = Image::Type::Sliced;
    if (Text* text = LabelOf(button)) {
        text->color = kInk;
        text->bold = true;
        // The label moves to a strip along the bottom of the card, leaving the upper part to the
        // flag.
        ui::Place(text->gameObject(), UiRect::Anchored({0.5f, 0}, {0, 24}, {380, 80}));
    }
    // Child 1: the mark of the language in use.
    kit::CreatePicture(button->gameObject(), "Mark", "ui_tick", UiRect::Anchored({1, 1}, {-14, -14}, {92, 92}))->gameObject().SetActive(false);
    // The flag is added after the mark so that the mark keeps its child index.
    kit::CreatePicture(button->gameObject(), "Flag", flag, UiRect::Centered({234, 162}, {0, 40}));
    return button;
}

void BuildLanguagePanel(GameObject& root, IntroRegistrationController& c) {
    GameObject* panel = BuildPanel(root, "SelectLanguagePanel", {1240, 720}, c._trad_languageTitleText);
    c._language1Button = LanguageButton(*panel, "LanguageItalianButton", "Italiano", "intro_flag_it", -250);
    c._language2Button = LanguageButton(*panel, "LanguageEnglishButton", "English", "intro_flag_en", 250);
    c._languageContinueButton = ContinueButton(*panel, "LanguageContinueButton", -245, c._trad_continue1Text);
    c._selectLanguagePanel = panel;
}

void BuildTermsPanel(GameObject& root, IntroRegistrationController& c) {
    GameObject* panel = BuildPanel(root, "TermsPanel", {1320, 760}, c._trad_termsTitleText);
    kit::CreatePicture(*panel, "TermsScroll", "intro_terms_scroll", UiRect::Centered({240, 240}, {-460, 90}));
    Text* terms = CreateLabel(*panel, "TermsLinkText", "", UiRect::Centered({860, 280}, {130, 90}), Note.Fit({30, 46}));
    // The same label fills two fields of the controller, so a change made through one is seen
    // through the other.
    c._termsLinkText = terms;
    c._trad_termsLinkText = terms;

    Button* accept = ui::CreateButton(*panel, "TermsAcceptButton", SceneSprite("intro_checkbox"), "", UiRect::Centered({110, 110}, {-460, -120}));
    kit::CreatePicture(accept->gameObject(), "Tick", "ui_tick", UiRect::Centered({104, 104}, {6, 8})); // child 0, shown: accepted
    c._termsAcceptButton = accept;
    c._trad_termsDeclareText = CreateLabel(*panel, "TermsDeclareText", "", UiRect::Centered({860, 110}, {130, -120}),
                                           Body.Fit({28, 44}).Left());
    // The sentence beside the box ticks it too, as a form's label does.
    c._trad_termsDeclareText->raycastTarget = true;
    // No field keeps this second button; it is reached through the object of the label stored
    // above.
    c._trad_termsDeclareText->gameObject().AddComponent<Button>()->transition = Button::Transition::None;
    c._termsContinueButton = ContinueButton(*panel, "TermsContinueButton", -265, c._trad_continue2Text);
    c._termsPanel = panel;
}

void PilotCard(GameObject& parent, const std::string& code, Vector2 at) {
    Button* button = ui::CreateButton(parent, "RegistrationPilot_" + code, SceneSprite("intro_pilot_card"), "", UiRect::Centered({210, 262}, at));
    button->targetGraphic->type = Image::Type::Sliced;
    GameObject& card = button->gameObject();
    // The frame reaches 16 units past the card on each side and stays hidden until the card is
    // chosen.
    Image* frame = kit::CreatePicture(card, "Selected", "intro_pilot_selected", UiRect::Fill(-16)); // child 0
    frame->type = Image::Type::Sliced;
    frame->gameObject().SetActive(false);
    // The portrait is picked by what follows the last underscore of the code: a code ending in
    // "_m3" gives "icon_pilot_model_m3". With no underscore, rfind returns npos, adding 1 wraps it
    // to 0, and the whole code is used.
    kit::CreatePicture(card, "Portrait", "icon_pilot_model_" + code.substr(code.rfind('_') + 1), UiRect::Centered({176, 176}, {0, 34}));
    PlateName(card, {22, 34}, UiRect::Anchored({0.5f, 0}, {0, 24}, {172, 46}));
}

void BuildPilotPanel(GameObject& root, IntroRegistrationController& c) {
    GameObject* panel = BuildPanel(root, "SelectPilotPanel", {1600, 860}, c._trad_pilotsTitleText);
    GameObject* grid = ui::CreateRect(*panel, "PilotsButtons", UiRect::Centered({1500, 560}, {0, 53}));
    const auto& pilots = IntroRegistrationController::PILOTS;
    constexpr int kPerRow = 6;
    constexpr float kStepX = 240, kStepY = 280;
    for (size_t i = 0; i < pilots.size(); ++i) {
        const int row = static_cast<int>(i) / kPerRow;
        // The second row is centred on its own count. The first row's x runs from -600 to 600;
        // with ten pilots the second has four cards, from -360 to 360. The layout expects two rows
        // at most, with the first one full, so between 6 and 12 pilots.
        const int inRow = row == 0 ? kPerRow : static_cast<int>(pilots.size()) - kPerRow;
        const int col = static_cast<int>(i) % kPerRow;
        PilotCard(*grid, pilots[i], {(col - (inRow - 1) / 2.0f) * kStepX, row == 0 ? kStepY / 2 : -kStepY / 2});
    }
    c._pilotsButtonsPanel = &grid->transform();
    c._pilotsContinueButton = ContinueButton(*panel, "PilotsContinueButton", -335, c._trad_continue3Text);
    c._selectPilotPanel = panel;
}

void VehicleCard(GameObject& parent, const std::string& code, float x) {
    Button* button = ui::CreateButton(parent, "RegistrationVehicle_" + code, nullptr, "", UiRect::Centered({660, 480}, {x, 20}));
    // The button itself is invisible and only takes the touch; everything seen on the card sits
    // under "Looks", its child 0.
    button->targetGraphic->color = Color::Clear();
    button->transition = Button::Transition::None;
    GameObject* looks = ui::CreateRect(button->gameObject(), "Looks", UiRect::Fill()); // child 0
    kit::CreatePicture(*looks, "Unselected", "intro_vehicle_card", UiRect::Fill());
    kit::CreatePicture(*looks, "Selected", "intro_vehicle_card_on", UiRect::Fill())->gameObject().SetActive(false);
    // The turntable under the model's wheels, in the face between the gloss and the name plate
    // (SelectVehicleButton stands the model on it): a car stands higher on its card than a kart.
    const bool kart = GameSaveManager::LoadValueFromFile(SaveKeys::VehicleModel.For(code)) == "m2";
    // The saved model is read once, as the card is built, and any value other than "m2" gets the
    // higher car position.
    kit::CreatePicture(*looks, "Turntable", "intro_vehicle_turntable", UiRect::Centered({520, 125}, {kart ? -10.0f : 0.0f, kart ? -142.0f : -82.0f}));
    PlateName(*looks, {24, 38}, UiRect::Anchored({0.5f, 0}, {0, 40}, {380, 50}));
}

void BuildVehiclePanel(GameObject& root, IntroRegistrationController& c) {
    GameObject* panel = BuildPanel(root, "SelectVehiclePanel", {1560, 800}, c._trad_vehiclesTitleText);
    GameObject* cards = ui::CreateRect(*panel, "VehiclesButtons", UiRect::Centered({1400, 500}, {0, 40}));
    const auto& vehicles = IntroRegistrationController::VEHICLES;
    // The first card goes left and any other goes right, so this holds for exactly two vehicles; a
    // third would land on the second.
    for (size_t i = 0; i < vehicles.size(); ++i) VehicleCard(*cards, vehicles[i], i == 0 ? -350.0f : 350.0f);
    c._vehiclesButtonsPanel = &cards->transform();
    c._vehiclesContinueButton = ContinueButton(*panel, "VehiclesContinueButton", -300, c._trad_continue4Text);
    c._selectVehiclePanel = panel;
}

GameObject* BuildRegistration(GameObject& parent) {
    // The root is switched off before the controller is added, so the controller does not wake
    // until its fields are filled. It is returned still off, and the language panel switched on
    // below appears once the root does.
    GameObject* root = ui::CreateRect(parent, "IntroPanel", UiRect::Fill());
    root->SetActive(false);
    // Dark enough that the logo behind stays a backdrop: its name never reads through a panel.
    ui::CreatePanel(*root, "Dim", UiRect::Fill(-400), Color(0.02f, 0.03f, 0.08f, 0.75f));
    auto* controller = root->AddComponent<IntroRegistrationController>();
    BuildLanguagePanel(*root, *controller);
    BuildTermsPanel(*root, *controller);
    BuildPilotPanel(*root, *controller);
    BuildVehiclePanel(*root, *controller);
    // Registration opens on the language panel.
    controller->_selectLanguagePanel->SetActive(true);
    return root;
}

} // namespace

void IntroSceneBuilder::Register(World& world) {
    // Registering builds nothing; the lambda captures nothing and builds into whichever world it
    // is called with.
    world.RegisterScene(SCENE, [](World& w) { Build(w); });
}

void IntroSceneBuilder::Build(World& world) {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->backgroundColor = Color::FromHex("#0f1630");

    GameObject* canvas = ui::CreateCanvas(world, MainCanvas::NAME);
    // Every panel is laid out for 1920×1080 and fits whole on wider and narrower screens alike.
    if (auto* scaler = canvas->GetComponent<CanvasScaler>()) scaler->expand = true;
    // Back has nothing to go back to on the intro; the registration's panels swallow it.
    canvas->AddComponent<PanelStack>();
    // The background hangs from the canvas, not the safe area, so it reaches the screen's edges.
    // With the canvas growing from 1920×1080, a 4:3 screen needs 1920×1440 and a 21:9 one about
    // 2520×1080, and 2600×1460 covers both.
    kit::CreatePicture(*canvas, "Background", "intro_background", UiRect::Centered({2600, 1460}));
    GameObject* safeArea = ui::CreateRect(*canvas, "SafeArea", UiRect::Fill());
    // The safe area stays off until the last line of the function, so nothing under it wakes on a
    // half-built screen.
    safeArea->SetActive(false);
    safeArea->AddComponent<ScreenSafeAreaController>();

    GameObject* introObject = world.CreateObject("IntroController");
    auto* intro = introObject->AddComponent<IntroController>();
    // These three calls also set the order of the children: the registration comes after the logo
    // so that its dimming lies over it.
    intro->_karvettoLogo = BuildLogo(*safeArea);
    intro->_introPanel = BuildRegistration(*safeArea);
    BuildTouchStart(*safeArea, *intro);
    safeArea->SetActive(true);
}

} // namespace brivex
