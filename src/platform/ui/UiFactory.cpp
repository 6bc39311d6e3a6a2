/*
 * Builds ready-made UI objects, from a plain rectangle up to sliders and scroll views, by stacking
 * simpler steps. Place sets the geometry, CreateRect makes a child and places it, and CreateImage
 * or CreatePanel adds an Image. The controls then add their own component to that object and link
 * it to the parts made under it. CreateCanvas comes first, as the other builders need a parent
 * object. Buttons and sliders given no sprite use plain colours.
 */
#include "platform/ui/UiFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CircularList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace brivex::ui {

void Place(GameObject& object, const UiRect& rect) {
    RectTransform* rt = object.GetComponent<RectTransform>();
    // An existing RectTransform is reused, so Place can also move an object later; it overwrites
    // pivot, anchors, size and position.
    if (!rt) rt = object.AddComponent<RectTransform>();
    rt->SetPivot(rect.pivot);
    rt->SetAnchors(rect.anchorMin, rect.anchorMax);
    rt->SetSizeDelta(rect.sizeDelta);
    rt->SetAnchoredPosition(rect.anchoredPosition);
}

GameObject* CreateCanvas(World& world, const std::string& name, int sortingOrder, float matchWidthOrHeight) {
    EventSystem::Ensure(world);
    UiRenderer::Install(world);
    GameObject* object = world.CreateObject(name);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    object->AddComponent<CanvasScaler>()->matchWidthOrHeight = matchWidthOrHeight;
    // Lays out at once, after the scaler has its setting, instead of waiting for the next Collect.
    canvas->UpdateLayout();
    return object;
}

GameObject* CreateRect(GameObject& parent, const std::string& name, const UiRect& rect) {
    GameObject* object = parent.world().CreateObject(name, &parent.transform());
    Place(*object, rect);
    return object;
}

GameObject* CreatePanel(GameObject& parent, const std::string& name, const UiRect& rect, Color color) {
    GameObject* object = CreateRect(parent, name, rect);
    object->AddComponent<Image>()->color = color;
    return object;
}

Image* CreateImage(GameObject& parent, const std::string& name, const Sprite* sprite, const UiRect& rect) {
    GameObject* object = CreateRect(parent, name, rect);
    auto* image = object->AddComponent<Image>();
    image->sprite = sprite;
    if (sprite && sprite->IsSliced()) image->type = Image::Type::Sliced;
    return image;
}

Text* CreateText(GameObject& parent, const std::string& name, const std::string& text, int fontSize, const UiRect& rect,
                 TextAnchor alignment, Color color) {
    GameObject* object = CreateRect(parent, name, rect);
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    // Best fit starts from maxSize, so a label that turns it on shrinks from its given size and
    // not from the default 40. Code that changes fontSize later must change this too.
    label->maxSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // Taps pass through to what lies behind, such as the button under its caption. A label that
    // should take taps itself needs this turned on again.
    label->raycastTarget = false;
    return label;
}

Button* CreateButton(GameObject& parent, const std::string& name, const Sprite* sprite, const std::string& label,
                     const UiRect& rect, int fontSize) {
    Image* image = CreateImage(parent, name, sprite, rect);
    if (!sprite) image->color = Color{0.9f, 0.9f, 0.9f, 1};
    auto* button = image->gameObject().AddComponent<Button>();
    // TabGroup swaps a tab's sprite through this link.
    button->targetGraphic = image;
    if (!label.empty()) {
        Text* text = CreateText(image->gameObject(), "Text", label, fontSize, UiRect::Fill(8));
        // White on a sprite, black on the light grey used without one.
        text->color = sprite ? Color::White() : Color::Black();
    }
    return button;
}

Slider* CreateSlider(GameObject& parent, const std::string& name, const UiRect& rect, const Sprite* background,
                     const Sprite* fill, const Sprite* handle) {
    Image* track = CreateImage(parent, name, background, rect);
    if (!background) track->color = Color{0.2f, 0.2f, 0.2f, 1};
    auto* slider = track->gameObject().AddComponent<Slider>();
    GameObject* fillArea = CreateRect(track->gameObject(), "Fill Area", UiRect::Fill());
    Image* fillImage = CreateImage(*fillArea, "Fill", fill, UiRect::Fill());
    // Presses on the fill fall through to the track, whose object holds the Slider.
    fillImage->raycastTarget = false;
    if (!fill) fillImage->color = Color{0.3f, 0.7f, 1, 1};
    slider->fillRect = &fillImage->rectTransform();
    GameObject* handleArea = CreateRect(track->gameObject(), "Handle Slide Area", UiRect::Fill());
    // The handle is as wide as the track's sizeDelta.y, so 48 gives 48. A track stretched by its
    // anchors can have zero or less there, and 60 is used.
    const float h = rect.sizeDelta.y > 0 ? rect.sizeDelta.y : 60;
    // The anchors stretch the handle over the full height of its area, so only the width is given.
    Image* handleImage = CreateImage(*handleArea, "Handle", handle, {{0, 0}, {0, 1}, {0, 0}, {h, 0}, {0.5f, 0.5f}});
    if (!handle) handleImage->color = Color::White();
    slider->handleRect = &handleImage->rectTransform();
    // Comes after both rectangles are linked, so they can follow the starting value, and raises no
    // change event.
    slider->SetValueWithoutNotify(0);
    return slider;
}

ScrollRect* CreateScrollView(GameObject& parent, const std::string& name, const UiRect& rect, float contentWidth) {
    // A panel and not a bare rectangle: TopmostAt finds only graphics, so gaps between the content
    // need an Image to catch a drag.
    GameObject* root = CreatePanel(parent, name, rect);
    auto* scroll = root->AddComponent<ScrollRect>();
    GameObject* viewport = CreateRect(*root, "Viewport", UiRect::Fill());
    // Clips the content and its children to the viewport; the root's own Image lies outside the
    // mask.
    viewport->AddComponent<RectMask>();
    // Held at the left edge, as high as the viewport and contentWidth wide. Content of 1500 in a
    // view of 600 leaves 900 to scroll sideways.
    GameObject* content = CreateRect(*viewport, "Content", {{0, 0}, {0, 1}, {0, 0}, {contentWidth, 0}, {0, 1}});
    scroll->viewport = viewport->GetComponent<RectTransform>();
    scroll->content = content->GetComponent<RectTransform>();
    return scroll;
}

CircularList* CreateCircularList(GameObject& parent, const std::string& name, const UiRect& rect) {
    // A clear panel so a drag anywhere on the list (not just on a box) turns it.
    GameObject* object = CreatePanel(parent, name, rect);
    return object->AddComponent<CircularList>();
}

} // namespace brivex::ui
