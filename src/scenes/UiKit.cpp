#include "scenes/UiKit.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/SceneArt.h"

namespace brivex::kit {
namespace {

const char* StyleSprite(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary: return "ui_button_primary";
    case ButtonStyle::Secondary: return "ui_button_secondary";
    case ButtonStyle::Accent: return "ui_button_accent";
    }
    return "ui_button_primary";
}

// Whole, even canvas units keep the header's nine slices edge to edge when centred.
float HeaderWidth(float windowWidth) { return 2 * std::round(windowWidth * 0.36f); }

void UseSpriteLooks(Button* button, const std::string& sprite, const std::string& disabled) {
    button->transition = Button::Transition::SpriteSwap;
    button->pressedSprite = SceneSprite(sprite + "_pressed");
    if (!disabled.empty()) button->disabledSprite = SceneSprite(disabled);
}

} // namespace

GameObject* CreateModal(GameObject& parent, const std::string& name) {
    GameObject* modal = ui::CreateRect(parent, name, UiRect::Fill());
    modal->SetActive(false);
    // Stretched well past the safe area so the dim reaches the notch side too.
    ui::CreatePanel(*modal, "Background", UiRect::Fill(-400), kDim);
    return modal;
}

GameObject* CreateWindow(GameObject& parent, const std::string& name, Vector2 size, Vector2 position, Text** title) {
    Image* frame = ui::CreateImage(parent, name, SceneSprite("ui_panel"), UiRect::Centered(size, position));
    frame->type = Image::Type::Sliced;
    GameObject& window = frame->gameObject();
    Image* header = ui::CreateImage(window, "Header", SceneSprite("ui_panel_header"),
                                    UiRect::Anchored({0.5f, 1}, {0, 50}, {HeaderWidth(size.x), 130}));
    header->type = Image::Type::Sliced;
    Text* label = CreateLabel(header->gameObject(), "Title", "", 62, UiRect::Fill(20), TextAnchor::MiddleCenter,
                              Color::White(), true);
    label->bestFit = true;
    label->minSize = 36;
    label->maxSize = 62;
    if (title) *title = label;
    return &window;
}

Button* CreateKitButton(GameObject& parent, const std::string& name, ButtonStyle style, const std::string& label,
                        const UiRect& rect, int fontSize) {
    const std::string sprite = StyleSprite(style);
    // Always with a label child, so the race controller can write one later.
    Button* button = ui::CreateButton(parent, name, SceneSprite(sprite), label.empty() ? " " : label, rect, fontSize);
    button->targetGraphic->type = Image::Type::Sliced;
    UseSpriteLooks(button, sprite, "ui_button_disabled");
    if (Text* text = LabelOf(button)) {
        text->bold = true;
        text->bestFit = true;
        text->minSize = 28;
        text->maxSize = fontSize;
        text->wrap = true;
        ui::Place(text->gameObject(), {{0, 0}, {1, 1}, {0, 6}, {-56, -36}, {0.5f, 0.5f}});
    }
    return button;
}

Button* CreateIconButton(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect) {
    Button* button = ui::CreateButton(parent, name, SceneSprite(sprite), "", rect);
    UseSpriteLooks(button, sprite, "");
    return button;
}

Text* CreateLabel(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                  const UiRect& rect, TextAnchor alignment, Color color, bool bold) {
    Text* label = ui::CreateText(parent, name, text, fontSize, rect, alignment, color);
    label->bold = bold;
    return label;
}

Text* LabelOf(Button* button) {
    if (!button) return nullptr;
    Transform* child = button->transform().Find("Text");
    return child ? child->gameObject().GetComponent<Text>() : nullptr;
}

void AddPopState(Animator& animator, const std::string& state, const std::string& path, float from, float length) {
    AnimationClip clip;
    clip.name = state;
    clip.length = length;
    clip.Track(path, AnimProperty::Scale, {{0, from}, {length * 0.7f, 1.06f, Ease::Out}, {length, 1, Ease::InOut}});
    animator.AddState(std::move(clip));
}

void AddBumpState(Animator& animator, const std::string& state, float peak, float length) {
    AnimationClip clip;
    clip.name = state;
    clip.length = length;
    clip.Track("", AnimProperty::Scale, {{0, 1}, {length * 0.4f, peak, Ease::Out}, {length, 1, Ease::InOut}});
    animator.AddState(std::move(clip));
}

} // namespace brivex::kit
