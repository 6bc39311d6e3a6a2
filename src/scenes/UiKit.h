#pragma once
// The game's UI kit: the building blocks every screen is made of, in one look. Modal panels over a
// dimmed screen, headed windows, kit buttons with their pressed and disabled looks, icon buttons,
// labels, and the pop and bump animation states panels use. Race, academy and menu screens alike.
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

namespace brivex {

class Animator;
class Button;
class GameObject;
class Text;

namespace kit {

enum class ButtonStyle { Primary, Secondary, Accent };

inline const Color kInk = Color::FromHex("#1e2235");
inline const Color kGold = Color::FromHex("#ffc933");
inline const Color kDim{0.02f, 0.03f, 0.08f, 0.7f};

// A full-screen panel whose first child is a dimmed background that swallows taps; inactive.
GameObject* CreateModal(GameObject& parent, const std::string& name);
// A light window ("Window") with a header strip carrying the title label ("Title").
GameObject* CreateWindow(GameObject& parent, const std::string& name, Vector2 size, Vector2 position, Text** title);
Button* CreateKitButton(GameObject& parent, const std::string& name, ButtonStyle style, const std::string& label,
                        const UiRect& rect, int fontSize = 50);
// A round icon button (pause, close...) from its sprite address; the pressed look is "_pressed".
Button* CreateIconButton(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect);
Text* CreateLabel(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                  const UiRect& rect, TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color::White(),
                  bool bold = false);
// The label of a kit button (its child "Text").
Text* LabelOf(Button* button);
// A pop-in state (scale from `from` to 1) and a scale bump, for panels and figures.
void AddPopState(Animator& animator, const std::string& state, const std::string& path, float from, float length);
void AddBumpState(Animator& animator, const std::string& state, float peak, float length);

} // namespace kit
} // namespace brivex
