#pragma once
// Short ways for scene builders to author UI in code: each makes a named object under a parent
// with its rectangle and the usual components, wired the way the screens expect.
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

namespace brivex {

class Button;
class CircularList;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
class World;

namespace ui {

// A root canvas over the screen with a 1920×1080 scaler; also makes sure the world has an
// event system and a UI renderer.
GameObject* CreateCanvas(World& world, const std::string& name, int sortingOrder = 0, float matchWidthOrHeight = 0);
// An empty rectangle (a container).
GameObject* CreateRect(GameObject& parent, const std::string& name, const UiRect& rect);
// A colour rectangle that takes taps (backgrounds, modal blockers).
GameObject* CreatePanel(GameObject& parent, const std::string& name, const UiRect& rect, Color color = Color::Clear());
Image* CreateImage(GameObject& parent, const std::string& name, const Sprite* sprite, const UiRect& rect);
// A label that does not take taps (so the button or panel below it does).
Text* CreateText(GameObject& parent, const std::string& name, const std::string& text, int fontSize, const UiRect& rect,
                 TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color::White());
// A button with its image; a non-empty label becomes child 0, named "Text", filling the button.
Button* CreateButton(GameObject& parent, const std::string& name, const Sprite* sprite, const std::string& label,
                     const UiRect& rect, int fontSize = 48);
// A horizontal slider: background, "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* CreateSlider(GameObject& parent, const std::string& name, const UiRect& rect, const Sprite* background,
                     const Sprite* fill, const Sprite* handle);
// A horizontal scroll view: "Viewport" (clipping) holding "Content", which scene code fills.
ScrollRect* CreateScrollView(GameObject& parent, const std::string& name, const UiRect& rect, float contentWidth);
// A circular list filling a rectangle; give it a bank with SetBank.
CircularList* CreateCircularList(GameObject& parent, const std::string& name, const UiRect& rect);

// Applies a UiRect to an object's rectangle (adding one when it has none).
void Place(GameObject& object, const UiRect& rect);

} // namespace ui
} // namespace brivex
