/*
 * Draws sprites, nine-slices, fills and texts through an SDL renderer that targets either a window
 * or a surface in memory. A frame runs from Clear through the drawing calls to Present; the clear
 * is held back and issued by the first drawing that needs it, or dropped when an opaque fill
 * covers the whole picture. With a surface, fills and many turned, mirrored or tinted sprites are
 * blended straight into its pixels, so SDL's queued commands must be flushed before such a write
 * to keep the drawing order. A window's frame is held after Present until PresentPending shows it.
 * Sprite textures come from a cache tied to the current renderer, while texts own theirs and learn
 * through a shared byte counter whether that renderer still exists.
 */
#include "platform/sdl/SdlRenderDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/DurableWrite.h"
#include "platform/Log.h"
#include "platform/render/SliceBorders.h"
#include "platform/sdl/MemoryBlit.h"

namespace brivex {
namespace {

#ifndef BRIVEX_FONT_DIR
// Joined to the file name with a slash, so a replacement defined by the build needs no trailing
// one.
#define BRIVEX_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128, and 0.999 gives
// 254.7 and so 255, which later checks treat as full strength.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_FRect ToSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// Alpha sits in the top byte, matching the ARGB8888 surfaces the memory blits write to: opaque red
// packs to 0xffff0000.
uint32_t PackedArgb(Color c) {
    return static_cast<uint32_t>(Channel(c.a)) << 24 | static_cast<uint32_t>(Channel(c.r)) << 16 |
           static_cast<uint32_t>(Channel(c.g)) << 8 | Channel(c.b);
}

// A text drawn once into a texture of its own. It may outlive the device or the renderer it was
// made for, and must then leave the texture alone, because SDL_DestroyRenderer frees the textures
// that belong to it.
class SdlTextTexture : public TextTexture {
public:
    // `deviceTextBytes` counts the bytes of the device's texts; it is gone with the device.
    SdlTextTexture(SDL_Texture* texture, int w, int h, float alpha, const std::shared_ptr<size_t>& deviceTextBytes)
        : texture_(texture), width_(w), height_(h), alpha_(alpha), deviceTextBytes_(deviceTextBytes) {
        // A text without a texture adds nothing here and takes nothing off in the destructor, so
        // the two stay in balance.
        if (texture_) *deviceTextBytes += Bytes();
    }
    ~SdlTextTexture() override {
        // The weak pointer doubles as a sign of life: it no longer locks once the device is
        // destroyed or ResizeOffscreen has swapped the counter, and in both cases the texture goes
        // with its renderer. Destroying it here as well would free it twice.
        const auto bytes = deviceTextBytes_.lock();
        if (!texture_ || !bytes) return;
        SDL_DestroyTexture(texture_);
        *bytes -= std::min(*bytes, Bytes());
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    SDL_Texture* texture() const { return texture_; }
    float alpha() const { return alpha_; }

private:
    SDL_Texture* texture_;
    int width_, height_;
    float alpha_;
    // Four bytes a pixel: a text of 200 by 30 counts as 24000 bytes.
    size_t Bytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }
    std::weak_ptr<size_t> deviceTextBytes_;
};

const char* FontFile(FontStyle style) {
    switch (style) {
    case FontStyle::Bold: return "DejaVuSans-Bold.ttf";
    case FontStyle::Italic: return "DejaVuSans-Oblique.ttf";
    case FontStyle::BoldItalic: return "DejaVuSans-BoldOblique.ttf";
    // Regular shares the return below the switch, which also gives a usable file for a value
    // outside the enum.
    case FontStyle::Regular: break;
    }
    return "DejaVuSans.ttf";
}

// Fills what sprite and text calls have in common; angle, centre, mirroring and the sprite itself
// keep their defaults unless the caller sets them.
SdlDrawCall RecordedTextureCall(SdlDrawCall::Kind kind, SDL_Texture* texture, int textureWidth, int textureHeight,
                        const SDL_Rect& src, const SDL_FRect& dest, Color color) {
    SdlDrawCall call;
    call.kind = kind;
    call.texture = texture;
    call.textureWidth = textureWidth;
    call.textureHeight = textureHeight;
    call.srcX = src.x;
    call.srcY = src.y;
    call.srcW = src.w;
    call.srcH = src.h;
    call.dest = {dest.x, dest.y, dest.w, dest.h};
    call.color = color;
    return call;
}

// Tint and blend mode are stored on the cached texture, which other draws share, so they have to
// be set before every use: whatever the last draw left would otherwise carry over.
void ApplyTint(const SvgTextureCache::Texture& tex, Color color) {
    SDL_SetTextureColorMod(tex.texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(tex.texture, Channel(color.a));
    // A solid picture at full strength covers what is under it: copied, not blended.
    SDL_SetTextureBlendMode(tex.texture, tex.opaque && Channel(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

} // namespace

// Takes over the renderer and, for offscreen drawing, the surface; the destructor frees both. A
// null surface marks a window device and turns the memory blits off. A failed font library does
// not fail the device: texts then come out empty and measure as zero.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), textures_(std::make_unique<SvgTextureCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("text is off, the font library failed: ") + TTF_GetError());
}

// The software renderer draws directly into the surface, so the surface has to live at least as
// long as the renderer. Returns nullptr after logging if either cannot be made.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("cannot make an offscreen picture of ") + std::to_string(width) + "x" +
                   std::to_string(height) + ": " + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window* window, bool vsync) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Falls back to software drawing without vsync. The device still has no surface of its own
    // then, so it takes the same SDL paths as an accelerated window.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr));
}

// The order matters: the text counter goes first so that surviving texts let go of their textures,
// cached textures go before their renderer, fonts close before the font library quits, and the
// surface goes after the renderer that draws into it.
SdlRenderDevice::~SdlRenderDevice() {
    textBytes_.reset();
    textures_.reset();
    for (auto& [key, opened] : fonts_) {
        if (opened.font) TTF_CloseFont(opened.font);
    }
    fonts_.clear();
    for (MeasuringFont& measuring : measureFonts_) {
        if (measuring.font) TTF_CloseFont(measuring.font);
        measuring = {};
    }
    if (ttfReady_) TTF_Quit();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Builds the new surface and renderer before touching the old ones, so a failure returns false
// with the device still usable at its old size. After success, texts made earlier no longer draw
// properly and have to be made again with MakeText.
bool SdlRenderDevice::ResizeOffscreen(int width, int height) {
    // A window device has no surface to replace.
    if (!surface_) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error(std::string("cannot resize the offscreen picture: ") + SDL_GetError());
        return false;
    }
    // Textures belong to the old renderer: drop them, and orphan the texts made for it.
    textures_.reset();
    // Replacing the counter drops the last strong reference to the old one, so earlier texts find
    // it expired. This has to come before the old renderer is destroyed with their textures.
    textBytes_ = std::make_shared<size_t>(0);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = renderer;
    surface_ = surface;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<SvgTextureCache>(renderer_);
    return true;
}

// Asked of SDL each time, so it follows a window whose size has changed.
int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Only notes the colour, though the call is counted and recorded at once, even if a covering fill
// later makes the real clear needless. It also removes any clip left from the frame before.
void SdlRenderDevice::Clear(Color color) {
    presentPending_ = false; // a frame drawn again in the same frame replaces the one not yet shown
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Cleared with the first drawing, unless that covers the whole picture anyway (a panel's
    // solid backdrop): a screen of pixels written for nothing.
    clearPending_ = color;
    CountDraw();
    if (record_) {
        SdlDrawCall call;
        call.kind = SdlDrawCall::Kind::Clear;
        call.color = color;
        Record(call);
    }
}

// Every drawing path comes through here before its first pixel, except a fill that covers
// everything. Later calls in the frame find nothing pending and return.
void SdlRenderDevice::ClearIfPending() {
    if (!clearPending_) return;
    // Copied out first, since the reset ends the life of the stored colour.
    const Color color = *clearPending_;
    clearPending_.reset();
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer_); // the whole picture, whatever the clip
}

// Picks a texture for the wanted size, trims it to the filled part, then takes the cheapest way
// that gives the right picture: a plain SDL copy, the memory blit, or SDL's tinted or turned copy.
// Draws that would show nothing leave early, before the pending clear, and are neither counted nor
// recorded.
void SdlRenderDevice::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    if (draw.dest.w <= 0 || draw.dest.h <= 0 || draw.color.a <= 0 || draw.fillHorizontal <= 0) return;
    ClearIfPending();
    const SvgTextureCache::Texture& tex = textures_->ForDrawnSize(sprite, {draw.dest.w, draw.dest.h});
    if (!tex.texture) return;
    ApplyTint(tex, draw.color);
    // A texture of the drawn size is copied pixel for pixel, its corner on a whole pixel: the
    // software renderer then blends it without scaling, far cheaper than a scaled copy.
    SDL_FRect full = ToSdl(draw.dest);
    // Allows for the rounding between wanted and rasterised sizes: a 100 pixel texture wanted at
    // 99.2 differs by 0.8, so it is drawn at exactly 100. At 98 the gap is 2 and it is scaled.
    const bool unscaled = std::fabs(static_cast<float>(tex.width) - full.w) < 1.5f &&
                          std::fabs(static_cast<float>(tex.height) - full.h) < 1.5f;
    if (unscaled) {
        full = {std::round(full.x), std::round(full.y), static_cast<float>(tex.width), static_cast<float>(tex.height)};
    }
    const float fill = std::min(draw.fillHorizontal, 1.0f);
    SDL_Rect src{0, 0, tex.width, tex.height};
    SDL_FRect dest = full;
    if (fill < 1) {
        // At least one source pixel stays, because a tiny fill such as 0.001 of 100 pixels would
        // round to an empty rectangle.
        src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(tex.width) * fill)));
        dest.w = unscaled ? static_cast<float>(src.w) : full.w * fill;
        // A mirrored picture has its left part on the right-hand side. With a full width of 100
        // and a fill of 0.25, the 25 pixel strip moves right by 75.
        if (draw.flipX) dest.x += full.w - dest.w; // the shown part stays at the picture's left
    }
    // The pivot is given relative to the full picture, but SDL wants it relative to the strip
    // drawn. Taking off the shift keeps the turning point in place: a pivot at 50 with a strip
    // moved by 75 becomes -25.
    const SDL_FPoint centre{draw.pivotPx.x - (dest.x - full.x), draw.pivotPx.y};
    const bool plain = draw.rotationDeg == 0 && !draw.flipX;
    // Compared after packing, so a colour that rounds to full white in all four channels also
    // counts as untinted.
    if (plain && PackedArgb(draw.color) == 0xffffffffu) {
        // The plain copy: the renderer's own is as fast as it gets.
        SDL_RenderCopyF(renderer_, tex.texture, &src, &dest);
    } else if (DrawInMemory(tex.texture, src, dest, draw, centre)) {
        // Turned, mirrored or tinted, drawn by our own blit into the picture in memory.
    } else if (plain) {
        SDL_RenderCopyF(renderer_, tex.texture, &src, &dest);
    } else {
        SDL_RenderCopyExF(renderer_, tex.texture, &src, &dest, draw.rotationDeg, &centre,
                          draw.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    CountDraw();
    if (record_) {
        SdlDrawCall call = RecordedTextureCall(SdlDrawCall::Kind::Sprite, tex.texture, tex.width, tex.height, src, dest, draw.color);
        call.sprite = &sprite;
        call.drawnSize = {draw.dest.w, draw.dest.h};
        call.angle = draw.rotationDeg;
        call.centre = {centre.x, centre.y};
        call.flipX = draw.flipX;
        Record(call);
    }
}

// Hands out the surface's pixels for direct writing, with the current clip or, without one, the
// whole surface. Returns false for a window or another pixel format, and callers then go through
// SDL.
bool SdlRenderDevice::InMemoryTarget(ArgbPixels& target, PixelBox& clip) {
    if (!surface_ || surface_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    // SDL queues its commands, so without this an earlier sprite could land on top of pixels
    // written directly after it.
    SDL_RenderFlush(renderer_); // what was drawn before lands first
    // The pitch is in bytes while the blits count in pixels of four bytes, hence the division.
    target = {static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4};
    SDL_Rect r{0, 0, surface_->w, surface_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &r);
    clip = {r.x, r.y, r.w, r.h};
    return true;
}

// Returns false before anything is drawn when the texture cannot be locked or there is no memory
// target, so DrawSprite can still draw the same sprite through SDL. A lock that succeeded is
// released on both ways out.
bool SdlRenderDevice::DrawInMemory(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dest, const SpriteDraw& draw,
                                   SDL_FPoint centre) {
    ArgbPixels target;
    PixelBox clip;
    void* pixels = nullptr;
    int pitch = 0;
    // Only the software renderer's streaming textures lock without a copy (see SvgTextureCache).
    if (!surface_ || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    if (!InMemoryTarget(target, clip)) {
        SDL_UnlockTexture(texture);
        return false;
    }
    int w = 0, h = 0;
    // The blit needs the size of the whole texture, which can be wider than the source part of a
    // partly filled sprite.
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    BlitDraw blit;
    blit.source = {src.x, src.y, src.w, src.h};
    blit.x = dest.x;
    blit.y = dest.y;
    blit.w = dest.w;
    blit.h = dest.h;
    blit.degrees = draw.rotationDeg;
    blit.pivotX = centre.x;
    blit.pivotY = centre.y;
    blit.flipX = draw.flipX;
    // The blit reads the texture's pixels directly, where the colour and alpha set by ApplyTint
    // have no effect, so the tint is passed along.
    blit.tint = PackedArgb(draw.color);
    MemoryBlit::Draw({static_cast<uint32_t*>(pixels), w, h, pitch / 4}, blit, target, clip);
    SDL_UnlockTexture(texture);
    return true;
}

// Cuts the texture into a grid of three by three: corners keep the border scale, edges stretch
// along one direction and the middle along both. A sprite without borders goes to DrawSprite as an
// ordinary picture.
void SdlRenderDevice::DrawSliced(const Sprite& sprite, PixelRect dest, float borderScale, Color color) {
    if (dest.w <= 0 || dest.h <= 0 || color.a <= 0) return;
    ClearIfPending();
    if (!sprite.IsSliced()) {
        SpriteDraw draw;
        draw.dest = dest;
        draw.color = color;
        DrawSprite(sprite, draw);
        return;
    }
    // The texture is chosen for the border scale and not for the destination, so the borders stay
    // sharp however large the panel is. The lower limit keeps the requested size above zero.
    const SvgTextureCache::Texture& tex = textures_->ForDrawnSize(sprite, sprite.sizePx * std::max(borderScale, 0.01f));
    if (!tex.texture) return;
    ApplyTint(tex, color);
    // Measured from the texture actually received, whose width need not match the request. A
    // sprite 100 wide with a texture 200 wide gives 2, so a border of 20 is cut at 40 texture
    // pixels.
    const float texScale = static_cast<float>(tex.width) / std::max(sprite.sizePx.x, 1.0f);
    // Source borders in texture pixels, destination borders in output pixels; borders that do not
    // fit the destination shrink together.
    const int sl = static_cast<int>(std::lround(sprite.border[0] * texScale));
    const int st = static_cast<int>(std::lround(sprite.border[1] * texScale));
    const int sr = static_cast<int>(std::lround(sprite.border[2] * texScale));
    const int sb = static_cast<int>(std::lround(sprite.border[3] * texScale));
    const SliceBorders onScreen = SliceBorders::OnScreen(sprite, borderScale, dest);
    const float dl = onScreen.left, dt = onScreen.top, dr = onScreen.right, db = onScreen.bottom;
    const int sx[4] = {0, sl, tex.width - sr, tex.width};
    const int sy[4] = {0, st, tex.height - sb, tex.height};
    // Edges on whole pixels, so neighbouring pieces meet without a seam at fractional sizes.
    const float dx[4] = {std::round(dest.x), std::round(dest.x + dl), std::round(dest.x + dest.w - dr),
                         std::round(dest.x + dest.w)};
    const float dy[4] = {std::round(dest.y), std::round(dest.y + dt), std::round(dest.y + dest.h - db),
                         std::round(dest.y + dest.h)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Missing borders and a middle squeezed to nothing give empty pieces, which are
            // neither drawn nor counted.
            if (src.w <= 0 || src.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            SDL_RenderCopyF(renderer_, tex.texture, &src, &d);
            CountDraw();
            if (record_) {
                SdlDrawCall call = RecordedTextureCall(SdlDrawCall::Kind::Sprite, tex.texture, tex.width, tex.height, src, d, color);
                call.sprite = &sprite;
                call.drawnSize = sprite.sizePx * borderScale;
                Record(call);
            }
        }
    }
}

// Fills the pixels in memory where it can and leaves the rest to SDL. The memory path has to apply
// the clip itself, because SDL's clip does not hold for direct writes.
void SdlRenderDevice::FillRect(PixelRect rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    ArgbPixels target;
    PixelBox clip;
    if (InMemoryTarget(target, clip)) {
        // Fills by our own blend (a modal's backdrop, see-through or not): the software renderer
        // blends every pixel of a fill, even an opaque one.
        const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
        // The far edge is rounded, not the width, so fills that share an edge meet exactly: x 10.4
        // with width 20.3 covers pixels 10 up to but not including 31.
        const int x1 = static_cast<int>(std::lround(rect.x + rect.w)), y1 = static_cast<int>(std::lround(rect.y + rect.h));
        const int cx0 = std::max(x0, clip.x), cy0 = std::max(y0, clip.y);
        const int cx1 = std::min(x1, clip.x + clip.w), cy1 = std::min(y1, clip.y + clip.h);
        // The test uses the clipped box, so an opaque fill reaching past the picture still counts,
        // while one held back by a smaller clip does not and needs the clear beneath it.
        const bool coversAll = Channel(color.a) == 255 && cx0 == 0 && cy0 == 0 && cx1 == target.width && cy1 == target.height;
        if (coversAll) {
            clearPending_.reset();
        } else if (clearPending_) {
            ClearIfPending();
            // InMemoryTarget flushed before this clear was queued, so it needs a flush of its own,
            // or it would later wipe out the fill.
            SDL_RenderFlush(renderer_); // the clear lands before the fill
        }
        // A fill that lies outside the clip or rounds to no pixels writes nothing, but is still
        // counted and recorded below.
        if (cx1 > cx0 && cy1 > cy0) MemoryBlit::Fill(target, {cx0, cy0, cx1 - cx0, cy1 - cy0}, PackedArgb(color));
    } else {
        ClearIfPending();
        SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
        const SDL_FRect r = ToSdl(rect);
        SDL_RenderFillRectF(renderer_, &r);
    }
    CountDraw();
    if (record_) {
        SdlDrawCall call;
        call.kind = SdlDrawCall::Kind::Fill;
        call.dest = rect;
        call.color = color;
        Record(call);
    }
}

// The caller owns the font and has to close it. Returns nullptr, with a log line, when neither the
// style's file nor the regular one opens.
TTF_Font* SdlRenderDevice::OpenFont(int pixelSize, FontStyle style) {
    const std::string dir = BRIVEX_FONT_DIR;
    TTF_Font* font = TTF_OpenFont((dir + "/" + FontFile(style)).c_str(), pixelSize);
    if (!font && style != FontStyle::Regular) {
        // Without the slanted or bold files, the regular face drawn in that style.
        font = TTF_OpenFont((dir + "/" + FontFile(FontStyle::Regular)).c_str(), pixelSize);
        if (font) {
            // Every style but Italic asks for bold here and every one but Bold for italic, so
            // BoldItalic sets both; Regular never gets this far.
            const int bold = style == FontStyle::Italic ? 0 : TTF_STYLE_BOLD;
            const int italic = style == FontStyle::Bold ? 0 : TTF_STYLE_ITALIC;
            TTF_SetFontStyle(font, bold | italic);
        }
    }
    if (!font) Log::Error("cannot open the font " + dir + "/" + FontFile(style) + ": " + TTF_GetError());
    return font;
}

// An open font holds a few hundred kilobytes (its face and shaping tables): the sizes texts are
// drawn at stay open, the least recently used going past kMaxDrawFonts.
TTF_Font* SdlRenderDevice::Font(int pixelSize, FontStyle style) {
    const auto key = std::make_pair(pixelSize, style);
    ++fontUses_;
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUse = fontUses_;
        return it->second.font;
    }
    TTF_Font* font = OpenFont(pixelSize, style); // nullptr is kept too: one log line, not one a text
    fonts_[key] = OpenedFont{font, fontUses_};
    // The new entry has the highest use number, so the one removed is an older one and the font
    // about to be returned stays open.
    if (fonts_.size() > kMaxDrawFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    return font;
}

// Layouts measure at many sizes (a label shrinking to fit): one font per style, set to each size.
TTF_Font* SdlRenderDevice::MeasureFont(int pixelSize, FontStyle style) {
    MeasuringFont& measuring = measureFonts_[static_cast<size_t>(style)];
    if (!measuring.font) {
        // A failed opening is remembered for the style whatever the size, so later measurements do
        // not try the files or write to the log again.
        if (measuring.failed) return nullptr;
        measuring.font = OpenFont(pixelSize, style);
        measuring.failed = measuring.font == nullptr;
        measuring.size = pixelSize;
        return measuring.font;
    }
    if (measuring.size != pixelSize && TTF_SetFontSize(measuring.font, pixelSize) == 0) measuring.size = pixelSize;
    // If the size could not be set, the caller gets nullptr and so a zero size, not a measurement
    // at the wrong one. The next call tries again.
    return measuring.size == pixelSize ? measuring.font : nullptr;
}

// Always returns an object: empty text, a size of zero or less, or a failed step gives one without
// a texture, which DrawText skips. The font comes from the drawing cache, not from the measuring
// fonts.
std::unique_ptr<TextTexture> SdlRenderDevice::MakeText(const std::string& utf8, int pixelSize, FontStyle style,
                                                        Color color) {
    TTF_Font* font = ttfReady_ && pixelSize > 0 && !utf8.empty() ? Font(pixelSize, style) : nullptr;
    // Rendered at full alpha; the colour's own alpha is kept in the text and applied when it is
    // drawn, so it is not counted twice.
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, utf8.c_str(),
                                                        SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), 255})
                                : nullptr;
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    int w = 0, h = 0;
    if (surface) {
        w = surface->w;
        h = surface->h;
        SDL_FreeSurface(surface);
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTextTexture>(texture, w, h, color.a, textBytes_);
}

Vector2 SdlRenderDevice::MeasureText(const std::string& utf8, int pixelSize, FontStyle style) {
    TTF_Font* font = ttfReady_ && pixelSize > 0 && !utf8.empty() ? MeasureFont(pixelSize, style) : nullptr;
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return {0, 0};
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderDevice::DrawText(const TextTexture& text, float x, float y, float alpha) {
    const auto* t = dynamic_cast<const SdlTextTexture*>(&text);
    if (!t || !t->texture() || alpha <= 0) return;
    ClearIfPending();
    // The text's own alpha and the one for this draw multiply: 0.5 and 0.5 give 0.25, a channel
    // value of 64.
    SDL_SetTextureAlphaMod(t->texture(), Channel(t->alpha() * alpha));
    const SDL_FRect dest{x, y, static_cast<float>(t->width()), static_cast<float>(t->height())};
    SDL_RenderCopyF(renderer_, t->texture(), nullptr, &dest);
    CountDraw();
    if (record_) {
        const SDL_Rect src{0, 0, t->width(), t->height()};
        Record(RecordedTextureCall(SdlDrawCall::Kind::Text, t->texture(), t->width(), t->height(), src, dest,
                           Color(1, 1, 1, t->alpha() * alpha)));
    }
}

void SdlRenderDevice::SetClip(const PixelRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (record_) {
            SdlDrawCall call;
            call.kind = SdlDrawCall::Kind::Clip;
            call.noClip = true;
            Record(call);
        }
        return;
    }
    // Rounded outwards so that pixels only partly inside are kept: x 10.4 with width 20.3 clips to
    // 10 up to 31. A fill, by contrast, rounds to the nearest pixel.
    const int x0 = static_cast<int>(std::floor(rect->x)), y0 = static_cast<int>(std::floor(rect->y));
    const int x1 = static_cast<int>(std::ceil(rect->x + rect->w)), y1 = static_cast<int>(std::ceil(rect->y + rect->h));
    // An empty clip would mean "no clip" to SDL; a one-pixel box off screen clips everything.
    const SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
    if (record_) {
        SdlDrawCall call;
        call.kind = SdlDrawCall::Kind::Clip;
        call.dest = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
        Record(call);
    }
}

// Ends the frame: moves the draw count over, lets the texture cache close its frame, and shows a
// surface's picture at once.
void SdlRenderDevice::Present() {
    // A frame in which nothing was drawn still has to show its clear colour.
    ClearIfPending();
    drawCallsLastFrame_ = drawCalls_;
    drawCalls_ = 0;
    textures_->EndFrame();
    textures_->SetBudget(SvgTextureCache::BudgetFor(width(), height())); // follows a resized window
    // A window's back buffer is not kept once presented: hold it until the frame is over.
    if (surface_) {
        SDL_RenderPresent(renderer_);
    } else {
        presentPending_ = true;
    }
}

// Shows the window frame held back by Present, once: further calls do nothing until the next
// Present, and a Clear in between cancels it.
void SdlRenderDevice::PresentPending() {
    if (!presentPending_) return;
    presentPending_ = false;
    SDL_RenderPresent(renderer_);
}

namespace {
// Encodes the picture in memory (an SDL stream that appends to a string), so it can then be
// written in one go with every failure seen.
bool EncodePNG(SDL_Surface* surface, std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    // The stream can only be appended to, so size and seek report failure and reading gives
    // nothing.
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(r->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes; a smaller number would be taken as a
        // write error.
        return count;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    // The last argument makes SDL close the stream itself, which frees it through the close
    // function above, so it must not be freed again here.
    return IMG_SavePNG_RW(surface, rw, 1) == 0 && !bytes.empty();
}
} // namespace

// Reads the picture back from the renderer, so in a window it belongs before PresentPending, while
// the back buffer still holds the frame.
bool SdlRenderDevice::SavePNG(const std::string& path) {
    ClearIfPending();
    const int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string bytes;
    std::string reason;
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              EncodePNG(shot, bytes);
    // Taken before any other SDL call can replace the message; a failed file write fills in its
    // own reason instead.
    if (!ok) reason = SDL_GetError();
    if (ok) {
        // Written whole or not at all: a full disk never leaves a cut-off picture behind.
        ok = DurableWrite::ReplaceFile(path, bytes, reason);
    }
    if (!ok) Log::Error("cannot save the picture " + path + ": " + reason);
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

// The caller owns the returned surface and has to free it; any failure gives nullptr. The
// texture's tint, alpha and blend mode and the renderer's target are put back afterwards, even
// when the copy fails.
SDL_Surface* SdlRenderDevice::CopyPixels(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return nullptr;
    // Drawn alone, unblended, into a picture of its own size, then read back.
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* copy = target ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    bool ok = copy != nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    if (ok) {
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
        // Without blending and tint the texture's exact colours and alpha reach the target,
        // instead of being mixed with what it held.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        ok = SDL_SetRenderTarget(renderer_, target) == 0 && SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0 &&
             SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) == 0;
        SDL_SetRenderTarget(renderer_, previous);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    if (target) SDL_DestroyTexture(target);
    if (!ok && copy) {
        SDL_FreeSurface(copy);
        copy = nullptr;
    }
    return copy;
}

// Looks at the texture a draw of this size would use, not at the tint: an opaque picture drawn
// with a colour alpha below full strength still lets the background through.
bool SdlRenderDevice::DrawsOpaque(const Sprite& sprite, Vector2 drawnPx) {
    if (drawnPx.x <= 0 || drawnPx.y <= 0) return false;
    const SvgTextureCache::Texture& tex = textures_->ForDrawnSize(sprite, drawnPx);
    return tex.texture && tex.opaque;
}

// Cached sprite textures plus living texts of the current renderer; texts orphaned by a resize are
// no longer counted.
size_t SdlRenderDevice::TextureBytes() const { return (textures_ ? textures_->bytes() : 0) + (textBytes_ ? *textBytes_ : 0); }

bool SdlRenderDevice::Rasterise(const Sprite& sprite) { return textures_->Get(sprite, 1).texture != nullptr; }

} // namespace brivex
