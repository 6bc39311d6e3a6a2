/*
 * Builds the collection screens in code: the vehicles section, the pilots carousel, the helmet
 * panel and the flame effect for a helmet. The builders create the objects and store the parts
 * that change later in the fields of a controller or button component, which then works on those
 * parts. Vehicle cards are registered as a template that the vehicles section looks up while it is
 * built, whereas the pilot cards are made at once inside the carousel. Creation order matters,
 * since later siblings draw over earlier ones, and the animation clips reach their parts by object
 * name.
 */
#include "scenes/CollectionTemplates.h"

#include "menu/ChangeHelmetButton.h"
#include "menu/HomeCollectionSection.h"
#include "menu/HomeChangeHelmetPanelController.h"
#include "menu/HomePilotsMenuController.h"
#include "menu/HomeSelectPilotButton.h"
#include "menu/HomeSelectVehicleButton.h"
#include "menu/HomeVehicleStatsPanelController.h"
#include "menu/HomeVehiclesMenuController.h"
#include "menu/PilotsListBank.h"
#include "menu/VehicleGrades.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSpriteModel.h"
#include "presentation/PlayerPanel.h"
#include "presentation/TallScreenZoom.h"
#include "scenes/MenuSectionFrame.h"
#include "scenes/RaceArt.h"
#include "scenes/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {
using kit::FitRange;

// The card builders place their parts by fixed offsets from this size: half of it is 250 by 300,
// so a part centred at y -250 has 50 left to the lower edge. A new size needs new offsets.
constexpr Vector2 kVehicleCard{500, 600};
constexpr Vector2 kPilotCard{440, 700};
// Serves as the space between vehicle cards, as the row's end padding and in the scroll width, so
// the three stay in step.
constexpr float kCardGap = 34;
// The player panel's lower edge, from the top of a collection section.
constexpr float kPlayerPanelFoot = 310;
// The pilots' carousel grows less than the vehicles' row: the next cards still peek in at 4:3.
constexpr float kPilotsMostZoom = 1.15f;
const Color kHintInk = Color::FromHex("#5a2aa8");

// The type is set after the picture is made, so that a panel stretched to any rect keeps its
// border undistorted.
Image* Sliced(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect) {
    Image* image = kit::CreatePicture(parent, name, sprite, rect);
    image->type = Image::Type::Sliced;
    return image;
}

// The card a collection button sits on; the in-use card swaps in with the state.
Image* Card(GameObject& root, HomeCollectionButton& button) {
    // The image goes on the root itself rather than on a child, so everything added to the card
    // later is drawn over it.
    auto* card = root.AddComponent<Image>();
    card->sprite = SceneSprite("ui_collection_card");
    card->type = Image::Type::Sliced;
    // The card is mere background: presses are left to the buttons standing on it.
    card->raycastTarget = false;
    button._cardImage = card;
    // Both looks are kept on the button, so that it can go back to the plain card when the item is
    // no longer in use.
    button._cardSprite = card->sprite;
    button._cardInUseSprite = SceneSprite("ui_collection_card_selected");
    return card;
}

// The price (coin and amount) and the "obtained elsewhere" hint share the band above the buttons.
void PriceAndHint(GameObject& card, HomeCollectionButton& button, float y, float width) {
    // Both rows are centred on the same y and are left visible here. The button gets each as a
    // whole row, so it can swap them without touching their parts.
    GameObject* price = ui::CreateRect(card, "Price", UiRect::Centered({width, 84}, {0, y}));
    kit::CreatePicture(*price, "Coin", "ui_coin", UiRect::Centered({70, 70}, {-100, 0}));
    // The coin spans x -135 to -65 and this label -60 to 150, which leaves 5 between them; the
    // text is left aligned so that short and long prices start at the same place.
    button._costText = kit::CreateLabel(*price, "Cost", "", UiRect::Centered({210, 70}, {45, 0}), kit::Body.Fit({30, 50}).Left());
    button._priceRow = price;
    GameObject* hint = ui::CreateRect(card, "Hint", UiRect::Centered({width, 90}, {0, y}));
    kit::CreatePicture(*hint, "Badge", "ui_hint_badge", UiRect::Anchored({0, 0.5f}, {0, 0}, {72, 72}));
    // The label stretches with the row: 84 narrower and moved 40 to the right, it runs from 82 to
    // 458 in a row 460 wide, clear of the 72 wide badge.
    button._hintText = kit::CreateLabel(*hint, "HintText", "", {{0, 0}, {1, 1}, {40, 0}, {-84, 0}, {0.5f, 0.5f}},
                                        kit::Body.Fit({24, 28}).Tinted(kHintInk).Left());
    button._hintRow = hint;
}

