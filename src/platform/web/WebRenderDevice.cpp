/*
 * Turns the game's draw calls into calls on the page's canvas, choosing for each sprite the size
 * at which the page rasterises it. DrawSprite and DrawSliced work out that size and the source and
 * target boxes, and both end in Draw, which notes pictures that are still decoding. Present closes
 * a frame: it moves the draw count, the decoding flag and the set of drawn sizes into their
 * last-frame copies. SteadySize and artPending answer from those copies, so Present has to come
 * once after each frame's drawing.
 */
#include "platform/web/WebRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/Log.h"
#include "platform/render/SliceBorders.h"
#include "platform/web/BrowserCalls.h"

namespace brivex {
namespace {

constexpr float kRasterStep = 1.25f; // sizes a picture is rasterised at, a quarter apart
constexpr int kLargestRaster = 4096;

// A text drawn once on a picture of the page, given back when the text goes.
class WebTextPicture : public TextTexture {
public:
    WebTextPicture(int id, int w, int h, float alpha) : id_(id), width_(w), height_(h), alpha_(alpha) {}
    ~WebTextPicture() override {
        if (id_ > 0) brivex_web_free_text(id_);
    }
    // The destructor gives the page's picture back, so a copy would free the same id twice.
    WebTextPicture(const WebTextPicture&) = delete;
    WebTextPicture& operator=(const WebTextPicture&) = delete;
    int width() const override { return width_; }
    int height() const override { return height_; }
    int id() const { return id_; }
    float alpha() const { return alpha_; }

private:
    int id_;
    int width_, height_;
    float alpha_;
};

int StyleNumber(FontStyle style) {
    switch (style) {
    case FontStyle::Bold: return 1;
    case FontStyle::Italic: return 2;
    case FontStyle::BoldItalic: return 3;
    case FontStyle::Regular: break;
    }
    return 0;
}

} // namespace

WebRenderDevice::WebRenderDevice() {
    int size[2] = {0, 0};
    brivex_web_canvas_size(size);
    SetSize(size[0], size[1]);
}

void WebRenderDevice::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

int WebRenderDevice::width() const { return width_; }
int WebRenderDevice::height() const { return height_; }

// The small amount taken off before rounding up keeps float error from adding a pixel: 64 at scale
// 1.25 stays 80, while 100 at 1.5625 gives 156.25 and so 157. The result is at least 1 and at most
// kLargestRaster.
int WebRenderDevice::RasterSide(float side, float scale) {
    return std::clamp(static_cast<int>(std::ceil(side * scale - 1e-3f)), 1, kLargestRaster);
}

// Rounds the scale up to a power of kRasterStep, so nearby scales share one raster and it is
// seldom enlarged. A scale of 1.3 is 1.18 steps, goes up to 2 and gives 1.5625; exactly 1.25 stays
// at one step thanks to the small amount taken off. Rounding up can pass the size cap again, which
// RasterSide then clamps.
float WebRenderDevice::RasterScale(const Sprite& sprite, float scale) const {
    const float largest = std::max(sprite.sizePx.x, sprite.sizePx.y);
    if (largest > 0) scale = std::min(scale, static_cast<float>(kLargestRaster) / largest);
    // The logarithm needs a positive scale; written this way the test catches NaN as well as zero.
    if (!(scale > 0)) return 1.0f / 64;
    const float step = std::ceil(std::log(scale) / std::log(kRasterStep) - 1e-4f);
    return std::pow(kRasterStep, step);
}

// The page is asked once for each file, and whatever number it answers is kept, also for a picture
// that turns out broken.
int WebRenderDevice::SvgOf(const Sprite& sprite) {
    auto found = svgs_.find(sprite.file);
    if (found != svgs_.end()) return found->second;
    const int svg = brivex_web_svg(sprite.file.c_str());
    svgs_.emplace(sprite.file, svg);
    return svg;
}

void WebRenderDevice::Clear(Color color) {
    brivex_web_clear(color.r, color.g, color.b);
    ++drawCalls_;
}

void WebRenderDevice::Draw(int svg, int rasterW, int rasterH, const PixelRect& src, const SpriteDraw& draw) {
    const Color& c = draw.color;
    const bool drawn = brivex_web_draw_sprite(svg, rasterW, rasterH, src.x, src.y, src.w, src.h, draw.dest.x,
                                              draw.dest.y, draw.dest.w, draw.dest.h, draw.rotationDeg, draw.pivotPx.x,
                                              draw.pivotPx.y, draw.flipX ? 1 : 0, Clamp01(c.r), Clamp01(c.g),
                                              Clamp01(c.b), Clamp01(c.a)) != 0;
    if (drawn) {
        // Only a picture still decoding sets the flag. A broken one does not, or the backend would
        // keep asking for redraws that can never complete.
        ++drawCalls_;
    } else if (brivex_web_svg_state(svg) == 0) {
        artPending_ = true;
    }
}

// Records the size for the next frame and tells whether the last frame had it too, so a new size
// gives false the first time. The key packs the picture number above 16 bits each for width and
// height; the limit checked first keeps both within their bits.
bool WebRenderDevice::SteadySize(int svg, int w, int h) {
    if (w > kLargestRaster || h > kLargestRaster) return false;
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(svg)) << 32) |
                         (static_cast<uint64_t>(w) << 16) | static_cast<uint64_t>(h);
    sizesNow_.insert(key);
    return sizesLastFrame_.count(key) > 0;
}

