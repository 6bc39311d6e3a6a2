#include "scenes/PresentationTemplates.h"

#include "menu/HomeLevelUpPanelController.h"
#include "platform/anim/Animator.h"
#include "platform/assets/SceneArt.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {
const Color kNoticeDim{0.02f, 0.03f, 0.08f, 0.72f};
const Color kNoticeGold = Color::FromHex("#ffd23f");
const Color kNoticeInk = Color::FromHex("#1d2340");

GameObject* Root(World& world, const char* name, Transform* parent) {
    GameObject* root = world.CreateObject(name, parent);
    ui::Place(*root, UiRect::Fill());
    return root;
}

// A small notice near the top of the screen; it takes no taps so play goes on under it.
// The frame is the root's own image, so the text is child 0.
GameObject* BuildTextNotice(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("TextNotice", parent);
    ui::Place(*root, UiRect::Anchored({0.5f, 0.78f}, {0, 0}, {1100, 150}));
    auto* frame = root->AddComponent<Image>();
    frame->sprite = SceneSprite("ui_panel_dark");
    frame->type = Image::Type::Sliced;
    frame->raycastTarget = false;
    kit::CreateLabel(*root, "AlertText", "", UiRect::Fill(28), kit::Bright.Fit({28, 46}));
    return root;
}

GameObject* BuildCostPopup(World& world, Transform* parent) {
    GameObject* root = Root(world, "AlertPopupEX1", parent);
    // 0: full-screen background button (closes), 1: decoration, 2: content, 3: confirm, 4: cancel.
    Button* background = ui::CreateButton(*root, "BackgroundButton", nullptr, "", UiRect::Fill());
    background->targetGraphic->color = kNoticeDim;
    background->transition = Button::Transition::None;
    ui::CreateImage(*root, "Frame", SceneSprite("ui_panel"), UiRect::Centered({1000, 680}, {0, 10}));
    GameObject* content = ui::CreateRect(*root, "Content", UiRect::Centered({880, 480}, {0, 70}));
    kit::CreateLabel(*content, "Message", "", {{0, 1}, {1, 1}, {0, -90}, {0, 180}, {0.5f, 0.5f}}, kit::Body.Fit({30, 50}).Tinted(kNoticeInk));
    ui::CreateText(*content, "PlayerCoinsLabel", "", 40, {{0, 0.5f}, {0.6f, 0.5f}, {0, -30}, {0, 70}, {0.5f, 0.5f}},
                   TextAnchor::MiddleRight, kNoticeInk);
    ui::CreateText(*content, "PlayerCoinsValue", "", 44, {{0.62f, 0.5f}, {1, 0.5f}, {0, -30}, {0, 70}, {0.5f, 0.5f}},
                   TextAnchor::MiddleLeft, kNoticeInk)->bold = true;
    ui::CreateText(*content, "CostLabel", "", 40, {{0, 0.5f}, {0.6f, 0.5f}, {0, -110}, {0, 70}, {0.5f, 0.5f}},
                   TextAnchor::MiddleRight, kNoticeInk);
    ui::CreateText(*content, "CostValue", "", 44, {{0.62f, 0.5f}, {1, 0.5f}, {0, -110}, {0, 70}, {0.5f, 0.5f}},
                   TextAnchor::MiddleLeft, kNoticeInk)->bold = true;
    Button* confirm = ui::CreateButton(*root, "ConfirmButton", SceneSprite("ui_button_primary"), "Acquista",
                                       UiRect::Centered({360, 130}, {200, -200}), 46);
    confirm->pressedSprite = SceneSprite("ui_button_primary_pressed");
    Button* cancel = ui::CreateButton(*root, "CancelButton", SceneSprite("ui_button_secondary"), "Cancella",
                                      UiRect::Centered({360, 130}, {-200, -200}), 46);
    cancel->pressedSprite = SceneSprite("ui_button_secondary_pressed");
    kit::AddModalOpenState(*root->AddComponent<Animator>(), "CostPopupOpenAnim", "BackgroundButton",
                           {"Frame", "Content", "ConfirmButton", "CancelButton"});
    return root;
}