// The buy and use buttons and the in-use mark, one at a time in the same place.
void Actions(GameObject& card, HomeCollectionButton& button, const UiRect& rect) {
    // The three controls overlap on one rect and none is hidden here, so the button component has
    // to pick the one that shows.
    button._buyButton = kit::CreateKitButton(card, "BuyButton", kit::ButtonStyle::Primary, "acquista", rect, 40);
    // The font may shrink from 40 down to 22, so that a longer translation still fits the button.
    kit::Fit(kit::LabelOf(button._buyButton.Get()), FitRange{22, 40});
    button._useButton = kit::CreateKitButton(card, "UseButton", kit::ButtonStyle::Secondary, "seleziona", rect, 40);
    button._trad_useText = kit::Fit(kit::LabelOf(button._useButton.Get()), FitRange{22, 40});
    // The ribbon keeps to the buttons' place: its tails stay inside the card.
    UiRect mark = rect;
    // Takes over the buttons' position and width but is 96 high instead of 100.
    mark.sizeDelta = {rect.sizeDelta.x, 96};
    Image* ribbon = Sliced(card, "InUseMark", "ui_inuse_ribbon", mark);
    // The insets are uneven: on a mark 226 wide the text gets 226 - 130 = 96, starting 95 from the
    // left and ending 35 from the right.
    button._trad_selectedText =
        kit::CreateLabel(ribbon->gameObject(), "Text", "in uso", {{0, 0}, {1, 1}, {30, 4}, {-130, -30}, {0.5f, 0.5f}}, kit::Bright);
    // In spite of its name this field holds the in-use ribbon, a picture to show or hide, and no
    // Button component is added to it here.
    button._selectButton = &ribbon->gameObject();
}

GameObject* BuildVehicleButton(World& world, Transform* parent) {
    // The root is the template's instance. Its button component is added before the parts, because
    // the helpers below write their results straight into its fields.
    GameObject* root = world.CreateObject("VehicleButton", parent);
    ui::Place(*root, UiRect::Centered(kVehicleCard));
    auto* button = root->AddComponent<HomeSelectVehicleButton>();
    Card(*root, *button);
    button->_nameText = kit::CreateLabel(*root, "Name", "", UiRect::Anchored({0.5f, 1}, {0, -34}, {440, 64}), kit::Body.Fit({24, 42}));
    // Two star rows share one rect, the empty row first. A lit star that is switched off therefore
    // uncovers the empty one behind it.
    GameObject* starsBack = ui::CreateRect(*root, "StarsBack", UiRect::Anchored({0.5f, 1}, {0, -104}, {280, 52}));
    GameObject* stars = ui::CreateRect(*root, "Stars", UiRect::Anchored({0.5f, 1}, {0, -104}, {280, 52}));
    // Steps of 55 from -110 put the five stars at -110, -55, 0, 55 and 110, centred on the row.
    for (int i = 0; i < 5; ++i) {
        kit::CreatePicture(*starsBack, "Star" + std::to_string(i), "ui_star_empty", UiRect::Centered({50, 50}, {-110.0f + 55 * i, 0}));
        kit::CreatePicture(*stars, "Star" + std::to_string(i), "ui_star", UiRect::Centered({50, 50}, {-110.0f + 55 * i, 0}));
    }
    // The button gets the lit row alone; the empty row behind it stays as it is.
    button->_starsPanel = stars;
    kit::CreatePicture(*root, "Stage", "ui_collection_stage", UiRect::Centered({340, 113}, {0, -72}));
    // Made after the stage, so the vehicle stands in front of it. The 10 by 10 rect mainly marks
    // the point where the model is placed.
    GameObject* model = ui::CreateRect(*root, "Model", UiRect::Centered({10, 10}, {0, 46}));
    model->AddComponent<UiSpriteModel>();
    button->_modelPanel = model;
    PriceAndHint(*root, *button, -152, 460);
    button->_showStatsButton = kit::CreateIconKitButton(*root, "StatsButton", kit::ButtonStyle::Secondary, "ui_button_stats",
                                                        "info <br> veicolo", UiRect::Centered({226, 100}, {-119, -250}), 50, 26);
    // Two short lines beside the icon, as large as the purchase label beside it allows.
    if (Text* label = kit::LabelOf(button->_showStatsButton.Get())) {
        // The label is looked up first because it may be null; in that case the button keeps its
        // default layout and the field stays unset.
        button->_trad_vehicleInfoText = kit::Fit(label, FitRange{21, 26});
        // Inside the 226 wide button this leaves 226 - 92 = 134 for the text, from 84 at the left
        // to 8 before the right edge.
        ui::Place(label->gameObject(), {{0, 0}, {1, 1}, {38, 4}, {-92, -24}, {0.5f, 0.5f}});
    }
    // The stats button spans x -232 to -6 and this place 6 to 232, so the two stand 12 apart with
    // 18 to the card's sides.
    Actions(*root, *button, UiRect::Centered({226, 100}, {119, -250}));
    return root;
}

