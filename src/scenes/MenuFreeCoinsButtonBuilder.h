#pragma once
// The home panel's free-coins button "FreeCoinsButton": the video badge and coins of its art, the
// caption "FreeCoinsCaptionText" (the watch text or the countdown) and the free-coins label.
#include "platform/ui/UiRect.h"

namespace brivex {

class GameObject;
class HomeFreeCoinsButton;
class MenuController;

class MenuFreeCoinsButtonBuilder {
public:
    static HomeFreeCoinsButton* Build(GameObject& parent, const UiRect& rect, MenuController& menu);
};

} // namespace brivex
