#pragma once
// The home panel's free-coins button "FreeCoinsButton" with its caption.
#include "platform/ui/UiRect.h"

namespace brivex {

class GameObject;
class HomeFreeCoinsButton;

class MenuFreeCoinsButtonBuilder {
public:
    static HomeFreeCoinsButton* Build(GameObject& parent, const UiRect& rect);
};

} // namespace brivex