// A stats row: the grade's icon and label over the groove of eight pips.
GameObject* StatRow(GameObject& parent, int k, Vector2 at, HomeVehicleStatsPanelController& panel) {
    // Object and icon names count from 1, while the panel's arrays count from 0: k = 2 makes
    // "Stat3" with "ui_stat_icon_3" and fills element 2.
    GameObject* row = ui::CreateRect(parent, "Stat" + std::to_string(k + 1), UiRect::Centered({560, 110}, at));
    kit::CreatePicture(*row, "Icon", "ui_stat_icon_" + std::to_string(k + 1), UiRect::Anchored({0, 0.5f}, {0, 0}, {88, 88}));
    // The label takes the row's upper half and the track the lower half. Both start 104 from the
    // left, which leaves 16 after the 88 wide icon.
    panel._trad_statTexts[static_cast<size_t>(k)] =
        kit::CreateLabel(*row, "Label", "", {{0, 0.5f}, {1, 1}, {52, 0}, {-104, 0}, {0.5f, 0.5f}}, kit::Body.Fit({20, 30}).Left());
    Image* track = Sliced(*row, "Track", "ui_pip_track", {{0, 0}, {1, 0.5f}, {52, 0}, {-104, 0}, {0.5f, 0.5f}});
    // The unlit pips under the lit ones.
    GameObject* off = ui::CreateRect(track->gameObject(), "Off", UiRect::Fill());
    GameObject* pips = ui::CreateRect(track->gameObject(), "Pips", UiRect::Fill());
    for (int i = 0; i < VehicleGrades::PIPS; ++i) {
        // The start is chosen for eight pips: the centres run from -168 to -168 + 48 * 7 = 168.
        // Another number of pips needs another start to stay centred.
        const float x = -168.0f + 48 * i;
        kit::CreatePicture(*off, "Pip" + std::to_string(i), "ui_pip_off", UiRect::Centered({38, 38}, {x, 0}));
        kit::CreatePicture(*pips, "Pip" + std::to_string(i), "ui_pip_on", UiRect::Centered({38, 38}, {x, 0}));
    }
    // The lit pips alone are handed over, so hiding some of them lowers the shown grade while the
    // unlit ones keep marking the full scale.
    panel._statsPanels[static_cast<size_t>(k)] = pips;
    return row;
}

