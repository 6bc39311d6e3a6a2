#pragma once
// The render device over an SDL renderer: a window's, or a software renderer drawing into a
// surface in memory (headless runs, screenshots, benchmarks). SVG sprites come from the texture
// cache at the size they are drawn; texts are rasterised once into textures kept by the caller.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/sdl/MemoryBlit.h"
#include "platform/sdl/SdlDrawCall.h"
#include "platform/sdl/SvgTextureCache.h"

struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace brivex {

class SdlRenderDevice : public RenderDevice {
public:
    // A software renderer over a surface of that size in memory; nullptr (and a log line) on failure.
    static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height);
    // The window's renderer: accelerated with vsync when there is one, else software.
    static std::unique_ptr<SdlRenderDevice> CreateForWindow(SDL_Window* window, bool vsync);
    ~SdlRenderDevice() override;

    int width() const override;
    int height() const override;
    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void DrawSliced(const Sprite& sprite, PixelRect dest, float borderScale, Color color) override;
    void FillRect(PixelRect rect, Color color) override;
    std::unique_ptr<TextTexture> MakeText(const std::string& utf8, int pixelSize, FontStyle style,
                                          Color color) override;
    void DrawText(const TextTexture& text, float x, float y, float alpha = 1) override;
    // The size a text will have, from the font's metrics without drawing it (layouts measure
    // often).
    Vector2 MeasureText(const std::string& utf8, int pixelSize, FontStyle style) override;
    void SetClip(const PixelRect* rect) override;
    // From the texture the sprite is drawn from at that size (made now if need be).
    bool DrawsOpaque(const Sprite& sprite, Vector2 drawnPx) override;
    void Present() override;
    bool SavePNG(const std::string& path) override;
    int DrawCallsLastFrame() const override { return drawCallsLastFrame_; }
    void SceneReplaced() override { textures_->SceneReplaced(); }
    size_t TextureBytes() const override;

    // A window's frame goes to the screen here, once per frame (the backend calls it when the
    // frame is over), so a screenshot taken after the frame was drawn still reads that frame.
    void PresentPending();

    // Rasterises the sprite at its own size (the asset check); false when it cannot be drawn.
    bool Rasterise(const Sprite& sprite);
    // A new size for the surface of an offscreen device (what was drawn is lost).
    bool ResizeOffscreen(int width, int height);
    bool isOffscreen() const { return surface_ != nullptr; }
    SvgTextureCache& textures() { return *textures_; }

    // Appends every call of the frames that follow to *into (benchmarks, tests); nullptr stops.
    void RecordDraws(std::vector<SdlDrawCall>* into) { record_ = into; }
    // A copy of a texture's pixels (ARGB, the caller frees it), nullptr when it cannot be read.
    SDL_Surface* CopyPixels(SDL_Texture* texture);

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
    TTF_Font* OpenFont(int pixelSize, FontStyle style);
    TTF_Font* Font(int pixelSize, FontStyle style);
    TTF_Font* MeasureFont(int pixelSize, FontStyle style);
    // The offscreen picture's pixels and clip, with every draw so far landed; false for a window.
    // Draws the clear asked for, if it is still waiting.
    void ClearIfPending();
    bool InMemoryTarget(ArgbPixels& target, PixelBox& clip);
    // A sprite drawn by our own blit into the picture in memory (see MemoryBlit); false where
    // that cannot be done (a window's renderer).
    bool DrawInMemory(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dest, const SpriteDraw& draw,
                      SDL_FPoint centre);
    void CountDraw() { ++drawCalls_; }
    void Record(const SdlDrawCall& call) {
        if (record_) record_->push_back(call);
    }

    SDL_Renderer* renderer_;
    SDL_Surface* surface_; // offscreen target, owned; nullptr for a window
    std::unique_ptr<SvgTextureCache> textures_;
    static constexpr size_t kMaxDrawFonts = 8;
    struct OpenedFont {
        TTF_Font* font = nullptr;
        long long lastUse = 0;
    };
    std::map<std::pair<int, FontStyle>, OpenedFont> fonts_;
    long long fontUses_ = 0;
    struct MeasuringFont {
        TTF_Font* font = nullptr;
        int size = 0;
        bool failed = false;
    };
    std::array<MeasuringFont, 4> measureFonts_{}; // by FontStyle
    // Bytes of the texts made here. Texts may outlive the device; they free their texture only
    // while this lives.
    std::shared_ptr<size_t> textBytes_ = std::make_shared<size_t>(0);
    std::vector<SdlDrawCall>* record_ = nullptr;
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;
    bool ttfReady_ = false;
    bool presentPending_ = false;
    std::optional<Color> clearPending_; // asked for, not yet drawn (see Clear)
};

} // namespace brivex
