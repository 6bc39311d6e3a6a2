#pragma once
// Small pieces the tracks, mode and academy screens are laid out with: rectangles measured from a
// parent's top-left corner (as the art's notes give them), and the dark pill with an icon and a count ("3/12").
#include <string>

#include "platform/ui/UiRect.h"

namespace brivex {

class GameObject;
class Image;
class Text;

class MenuCardParts {
public:
    // A rectangle by its top-left corner and size, in a parent measured from its top-left.
    static UiRect TopLeft(float x, float y, float w, float h);
    // A rectangle by its centre and size, in a parent measured from its top-left.
    static UiRect CentredAt(float x, float y, float w, float h);
    // A dark pill with the icon at its left and a gold count label (name + "Text") beside it;
    // returns the label.
    static Text* CountPill(GameObject& parent, const std::string& name, const std::string& icon, const UiRect& rect);
};

} // namespace brivex