// Builds the modal under the section's root and returns its controller, which the vehicles section
// keeps in order to open it.
HomeVehicleStatsPanelController* BuildStatsPanel(GameObject& parent) {
    GameObject* modal = kit::CreateModal(parent, "VehicleStatsPanel");
    auto* panel = modal->AddComponent<HomeVehicleStatsPanelController>();
    Text* title = nullptr;
    // The window's title comes back through the last argument, so it can be stored in the panel
    // only after this call.
    GameObject* window = kit::CreateWindow(*modal, "Window", {1560, 860}, {0, -30}, &title);
    // The clip finds its targets by path from the modal, so "Window" has to match the name given
    // to the window above.
    kit::AddModalOpenState(*modal->AddComponent<Animator>(), "VehicleStatsPanelOpenAnim", "Background", {"Window"});
    panel->_trad_titleText = title;
    // Left: the vehicle on its stage with its name and stars; right: the six grades.
    GameObject* left = ui::CreateRect(*window, "Vehicle", UiRect::Anchored({0, 0.5f}, {60, -10}, {560, 660}));
    Sliced(*left, "Backdrop", "ui_collection_card", UiRect::Fill());
    panel->_vehicleNameText =
        kit::CreateLabel(*left, "Name", "", UiRect::Anchored({0.5f, 1}, {0, -40}, {500, 70}), kit::Body.Fit({26, 46}));
    // The same pair of rows as on the vehicle card, with larger stars in steps of 60 from -120 to
    // 120.
    GameObject* starsBack = ui::CreateRect(*left, "StarsBack", UiRect::Anchored({0.5f, 1}, {0, -118}, {300, 56}));
    GameObject* stars = ui::CreateRect(*left, "Stars", UiRect::Anchored({0.5f, 1}, {0, -118}, {300, 56}));
    for (int i = 0; i < 5; ++i) {
        kit::CreatePicture(*starsBack, "Star" + std::to_string(i), "ui_star_empty", UiRect::Centered({54, 54}, {-120.0f + 60 * i, 0}));
        kit::CreatePicture(*stars, "Star" + std::to_string(i), "ui_star", UiRect::Centered({54, 54}, {-120.0f + 60 * i, 0}));
    }
    panel->_vehicleStarsPanel = stars;
    kit::CreatePicture(*left, "Stage", "ui_collection_stage", UiRect::Centered({420, 140}, {0, -120}));
    GameObject* model = ui::CreateRect(*left, "Model", UiRect::Centered({10, 10}, {0, -170}));
    model->AddComponent<UiSpriteModel>();
    panel->_vehicleModelPanel = model;
    for (int k = 0; k < VehicleGrades::COUNT; ++k) {
        // Rows of 110 go down in steps of 112: the first is centred at y 250, the sixth at 250 -
        // 112 * 5 = -310, inside the window's half height of 430.
        StatRow(*window, k, {330, 250.0f - 112 * k}, *panel);
    }
    // The positive offsets push the button out past the window's top right corner.
    panel->_closePanelButton = kit::CreateIconButton(*window, "ClosePanelButton", "ui_button_close",
                                                     UiRect::Anchored({1, 1}, {26, 26}, {112, 112}));
    return panel;
}

// Builds three overlapping flame pictures and an animator that shows them in turn; it starts
// playing as soon as it is made.
GameObject* BuildHelmetFlames(World& world, Transform* parent) {
    GameObject* root = world.CreateObject(CollectionTemplates::HELMET_EFFECT, parent);
    // On top of the helmet picture, the flames rising from its crown.
    ui::Place(*root, {{0.5f, 1}, {0.5f, 1}, {0, -70}, {96, 106}, {0.5f, 0}});
    for (const char* frame : {"flame_1", "flame_2", "flame_3"}) {
        Image* image = ui::CreateImage(*root, frame, SceneSprite(CollectionTemplates::HELMET_EFFECT, frame), UiRect::Fill());
        // Lets a press on the flames reach whatever lies under them.
        image->raycastTarget = false;
        // One frame is visible from the start, so the three are not stacked before the clip takes
        // over. The std::string makes this a comparison of text; two char pointers would be
        // compared by address.
        root->transform().Find(frame)->gameObject().SetActive(std::string(frame) == "flame_1");
    }
    auto* anim = root->AddComponent<Animator>();
    // The names in the clip have to equal the child names created above, since the cycle works on
    // those children.
    AnimationClip cycle = RaceArt::FrameCycle("HelmetFlameAnim", {"flame_1", "flame_2", "flame_3"}, 8);
    anim->AddState(cycle);
    anim->defaultState = "HelmetFlameAnim";
    // The state has to be added before it can be played.
    anim->Play("HelmetFlameAnim");
    return root;
}

