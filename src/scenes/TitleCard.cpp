/*
 * Draws each active card's text from a cached texture, remade when the text, the pixel size or the
 * device changes.
 */
#include "scenes/TitleCard.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace brivex {

void TitleCard::Draw(RenderDevice& device) {
    // At a height of 1080 the default fraction gives 108 pixels; the floor of 8 keeps a tiny
    // window from asking for a size of zero.
    const int size = std::max(8, static_cast<int>(std::lround(sizeFraction * static_cast<float>(device.height()))));
    if (!texture_ || textureText_ != text || textureSize_ != size || textureDevice_ != &device) {
        texture_ = device.MakeText(text, size, style, color);
        textureText_ = text;
        textureSize_ = size;
        textureDevice_ = &device;
    }
    const float x = (static_cast<float>(device.width()) - static_cast<float>(texture_->width())) / 2;
    // Half the texture's height comes off, so the fraction places its middle.
    const float y = heightFraction * static_cast<float>(device.height()) - static_cast<float>(texture_->height()) / 2;
    device.DrawText(*texture_, x, y);
}

void TitleCard::DrawAll(World& world, RenderDevice& device) {
    world.ForEachObject([&](GameObject& object) {
        if (auto* card = object.GetComponent<TitleCard>(); card && card->isActiveAndEnabled()) card->Draw(device);
    });
}

} // namespace brivex
