#pragma once
// Drawing straight into a 32-bit ARGB picture in memory, for what the software renderer does
// slowly: a turned, mirrored or see-through picture and a fill (it blends even a solid one). Its own versions
// make full-size copies or blend pixel by pixel through general code (the lucky wheel's panel,
// with its dimmed backdrop and faint glow, cost 34 ms a frame that way); these walk each output
// row once, only over the part the picture covers. Pictures are sampled at the nearest pixel,
// as the renderer does.
#include <cstdint>

namespace brivex {

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// Pixels in memory, ARGB8888 (straight alpha), rows `pitch` pixels apart.
struct ArgbPixels {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

struct BlitDraw {
    PixelBox source;                  // the part of the source that is drawn
    float x = 0, y = 0, w = 0, h = 0; // where it lands before turning (output pixels)
    float degrees = 0;                // clockwise on screen
    float pivotX = 0, pivotY = 0;     // the turn's centre, from the landing rectangle's top-left
    bool flipX = false;               // mirrored left to right before turning
    uint32_t tint = 0xffffffffu;      // ARGB multiplied into every pixel
};

class MemoryBlit {
public:
    // The output pixels the drawn picture can touch, cut to `clip` (empty when none).
    static PixelBox Bounds(const BlitDraw& draw, PixelBox clip);
    // Blends the (turned, mirrored, tinted) source over `target` inside `clip`.
    static void Draw(const ArgbPixels& source, const BlitDraw& draw, ArgbPixels target, PixelBox clip);
    // Blends `argb` over every pixel of `box` (cut to the target).
    static void Fill(ArgbPixels target, PixelBox box, uint32_t argb);
};

} // namespace brivex