GameObject* BuildLevelUpPanel(World& world, Transform* parent) {
    GameObject* root = Root(world, "HomeLevelUpPanel", parent);
    // 0: dim background that swallows taps, with the card the panel sits on.
    GameObject* background = ui::CreatePanel(*root, "Background", UiRect::Fill(), kNoticeDim);
    ui::CreateImage(*background, "Card", SceneSprite("ui_panel_dark"), UiRect::Centered({1240, 820}, {0, 40}))->type =
        Image::Type::Sliced;
    ui::CreateImage(*background, "HeaderBand", SceneSprite("ui_panel_header"), UiRect::Centered({1000, 120}, {0, 180}));
    // 1: header: 0 badge, 1 title 1, 2 title 2, 3 frame, 4 arrow, 5 levels (0 old, 1 new).
    GameObject* header = ui::CreateRect(*root, "Header", UiRect::Centered({1000, 520}, {0, 140}));
    Image* badge = ui::CreateImage(*header, "Badge", SceneSprite("ui_badge_level"), UiRect::Centered({200, 200}, {0, 190}));
    // The badge's blue face carries a gold star, so it reads as a rank and not an empty ball.
    ui::CreateImage(badge->gameObject(), "Star", SceneSprite("ui_star"), UiRect::Centered({110, 110}, {0, 2}));
    Text* title1 = ui::CreateText(*header, "Title1", "", 64, UiRect::Centered({1000, 90}, {0, 40}), TextAnchor::MiddleCenter, kNoticeGold);
    title1->bold = true;
    ui::CreateText(*header, "Title2", "", 44, UiRect::Centered({1000, 70}, {0, -40}), TextAnchor::MiddleCenter);
    ui::CreateImage(*header, "Frame", SceneSprite("ui_panel_inset"), UiRect::Centered({560, 150}, {0, -160}));
    ui::CreateImage(*header, "Arrow", SceneSprite("ui_arrow_up"), UiRect::Centered({90, 90}, {0, -160}))
        ->transform().SetLocalRotation(-90);
    GameObject* levels = ui::CreateRect(*header, "Levels", UiRect::Centered({560, 150}, {0, -160}));
    ui::CreateText(*levels, "OldLevel", "", 84, {{0, 0}, {0.4f, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, TextAnchor::MiddleCenter,
                   Color::FromHex("#6b6f86"))->bold = true;
    ui::CreateText(*levels, "NewLevel", "", 96, {{0.6f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, TextAnchor::MiddleCenter,
                   Color::FromHex("#e8590c"))->bold = true;
    // 2: a spacer between the level and the tank.
    ui::CreateRect(*root, "Spacer", UiRect::Centered({10, 10}, {0, -170}));
    // 3: fuel: 0 frame, 1 can, 2 arrow, 3 old capacity, 4 new capacity.
    GameObject* fuel = ui::CreateRect(*root, "Fuel", UiRect::Centered({760, 130}, {0, -250}));
    ui::CreateImage(*fuel, "Frame", SceneSprite("ui_panel_dark"), UiRect::Fill());
    ui::CreateImage(*fuel, "FuelCan", SceneSprite("ui_fuel_can"), UiRect::Anchored({0, 0.5f}, {30, 0}, {96, 96}));
    ui::CreateImage(*fuel, "Arrow", SceneSprite("ui_arrow_up"), UiRect::Centered({70, 70}, {70, 0}))
        ->transform().SetLocalRotation(-90);
    ui::CreateText(*fuel, "OldFuel", "", 54, {{0.16f, 0}, {0.52f, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, TextAnchor::MiddleCenter,
                   Color(1, 1, 1, 0.75f));
    ui::CreateText(*fuel, "NewFuel", "", 60, {{0.6f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, TextAnchor::MiddleCenter,
                   kNoticeGold)->bold = true;
    // 4: close button.
    Button* close = ui::CreateButton(*root, "LevelUpCloseButton", SceneSprite("ui_button_close"), "",
                                     UiRect::Anchored({0.5f, 0.5f}, {555, 385}, {112, 112}));
    close->pressedSprite = SceneSprite("ui_button_close_pressed");
    kit::AddModalOpenState(*root->AddComponent<Animator>(), "LevelUpPanelOpenAnim", "Background",
                           {"Background/Card", "Background/HeaderBand", "Header", "Fuel", "LevelUpCloseButton"});
    // The panel brings its own behaviour: whoever shows it only sets the levels.
    root->AddComponent<HomeLevelUpPanelController>();
    return root;
}
} // namespace

void RegisterPresentationTemplates(TemplateRegistry& registry) {
    registry.Register(kTextNoticeTemplate, {"presentation"}, BuildTextNotice);
    registry.Register(kCostPopupTemplate, {"presentation"}, BuildCostPopup);
    registry.Register(kLevelUpPanelTemplate, {"presentation"}, BuildLevelUpPanel);
}

} // namespace brivex
