#include "scenes/PresentationTemplates.h"

#include "menu/HomeLevelUpPanelController.h"
#include "platform/anim/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {
const Color kNoticeGold = Color::FromHex("#ffd23f");
const Color kNoticeInk = Color::FromHex("#1d2340");

// Full-screen root for the popup and the level-up panel, so their centred parts are measured from
// the middle of the parent's area. The text notice does not use it, as it is just a strip.
GameObject* Root(World& world, const char* name, Transform* parent) {
    GameObject* root = world.CreateObject(name, parent);
    ui::Place(*root, UiRect::Fill());
    return root;
}

// A small notice near the top of the screen; it takes no taps so play goes on under it.
// The frame is the root's own plate, so the text is child 0.
GameObject* BuildTextNotice(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("TextNotice", parent);
    ui::Place(*root, UiRect::Anchored({0.5f, 0.78f}, {0, 0}, {1100, 150}));
    kit::AddPlate(*root, "ui_panel_dark");
    kit::CreateLabel(*root, "AlertText", "", UiRect::Fill(28), kit::Bright.Fit({28, 46}));
    return root;
}

Button* PopupButton(GameObject& root, const char* name, kit::ButtonStyle style, const char* label, float x) {
    return kit::CreateUnderGlossButton(root, name, style, label, UiRect::Centered({360, 130}, {x, -200}));
}

GameObject* BuildCostPopup(World& world, Transform* parent) {
    GameObject* root = Root(world, "AlertPopupEX1", parent);
    // 0: full-screen background button (closes), 1: decoration, 2: content, 3: confirm, 4: cancel.
    kit::CreateDimButton(*root, "BackgroundButton", kit::kDeepDim);
    kit::CreateFrame(*root, "Frame", {1000, 680}, {0, 10});
    GameObject* content = ui::CreateRect(*root, "Content", UiRect::Centered({880, 480}, {0, 70}));
    kit::CreateLabel(*content, "Message", "", {{0, 1}, {1, 1}, {0, -90}, {0, 180}, {0.5f, 0.5f}}, kit::Body.Fit({30, 50}).Tinted(kNoticeInk));
    // What the player has and what it costs: each name right-aligned against its figure.
    const kit::LabelStyle name = kit::Note.Size(40).At(TextAnchor::MiddleRight).Tinted(kNoticeInk);
    const kit::LabelStyle figure = kit::Body.Size(44).Left().Tinted(kNoticeInk);
    kit::CreateLabel(*content, "PlayerCoinsLabel", "", {{0, 0.5f}, {0.6f, 0.5f}, {0, -30}, {0, 70}, {0.5f, 0.5f}}, name);
    kit::CreateLabel(*content, "PlayerCoinsValue", "", {{0.62f, 0.5f}, {1, 0.5f}, {0, -30}, {0, 70}, {0.5f, 0.5f}}, figure);
    kit::CreateLabel(*content, "CostLabel", "", {{0, 0.5f}, {0.6f, 0.5f}, {0, -110}, {0, 70}, {0.5f, 0.5f}}, name);
    kit::CreateLabel(*content, "CostValue", "", {{0.62f, 0.5f}, {1, 0.5f}, {0, -110}, {0, 70}, {0.5f, 0.5f}}, figure);
    PopupButton(*root, "ConfirmButton", kit::ButtonStyle::Primary, "Acquista", 200);
    PopupButton(*root, "CancelButton", kit::ButtonStyle::Secondary, "Cancella", -200);
    kit::AddModalOpenState(*root->AddComponent<Animator>(), "CostPopupOpenAnim", "BackgroundButton",
                           {"Frame", "Content", "ConfirmButton", "CancelButton"});
    return root;
}

// An arrow from an old value to a new one, pointing right.
void RightArrow(GameObject& parent, const UiRect& rect) {
    kit::CreatePicture(parent, "Arrow", "ui_arrow_up", rect)->transform().SetLocalRotation(-90);
}

