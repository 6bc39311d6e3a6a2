/*
 * Builds the reward panel on demand from a registered template: a dimmed background and a window
 * with rays, a picture, a place for a vehicle model, a line of text and a close button. Build
 * keeps the root inactive while it creates the parts and fills the controller's fields, then
 * activates it, so the caller receives a panel that is already awake. The reward itself is not
 * chosen here.
 */
#include "scenes/MenuRewardPanelBuilder.h"

#include "core/GameSaveManager.h"
#include "menu/HomeRewardPanelController.h"
#include "platform/anim/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSpriteModel.h"
#include "scenes/UiKit.h"

namespace brivex {

void MenuRewardPanelBuilder::Register(TemplateRegistry& registry) {
    registry.Register(HomeRewardPanelController::ADDRESS, {}, [](World& w, Transform* p) { return Build(w, p); });
}

GameObject* MenuRewardPanelBuilder::Build(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("HomeRewardPanel", parent);
    root->SetActive(false); // wired first, then woken
    ui::Place(*root, UiRect::Fill());
    kit::CreateDim(*root);
    Text* title = nullptr;
    GameObject* window = kit::CreateWindow(*root, "Window", {1100, 820}, {0, -30}, &title);
    title->SetText(GameSaveManager::LoadLocalizedString("home.luckyWheel.won", "hai vinto!"));
    // Made before the picture so that the rays lie behind it.
    kit::CreateFittedPicture(*window, "Rays", "lucky_wheel_rays", UiRect::Centered({600, 600}, {0, 50}));
    Image* picture = kit::CreateFittedPicture(*window, "Picture", "ui_star", UiRect::Centered({320, 320}, {0, 60}));
    // Shares the picture's centre at (0, 60), so a reward can be shown there either as a picture
    // or as a model without moving anything.
    GameObject* model = ui::CreateRect(*window, "Model", UiRect::Centered({10, 10}, {0, 60}));
    model->AddComponent<UiSpriteModel>();
    Text* line = kit::CreateLabel(*window, "RewardText", "", UiRect::Centered({960, 110}, {0, -195}), kit::Body.Fit({30, 50}));
    Button* close = kit::CreateKitButton(*window, "RewardCloseButton", kit::ButtonStyle::Primary, "",
                                         UiRect::Centered({420, 130}, {0, -320}));
    // "Window" must match the name given to the window above, because the opening animation finds
    // its parts by name.
    kit::AddModalOpenState(*root->AddComponent<Animator>(), "RewardPanelOpenAnim", "Background", {"Window"});
    auto* controller = root->AddComponent<HomeRewardPanelController>();
    controller->_rewardText = line;
    controller->_closeText = kit::LabelOf(close);
    controller->_pictureImage = picture;
    controller->_vehicleModelPanel = model;
    controller->_closeButton = close;
    // Has to stay after the last field is set: the controller wakes here and may need its labels
    // and button at once.
    root->SetActive(true);
    return root;
}

} // namespace brivex
