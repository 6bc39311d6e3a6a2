/*
 * Builds the free-coins button with its two labels, pressed and disabled pictures and bump
 * animation, then connects it to its controller. The object is off while this happens and is
 * switched on last, so the controller wakes with its fields set.
 */
#include "scenes/MenuFreeCoinsButtonBuilder.h"

#include "menu/HomeFreeCoinsButton.h"
#include "menu/MenuController.h"
#include "platform/anim/Animator.h"
#include "scenes/SceneArt.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/UiKit.h"

namespace brivex {

HomeFreeCoinsButton* MenuFreeCoinsButtonBuilder::Build(GameObject& parent, const UiRect& rect, MenuController& menu) {
    Button* button = ui::CreateButton(parent, "FreeCoinsButton", SceneSprite("free_coins_button"), "", rect);
    button->targetGraphic->type = Image::Type::Sliced;
    button->transition = Button::Transition::SpriteSwap;
    button->pressedSprite = SceneSprite("free_coins_button_pressed");
    button->disabledSprite = SceneSprite("free_coins_button_disabled");
    GameObject& root = button->gameObject();
    root.SetActive(false); // its behaviour wakes up once wired
    // Between the video badge (the art's left 130 units) and the coins (its right 96): two lines
    // over one, none smaller than a player reads on a 4:3 screen.
    constexpr float kLeft = 130, kRight = 96;
    // The label stretches with the button, so its margins come from a size and a shift: 226
    // narrower and moved right by 17 leaves 113 + 17 = 130 free on the left and 113 - 17 = 96 on
    // the right. This one takes the upper half of the button, the caption the lower.
    Text* label = kit::CreateLabel(root, "FreeCoinsLabel", "", {{0, 0.5f}, {1, 1}, {(kLeft - kRight) / 2, -4}, {-(kLeft + kRight), -10}, {0.5f, 0.5f}},
                                   kit::Bright.Fit({28, 30}).Tinted(Color::FromHex("#fff6c4")));
    label->lineSpacing = 0.85f;
    Text* caption = kit::CreateLabel(root, "FreeCoinsCaptionText", "",
                                     {{0, 0}, {1, 0.5f}, {(kLeft - kRight) / 2, 12}, {-(kLeft + kRight), -14}, {0.5f, 0.5f}},
                                     kit::Bright.Fit({28, 40}).OneLine());
    auto* animator = root.AddComponent<Animator>();
    kit::AddBumpState(*animator, "FreeCoinsBumpAnim", 1.06f, 0.3f);
    auto* controller = root.AddComponent<HomeFreeCoinsButton>();
    // These fields must be filled before the object is switched on below.
    controller->_freeCoinsButton = button;
    controller->_trad_watchAdText = caption;
    controller->_trad_freeCoinsText = label;
    controller->_menuController = &menu;
    root.SetActive(true);
    return controller;
}

} // namespace brivex