GameObject* BuildLevelUpPanel(World& world, Transform* parent) {
    GameObject* root = Root(world, "HomeLevelUpPanel", parent);
    // 0: dim background that swallows taps, with the card the panel sits on.
    GameObject& background = kit::CreateDim(*root, "Background", kit::kDeepDim)->gameObject();
    kit::CreatePlate(background, "Card", "ui_panel_dark", UiRect::Centered({1240, 820}, {0, 40}));
    kit::CreatePlate(background, "HeaderBand", "ui_panel_header", UiRect::Centered({1000, 120}, {0, 180}));
    // 1: header: 0 badge, 1 title 1, 2 title 2, 3 frame, 4 arrow, 5 levels (0 old, 1 new).
    GameObject* header = ui::CreateRect(*root, "Header", UiRect::Centered({1000, 520}, {0, 140}));
    Image* badge = kit::CreatePicture(*header, "Badge", "ui_badge_level", UiRect::Centered({200, 200}, {0, 190}));
    // The badge's blue face carries a gold star, so it reads as a rank and not an empty ball.
    kit::CreatePicture(badge->gameObject(), "Star", "ui_star", UiRect::Centered({110, 110}, {0, 2}));
    kit::CreateLabel(*header, "Title1", "", UiRect::Centered({1000, 90}, {0, 40}), kit::Title.Size(64).Tinted(kNoticeGold));
    kit::CreateLabel(*header, "Title2", "", UiRect::Centered({1000, 70}, {0, -40}), kit::Caption.Size(44));
    kit::CreatePlate(*header, "Frame", "ui_panel_inset", UiRect::Centered({560, 150}, {0, -160}));
    RightArrow(*header, UiRect::Centered({90, 90}, {0, -160}));
    GameObject* levels = ui::CreateRect(*header, "Levels", UiRect::Centered({560, 150}, {0, -160}));
    kit::CreateLabel(*levels, "OldLevel", "", {{0, 0}, {0.4f, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}},
                     kit::Figure.Size(84).Tinted(Color::FromHex("#6b6f86")));
    kit::CreateLabel(*levels, "NewLevel", "", {{0.6f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}},
                     kit::Figure.Size(96).Tinted(Color::FromHex("#e8590c")));
    // 2: a spacer between the level and the tank.
    ui::CreateRect(*root, "Spacer", UiRect::Centered({10, 10}, {0, -170}));
    // 3: fuel: 0 frame, 1 can, 2 arrow, 3 old capacity, 4 new capacity.
    GameObject* fuel = ui::CreateRect(*root, "Fuel", UiRect::Centered({760, 130}, {0, -250}));
    kit::CreatePlate(*fuel, "Frame", "ui_panel_dark", UiRect::Fill());
    kit::CreatePicture(*fuel, "FuelCan", "ui_fuel_can", UiRect::Anchored({0, 0.5f}, {30, 0}, {96, 96}));
    RightArrow(*fuel, UiRect::Centered({70, 70}, {70, 0}));
    kit::CreateLabel(*fuel, "OldFuel", "", {{0.16f, 0}, {0.52f, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}},
                     kit::Caption.Size(54).Tinted(Color(1, 1, 1, 0.75f)));
    kit::CreateLabel(*fuel, "NewFuel", "", {{0.6f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, kit::Figure.Size(60).Tinted(kNoticeGold));
    // 4: close button.
    kit::CreateIconButton(*root, "LevelUpCloseButton", "ui_button_close", UiRect::Anchored({0.5f, 0.5f}, {555, 385}, {112, 112}));
    kit::AddModalOpenState(*root->AddComponent<Animator>(), "LevelUpPanelOpenAnim", "Background",
                           {"Background/Card", "Background/HeaderBand", "Header", "Fuel", "LevelUpCloseButton"});
    // The panel brings its own behaviour: whoever shows it only sets the levels.
    root->AddComponent<HomeLevelUpPanelController>();
    return root;
}
} // namespace

// Nothing is built at this point; the registry just receives the functions. The keys are not the
// object names: the key AlertCostPopup, for example, yields an object called AlertPopupEX1, so
// lookups must use the constants.
void RegisterPresentationTemplates(TemplateRegistry& registry) {
    registry.Register(kTextNoticeTemplate, {"presentation"}, BuildTextNotice);
    registry.Register(kCostPopupTemplate, {"presentation"}, BuildCostPopup);
    registry.Register(kLevelUpPanelTemplate, {"presentation"}, BuildLevelUpPanel);
}

} // namespace brivex