// The padlock: closed, and the unlock that swings it open over a burst and fades it away.
void AddPadlock(GameObject& slot) {
    // Inside the slot's corner: the shackle stays within its frame.
    GameObject* lock = ui::CreateRect(slot, "Padlock", UiRect::Anchored({1, 1}, {-24, -26}, {86, 86}));
    // Created first so that the burst lies behind both padlocks; it is 220 wide against their 86
    // and spreads out around them.
    kit::CreatePicture(*lock, "Burst", "ui_unlock_burst", UiRect::Centered({220, 220}))->gameObject().SetActive(false);
    kit::CreatePicture(*lock, "Closed", "ui_padlock", UiRect::Fill());
    kit::CreatePicture(*lock, "Open", "ui_padlock_open", UiRect::Fill())->gameObject().SetActive(false);
    auto* anim = lock->AddComponent<Animator>();
    // A resting pose with one key per track. It puts back what the unlock clip leaves behind, such
    // as the raised and faded open padlock, so a slot can be used again for a locked helmet. The
    // objects are created in this same pose.
    AnimationClip idle{ChangeHelmetButton::LOCKED_ANIM, 0.01f, false, {}};
    idle.Track("Closed", AnimProperty::Active, {{0, 1, Ease::Step}});
    idle.Track("Closed", AnimProperty::Rotation, {{0, 0}});
    idle.Track("Open", AnimProperty::Active, {{0, 0, Ease::Step}});
    idle.Track("Open", AnimProperty::Alpha, {{0, 1}});
    idle.Track("Open", AnimProperty::PositionY, {{0, 0}});
    idle.Track("Burst", AnimProperty::Active, {{0, 0, Ease::Step}});
    anim->AddState(idle);
    // The shackle shakes until 0.2, then the open padlock replaces the closed one over the burst,
    // rises and is gone at 0.7. The clip does not loop, so its last pose stays until another state
    // plays.
    AnimationClip unlock{ChangeHelmetButton::UNLOCK_ANIM, 0.7f, false, {}};
    // The swings shrink from -14 to 12 to -8 degrees and come back to 0 exactly when the closed
    // padlock is switched off.
    unlock.Track("Closed", AnimProperty::Rotation,
                 {{0, 0}, {0.05f, -14, Ease::Out}, {0.1f, 12, Ease::InOut}, {0.15f, -8, Ease::InOut}, {0.2f, 0, Ease::InOut}});
    // Step keys hold their value until the next key. This track and the next switch at the same
    // 0.2, so there is no moment with both padlocks or with neither.
    unlock.Track("Closed", AnimProperty::Active, {{0, 1, Ease::Step}, {0.2f, 0, Ease::Step}});
    unlock.Track("Open", AnimProperty::Active, {{0, 0, Ease::Step}, {0.2f, 1, Ease::Step}});
    // The repeated value at 0.2 holds the padlock still; with a key at 0 and one at 0.7 alone it
    // would already be rising while hidden.
    unlock.Track("Open", AnimProperty::PositionY, {{0, 0}, {0.2f, 0}, {0.7f, 40, Ease::Out}});
    unlock.Track("Open", AnimProperty::Alpha, {{0, 1}, {0.4f, 1}, {0.7f, 0, Ease::In}});
    unlock.Track("Burst", AnimProperty::Active, {{0, 0, Ease::Step}, {0.2f, 1, Ease::Step}, {0.7f, 0, Ease::Step}});
    // Held at 0.3 until the burst appears at 0.2, then it grows quickly to 1.25 and drifts on to
    // 1.4 while the alpha track fades it.
    unlock.Track("Burst", AnimProperty::Scale, {{0, 0.3f}, {0.2f, 0.3f}, {0.45f, 1.25f, Ease::Out}, {0.7f, 1.4f}});
    unlock.Track("Burst", AnimProperty::Alpha, {{0, 1}, {0.45f, 1}, {0.7f, 0, Ease::In}});
    anim->AddState(unlock);
}

