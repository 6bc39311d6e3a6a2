#pragma once
// Drawing on the page's canvas (its 2D context). The browser rasterises each SVG itself and keeps
// the pictures: a sprite drawn at the same size two frames running gets a picture of exactly that
// size, copied unscaled on whole pixels (a scaled copy costs the page several times more); one
// whose size keeps changing (a pop, a bump) is drawn scaled from sizes a quarter apart, so an
// animation does not rasterise a picture every frame. Texts are drawn once into pictures kept by
// the caller, in the game's DejaVu faces.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/render/RenderDevice.h"

namespace brivex {

class WebRenderDevice : public RenderDevice {
public:
    WebRenderDevice();
    int width() const override;
    int height() const override;
    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void DrawSliced(const Sprite& sprite, PixelRect dest, float borderScale, Color color) override;
    void FillRect(PixelRect rect, Color color) override;
    std::unique_ptr<TextTexture> MakeText(const std::string& utf8, int pixelSize, FontStyle style,
                                          Color color) override;
    void DrawText(const TextTexture& text, float x, float y, float alpha = 1) override;
    Vector2 MeasureText(const std::string& utf8, int pixelSize, FontStyle style) override;
    void SetClip(const PixelRect* rect) override;
    void Present() override;
    bool SavePNG(const std::string& path) override;
    int DrawCallsLastFrame() const override { return drawCallsLastFrame_; }

    // Pictures still being decoded by the browser were skipped in the last frame.
    bool artPending() const { return artPendingLastFrame_; }
    void SetSize(int width, int height);

    // The size a sprite is rasterised at to be drawn at `scale` of its own size.
    static int RasterSide(float side, float scale);

private:
    int SvgOf(const Sprite& sprite);
    float RasterScale(const Sprite& sprite, float scale) const;
    void Draw(int svg, int rasterW, int rasterH, const PixelRect& src, const SpriteDraw& draw);
    // True when the sprite was drawn at this whole-pixel size in the last frame too.
    bool SteadySize(int svg, int w, int h);

    std::map<std::string, int> svgs_; // file → the page's picture
    std::unordered_set<uint64_t> sizesNow_, sizesLastFrame_;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0, drawCallsLastFrame_ = 0;
    bool artPending_ = false, artPendingLastFrame_ = false;
};

} // namespace brivex