void WebRenderDevice::DrawSprite(const Sprite& sprite, const SpriteDraw& asked) {
    if (asked.dest.w <= 0 || asked.dest.h <= 0 || asked.color.a <= 0 || asked.fillHorizontal <= 0) return;
    const int svg = SvgOf(sprite);
    SpriteDraw draw = asked;
    // Edges on whole pixels, so pictures side by side (road tiles) meet without a seam.
    const float left = std::round(asked.dest.x), top = std::round(asked.dest.y);
    // The width comes from the two rounded edges, not from rounding the width itself. With x 10.4
    // and width 20.3 the edges are 10 and 31, so 21 pixels, and a neighbour starting at 30.7
    // begins at 31 as well.
    int rw = std::max(1, static_cast<int>(std::round(asked.dest.x + asked.dest.w) - left));
    int rh = std::max(1, static_cast<int>(std::round(asked.dest.y + asked.dest.h) - top));
    if (SteadySize(svg, rw, rh)) {
        // A picture of exactly the drawn size, on whole pixels: an unscaled copy.
        draw.dest = {left, top, static_cast<float>(rw), static_cast<float>(rh)};
        // The pivot is measured from the target's corner, so it takes up the shift of that corner
        // and the sprite still turns about the same point on screen.
        draw.pivotPx = {asked.pivotPx.x + asked.dest.x - draw.dest.x, asked.pivotPx.y + asked.dest.y - draw.dest.y};
    } else {
        // The larger of the two ratios is used, so a sprite stretched unevenly has enough pixels
        // along both axes.
        const float scale = RasterScale(sprite, std::max(asked.dest.w / std::max(sprite.sizePx.x, 1.0f),
                                                         asked.dest.h / std::max(sprite.sizePx.y, 1.0f)));
        rw = RasterSide(sprite.sizePx.x, scale);
        rh = RasterSide(sprite.sizePx.y, scale);
    }
    const float fill = std::min(draw.fillHorizontal, 1.0f);
    PixelRect src{0, 0, static_cast<float>(rw), static_cast<float>(rh)};
    if (fill >= 1) {
        Draw(svg, rw, rh, src, draw);
        return;
    }
    // A part filled from the left: the shown part stays at the picture's left, also when flipped.
    SpriteDraw part = draw;
    src.w = std::max(1.0f, std::round(static_cast<float>(rw) * fill));
    part.dest.w = draw.dest.w * fill;
    // With a target 100 wide, a fill of 0.25 and a flip, the part is 25 wide and moves right by
    // 75. A pivot of 50 then becomes -25, which is the same point on screen.
    if (draw.flipX) part.dest.x += draw.dest.w - part.dest.w;
    part.pivotPx.x = draw.pivotPx.x - (part.dest.x - draw.dest.x);
    Draw(svg, rw, rh, src, part);
}

// Cuts the picture into nine pieces by its borders and draws each into its own target box. The
// raster size follows borderScale, not the target, so a panel that changes size keeps using one
// raster.
void WebRenderDevice::DrawSliced(const Sprite& sprite, PixelRect dest, float borderScale, Color color) {
    if (dest.w <= 0 || dest.h <= 0 || color.a <= 0) return;
    SpriteDraw whole;
    whole.dest = dest;
    whole.color = color;
    if (!sprite.IsSliced()) {
        DrawSprite(sprite, whole);
        return;
    }
    const float scale = RasterScale(sprite, std::max(borderScale, 0.01f));
    const int rw = RasterSide(sprite.sizePx.x, scale), rh = RasterSide(sprite.sizePx.y, scale);
    // Taken from the final raster width, since RasterSide rounds and clamps. A sprite 50 wide at
    // scale 1.5625 is 79 pixels, so k is 1.58 and a border of 10 is cut at 16.
    const float k = static_cast<float>(rw) / std::max(sprite.sizePx.x, 1.0f);
    const float sl = std::round(sprite.border[0] * k), st = std::round(sprite.border[1] * k);
    const float sr = std::round(sprite.border[2] * k), sb = std::round(sprite.border[3] * k);
    const SliceBorders onScreen = SliceBorders::OnScreen(sprite, borderScale, dest);
    const float dl = onScreen.left, dt = onScreen.top, dr = onScreen.right, db = onScreen.bottom;
    const float sx[4] = {0, sl, static_cast<float>(rw) - sr, static_cast<float>(rw)};
    const float sy[4] = {0, st, static_cast<float>(rh) - sb, static_cast<float>(rh)};
    // Edges on whole pixels, so neighbouring pieces meet without a seam.
    const float dx[4] = {std::round(dest.x), std::round(dest.x + dl), std::round(dest.x + dest.w - dr),
                         std::round(dest.x + dest.w)};
    const float dy[4] = {std::round(dest.y), std::round(dest.y + dt), std::round(dest.y + dest.h - db),
                         std::round(dest.y + dest.h)};
    const int svg = SvgOf(sprite);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const PixelRect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SpriteDraw piece = whole;
            piece.dest = {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A border of zero, or a target too small for a middle, leaves pieces with no area.
            if (src.w <= 0 || src.h <= 0 || piece.dest.w <= 0 || piece.dest.h <= 0) continue;
            Draw(svg, rw, rh, src, piece);
        }
    }
}