// Makes one slot with its parts in a fixed order. That order is the contract listed below, so a
// new part belongs after the padlock, or the indices of the others shift.
GameObject* BuildHelmetSlot(GameObject& parent, int index, Vector2 at) {
    Button* slot = ui::CreateButton(parent, "HelmetSlot" + std::to_string(index), SceneSprite("ui_helmet_slot"), "",
                                    UiRect::Centered({280, 320}, at));
    slot->targetGraphic->type = Image::Type::Sliced;
    GameObject& root = slot->gameObject();
    // 0 picture, 1 name or hint, 2 in-use mark, 3 buy panel (0 coin, 1 cost, 2 pack), 4 padlock.
    Image* picture = ui::CreateImage(root, "HelmetImage", nullptr, UiRect::Centered({210, 222}, {0, 36}));
    // The slot itself is the button, so its picture must not take the press.
    picture->raycastTarget = false;
    // Helmet pictures of other proportions are fitted into the 210 by 222 box instead of being
    // stretched.
    picture->preserveAspect = true;
    kit::CreateLabel(root, "HelmetName", "", UiRect::Centered({250, 84}, {0, -108}), kit::Bright.Fit({18, 32}));
    // Covers the whole slot and starts hidden, so a fresh slot does not look like the one in use.
    Sliced(root, "InUse", "ui_helmet_slot_selected", UiRect::Fill())->gameObject().SetActive(false);
    // Sits in nearly the same place as the name, at y -110 against -108, and covers it while
    // visible.
    GameObject* buy = &Sliced(root, "BuyPanel", "ui_panel_inset", UiRect::Centered({240, 70}, {0, -110}))->gameObject();
    kit::CreatePicture(*buy, "Coin", "ui_coin", UiRect::Centered({56, 56}, {-78, 0}));
    kit::CreateLabel(*buy, "Cost", "", UiRect::Centered({150, 60}, {38, 0}), kit::Body.Fit({24, 40}).Left());
    // Centred in the panel, the icon spans x -32 to 32 and would cover part of the cost, which
    // starts at -37. It is therefore an alternative to the coin and cost.
    kit::CreatePicture(*buy, "PackIcon", "ui_icon_gift", UiRect::Centered({64, 64}));
    AddPadlock(root);
    return &root;
}

GameObject* BuildHelmetPanelObject(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("HelmetPanel", parent);
    ui::Place(*root, UiRect::Fill());
    // Made before the holder, so the dimming lies behind the window.
    kit::CreateDim(*root);
    auto* panel = root->AddComponent<HomeChangeHelmetPanelController>();
    Text* title = nullptr;
    // The window grows on a taller screen, as far as the width allows.
    GameObject* holder = ui::CreateRect(*root, "Holder", UiRect::Fill());
    auto* zoom = holder->AddComponent<TallScreenZoom>();
    // The window is 1480 wide; counting 1560 keeps 40 free on either side, which also leaves room
    // for the close button that sticks out of the corner.
    zoom->designWidth = 1560;
    GameObject* window = kit::CreateWindow(*holder, "Window", {1480, 920}, {0, -40}, &title);
    // The zoom works on the holder and the opening clip on the window inside it, so they do not
    // share a target. The path has to include the holder, because it starts at the root.
    kit::AddModalOpenState(*root->AddComponent<Animator>(), "HelmetPanelOpenAnim", "Background", {"Holder/Window"});
    panel->_trad_titleText = title;
    GameObject* slots = ui::CreateRect(*window, "HelmetSlots", UiRect::Centered({960, 680}, {0, 10}));
    // Fills two rows of three from the top left: slot 4 has column 1 and row 1, so it lands at x
    // 0, y 170 - 340 = -170. Slots of 280 by 320 leave gaps of 40 across and 20 down.
    for (int i = 0; i < 6; ++i) BuildHelmetSlot(*slots, i, {-320.0f + 320 * (i % 3), 170.0f - 340 * (i / 3)});
    // The controller gets the parent, so the slots are told apart by their order or name beneath
    // it.
    panel->_helmetsPanel = slots;
    panel->_prevPageButton = kit::CreateIconButton(*window, "PrevPageButton", "ui_button_page_prev",
                                                   UiRect::Anchored({0, 0.5f}, {40, 0}, {128, 128}));
    panel->_nextPageButton = kit::CreateIconButton(*window, "NextPageButton", "ui_button_page_next",
                                                   UiRect::Anchored({1, 0.5f}, {-40, 0}, {128, 128}));
    panel->_currentPageText =
        kit::CreateLabel(*window, "PageText", "", UiRect::Anchored({0.5f, 0}, {0, 24}, {400, 56}), kit::Body.Fit({26, 38}));
    panel->_closePanel = kit::CreateIconButton(*window, "CloseButton", "ui_button_close",
                                               UiRect::Anchored({1, 1}, {26, 26}, {112, 112}));
    return root;
}

