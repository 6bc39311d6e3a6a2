#pragma once
// What the renderer draws with: the backend (a window, or an off-screen surface for headless
// screenshots) implements it over SDL; everything above draws through it. Coordinates are output
// pixels, origin top-left, y down.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/UniqueSerial.h"
#include "platform/render/Sprite.h"

namespace brivex {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0; // top-left origin
};

// A drawn text, kept by whoever made it so that the same text is not rasterised every frame.
class TextTexture {
public:
    virtual ~TextTexture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Tells this text from any other made in the run, also one made later at the same address.
    uint64_t serial() const { return serial_.value(); }

private:
    UniqueSerial serial_;
};

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

struct SpriteDraw {
    PixelRect dest;            // where the sprite's rectangle lands (before rotation)
    float rotationDeg = 0;     // clockwise on screen, about pivotPx
    Vector2 pivotPx{0, 0};     // rotation centre, relative to dest's top-left
    Color color = Color::White();
    bool flipX = false;
    // Partial fill (progress bars, radial timers): 0..1 of the sprite shown from the left.
    float fillHorizontal = 1;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) = 0;
    // Nine-slice: the borders keep their size (times borderScale), the middle stretches.
    virtual void DrawSliced(const Sprite& sprite, PixelRect dest, float borderScale, Color color) = 0;
    virtual void FillRect(PixelRect rect, Color color) = 0;
    virtual std::unique_ptr<TextTexture> MakeText(const std::string& utf8, int pixelSize, FontStyle style,
                                                  Color color) = 0;
    virtual void DrawText(const TextTexture& text, float x, float y, float alpha = 1) = 0;
    // Size a text would have when drawn; backends with a cheaper way than drawing it override this.
    virtual Vector2 MeasureText(const std::string& utf8, int pixelSize, FontStyle style) {
        auto t = MakeText(utf8, pixelSize, style, Color::White());
        return t ? Vector2{static_cast<float>(t->width()), static_cast<float>(t->height())} : Vector2{0, 0};
    }
    virtual void SetClip(const PixelRect* rect) = 0; // nullptr clears
    // True when the sprite drawn at that size, at full strength, leaves no pixel see-through
    // (a device that cannot tell says false).
    virtual bool DrawsOpaque(const Sprite& /*sprite*/, Vector2 /*drawnPx*/) { return false; }
    virtual void Present() = 0;
    // Writes what was last drawn as a PNG; false (and a log line) when it cannot.
    virtual bool SavePNG(const std::string& path) = 0;
    // The scene was replaced: pictures only the old scene drew may be let go.
    virtual void SceneReplaced() {}
    // Counts of the last frame, for benchmarks.
    virtual int DrawCallsLastFrame() const { return 0; }
    // Memory held in textures (pictures and texts) now.
    virtual size_t TextureBytes() const { return 0; }
};

} // namespace brivex
