#pragma once
// One call the SDL render device made for a frame, as it gave it to SDL: what benchmarks replay
// (a frame's draw list, drawn again by a bare SDL program) and what tests read to see which
// texture a sprite was drawn from.
#include "platform/engine/Math.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Sprite.h"

struct SDL_Texture;

namespace brivex {

struct SdlDrawCall {
    enum class Kind { Clear, Sprite, Text, Fill, Clip };
    Kind kind = Kind::Sprite;
    // The texture drawn from (sprites, texts): only valid until the frame is over.
    SDL_Texture* texture = nullptr;
    const Sprite* sprite = nullptr; // sprites: what was drawn
    int textureWidth = 0, textureHeight = 0;
    // Sprites: the size the sprite was wanted at, in pixels (a nine-slice: its whole picture at
    // the border scale), which a texture drawn without scaling would have.
    Vector2 drawnSize{0, 0};
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0; // part of the texture
    PixelRect dest;                              // where it went; the clip box for Clip
    bool noClip = false;                         // Clip: the clip was cleared
    float angle = 0;                             // clockwise, about centre
    Vector2 centre{0, 0};                        // relative to dest's top-left
    bool flipX = false;
    Color color = Color::White(); // tint (texts: alpha only), fill or clear colour
};

} // namespace brivex