// Builds a pilot's card directly under the carousel with the same helpers as the vehicle card, but
// without stars and stats. The code goes into the object's name, so the cards can be told apart.
HomeSelectPilotButton* BuildPilotButton(GameObject& parent, const std::string& code) {
    GameObject* root = ui::CreateRect(parent, "PilotButton_" + code, UiRect::Centered(kPilotCard));
    auto* button = root->AddComponent<HomeSelectPilotButton>();
    Card(*root, *button);
    button->_nameText = kit::CreateLabel(*root, "Name", "", UiRect::Anchored({0.5f, 1}, {0, -34}, {390, 70}), kit::Body.Fit({28, 48}));
    kit::CreatePicture(*root, "Stage", "ui_collection_stage", UiRect::Centered({330, 110}, {0, -104}));
    GameObject* model = ui::CreateRect(*root, "Model", UiRect::Centered({10, 10}, {0, -98}));
    model->AddComponent<UiSpriteModel>();
    button->_modelPanel = model;
    PriceAndHint(*root, *button, -190, 400);
    // Clear of the card's rim: the in-use ribbon's foot stays inside it.
    Actions(*root, *button, UiRect::Centered({300, 100}, {0, -282}));
    return button;
}
// The band a collection's cards fill, from `bottom` over the screen's foot to under the player
// panel: the cards' holder (its child) fills it, and grows with it on a taller screen, up to maxZoom.
GameObject* CardsBand(GameObject& root, const std::string& name, float bottom, float maxZoom) {
    GameObject* band = ui::CreateRect(root, name, UiRect::Fill());
    // With anchors that fill the root, the lower offset is counted up from the foot and the upper
    // one, being negative, down from the top.
    band->GetComponent<RectTransform>()->SetOffsetMin({0, bottom});
    band->GetComponent<RectTransform>()->SetOffsetMax({0, -kPlayerPanelFoot});
    GameObject* holder = ui::CreateRect(*band, "Cards", UiRect::Fill());
    auto* zoom = holder->AddComponent<TallScreenZoom>();
    // The band's height on a screen 1080 high, the measure the zoom starts from: 1080 - 310 - 30 =
    // 740 for the vehicles and 750 for the pilots. It has to follow the offsets above.
    zoom->designHeight = 1080 - kPlayerPanelFoot - bottom;
    zoom->maxZoom = maxZoom;
    return holder;
}

// Under the title: the owned count on the left, coins, level and experience on the right.
void PlayerPanelAndOwnedCount(GameObject& root, HomeCollectionSection& section) {
    // Starting 170 below the top and 140 high, the panel ends at 310, the value of
    // kPlayerPanelFoot. Moving or resizing it means changing that constant too, or the cards run
    // under it.
    section._playerPanel = kit::CreatePlayerPanel(root, "PlayerPanel", UiRect::Anchored({1, 1}, {-30, -170}, {900, 140}));
    section._ownedText = kit::CreateLabel(root, "OwnedCountText", "", UiRect::Anchored({0, 1}, {60, -200}, {560, 80}),
                                          kit::Bright.Fit({26, 44}).Left());
}
} // namespace

void CollectionTemplates::Register(TemplateRegistry& registry) {
    // The key is the same constant that BuildVehiclesSection looks up, so registration has to come
    // before that section is built.
    registry.Register(VEHICLE_BUTTON, {"menu_collections"}, BuildVehicleButton);
    registry.Register(HELMET_EFFECT, {}, BuildHelmetFlames);
    registry.Register(HELMET_PANEL, {}, [](World& w, Transform* p) { return BuildHelmetPanel(w, p); });
}