void WebRenderDevice::FillRect(PixelRect rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    brivex_web_fill_rect(rect.x, rect.y, rect.w, rect.h, Clamp01(color.r), Clamp01(color.g), Clamp01(color.b),
                         Clamp01(color.a));
    ++drawCalls_;
}

std::unique_ptr<TextTexture> WebRenderDevice::MakeText(const std::string& utf8, int pixelSize, FontStyle style,
                                                       Color color) {
    int size[2] = {0, 0};
    int id = 0;
    if (pixelSize > 0 && !utf8.empty()) {
        id = brivex_web_make_text(utf8.c_str(), pixelSize, StyleNumber(style), Clamp01(color.r), Clamp01(color.g),
                                  Clamp01(color.b), size);
    }
    // The colour's alpha is not drawn into the picture but kept beside it; DrawText multiplies it
    // in, so 0.5 drawn at 0.5 shows at 0.25. Empty text still gives an object, with id 0 and no
    // size, which DrawText passes over.
    return std::make_unique<WebTextPicture>(id, size[0], size[1], color.a);
}

Vector2 WebRenderDevice::MeasureText(const std::string& utf8, int pixelSize, FontStyle style) {
    if (pixelSize <= 0 || utf8.empty()) return {0, 0};
    int size[2] = {0, 0};
    brivex_web_measure_text(utf8.c_str(), pixelSize, StyleNumber(style), size);
    return {static_cast<float>(size[0]), static_cast<float>(size[1])};
}

void WebRenderDevice::DrawText(const TextTexture& text, float x, float y, float alpha) {
    // A text made by another kind of device has no picture on this page and is ignored.
    const auto* picture = dynamic_cast<const WebTextPicture*>(&text);
    if (!picture || picture->id() <= 0 || alpha <= 0) return;
    brivex_web_draw_text(picture->id(), x, y, Clamp01(picture->alpha() * alpha));
    ++drawCalls_;
}

void WebRenderDevice::SetClip(const PixelRect* rect) {
    if (!rect) {
        brivex_web_clip(0, 0, -1, -1);
        return;
    }
    // Rounded outwards so that no partly covered pixel is lost: x 10.4 with width 5.2 clips from
    // 10 to 16. A negative width would tell the page to clear the clip, hence the floor at zero
    // below.
    const float x0 = std::floor(rect->x), y0 = std::floor(rect->y);
    const float x1 = std::ceil(rect->x + rect->w), y1 = std::ceil(rect->y + rect->h);
    // An empty clip hides everything (a clip box of no size).
    brivex_web_clip(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void WebRenderDevice::Present() {
    drawCallsLastFrame_ = drawCalls_;
    drawCalls_ = 0;
    artPendingLastFrame_ = artPending_;
    artPending_ = false;
    sizesLastFrame_.swap(sizesNow_);
    sizesNow_.clear();
    brivex_web_present();
}

// Returns false, with the reason logged, when the page gives no bytes or the write fails.
bool WebRenderDevice::SavePNG(const std::string& path) {
    int length = 0;
    uint8_t* bytes = brivex_web_png(&length);
    std::string reason = "the page gave no picture";
    bool ok = false;
    if (bytes && length > 0) {
        // Written plainly: a picture is not progress, so it never goes on to the browser's storage.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), length);
        out.close();
        // Checked after closing, since buffered bytes may fail to be written only then.
        ok = static_cast<bool>(out);
        if (!ok) reason = "the file could not be written";
    }
    // The bytes are ours to free on each path; freeing null does nothing.
    std::free(bytes);
    if (!ok) Log::Error("cannot save the picture " + path + ": " + reason);
    return ok;
}

} // namespace brivex
