#pragma once
// A race screen picture whose sprite the race controller swaps (a start light), shown by the UI
// image on the same object.
#include "platform/engine/Component.h"
#include "race/IRaceSpriteImage.h"

namespace brivex {

class Image;

class RaceUiSpriteImage : public Component, public IRaceSpriteImage {
public:
    void SetSprite(const Sprite* sprite) override;
};

} // namespace brivex