GameObject* CollectionTemplates::BuildVehiclesSection(GameObject& parent, MenuController& menu) {
    // Fills a titled frame with the player panel, an empty scrolling row and the stats panel. The
    // cards themselves come later from the template stored in the section.
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "VehiclesSection");
    GameObject& root = *frame.root;
    auto& section = *root.AddComponent<HomeVehiclesMenuController>();
    PlayerPanelAndOwnedCount(root, section);
    // The content is sized by hand for thirteen cards: 13 * (500 + 34) + 34 = 6976, which is
    // thirteen cards, twelve gaps and the padding at both ends. Another number of vehicles needs
    // another factor.
    ScrollRect* scroll = ui::CreateScrollView(*CardsBand(root, "VehiclesBand", 30, 1.3f), "VehiclesScroll", UiRect::Fill(),
                                              13 * (kVehicleCard.x + kCardGap) + kCardGap);
    GameObject& content = scroll->content->gameObject();
    auto* row = content.AddComponent<HorizontalLayoutGroup>();
    row->spacing = kCardGap;
    row->padding = {kCardGap, kCardGap, 40, 40};
    row->childAlignment = TextAnchor::MiddleLeft;
    row->keepCellsOfHiddenChildren = true; // the row stands still while its cards appear
    section._vehiclesSelectionButtonsPanel = &content;
    section._vehiclesScroll = scroll;
    // Without a loader service the section is still built, but its card template stays unset.
    if (const AssetLoader* loader = root.world().Service<AssetLoader>()) {
        section._selectVehiclesButtonPrefab = loader->templates().Find(VEHICLE_BUTTON);
    }
    // Added after the cards' band, so the open panel is drawn over the cards.
    section._vehicleStatsPanelController = BuildStatsPanel(root);
    // Wired last, when the fields set above are already filled.
    WireMenuSection(section, frame, menu, "menu.vehicles.title", "collezione veicoli");
    return frame.root;
}

GameObject* CollectionTemplates::BuildPilotsSection(GameObject& parent, MenuController& menu) {
    // Unlike the vehicles, the cards are made here, one per pilot code, and given both to the
    // section and to the list's bank.
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "PilotsSection");
    GameObject& root = *frame.root;
    auto& section = *root.AddComponent<HomePilotsMenuController>();
    PlayerPanelAndOwnedCount(root, section);
    CircularList* list = ui::CreateCircularList(*CardsBand(root, "PilotsBand", 20, kPilotsMostZoom), HomePilotsMenuController::SCROLLBAR, UiRect::Fill());
    // A step of 440 + 40 = 480 from one card to the next, before the cards at the sides are scaled
    // down.
    list->boxSpacing = {kPilotCard.x + 40, 0};
    // The cards beside the front one are read too: they stay large enough for their hints.
    list->sideScale = 0.88f;
    list->minScale = 0.7f;
    list->visibleRange = 2.6f;
    list->arrowKeys = true;
    auto* bank = list->gameObject().AddComponent<PilotsListBank>();
    const auto& codes = HomePilotsMenuController::PilotCodes();
    // Stops at the shorter of the two: a surplus code gets no card, and surplus places in the
    // section's array stay unset.
    for (size_t i = 0; i < codes.size() && i < section._selectPilotButtons.size(); ++i) {
        HomeSelectPilotButton* button = BuildPilotButton(list->gameObject(), codes[i]);
        section._selectPilotButtons[i] = button;
        // The bank is filled in the same order as the section's array, so one index means the same
        // pilot in both.
        bank->_pilotsButtons.emplace_back(button->gameObject());
    }
    // Handed over after the loop, so the list gets a bank that is already complete.
    list->SetBank(bank);
    WireMenuSection(section, frame, menu, "menu.pilots.title", "collezione piloti");
    return frame.root;
}

// Gives callers the same panel that the registered template builds.
GameObject* CollectionTemplates::BuildHelmetPanel(World& world, Transform* parent) { return BuildHelmetPanelObject(world, parent); }

} // namespace brivex
