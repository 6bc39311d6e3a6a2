/*
 * Writes the sprite straight into the object's UI image, null included; without an image the call
 * does nothing.
 */
#include "race/RaceUiSpriteImage.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace brivex {

void RaceUiSpriteImage::SetSprite(const Sprite* sprite) {
    if (Image* image = gameObject().GetComponent<Image>()) image->sprite = sprite;
}

} // namespace brivex
