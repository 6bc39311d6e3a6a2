/*
 * Turns the draw calls recorded from one game frame into a flat list of ready operations, then
 * plays that list through SDL's software renderer. Rounding, colour conversion, rasterising and
 * texture copying all happen while the object is constructed, so DrawFrame is left with SDL calls
 * alone. The textures belong to this object's own renderer and are owned by textures_; the
 * operations and the size map only borrow them. When the renderer can't be made, the list stays
 * empty and ok() is false.
 */
#include "DrawListReplay.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <algorithm>

#include "platform/sdl/SdlRenderDevice.h"

namespace brivex {

// One call resolved to SDL's own types. The texture is borrowed from textures_ and stays null for
// Clear, Fill and Clip.
struct DrawListReplay::Op {
    SdlDrawCall::Kind kind;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};
    SDL_Rect dest{0, 0, 0, 0};
    double angle = 0;
    SDL_Point centre{0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    bool noClip = false;
};

namespace {

Uint8 ReplayChannel(float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

int ReplayRound(float v) { return static_cast<int>(std::lround(v)); }

} // namespace

DrawListReplay::DrawListReplay(SdlRenderDevice& game, const std::vector<SdlDrawCall>& calls, int width, int height) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const SdlDrawCall& call : calls) Add(game, call);
    // The map only serves lookups during construction; textures_ still owns what it pointed to.
    bySize_.clear();
}

// Order matters: textures go before the renderer that made them, and the renderer before the
// surface it draws into.
DrawListReplay::~DrawListReplay() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

// The sprite rasterised from its SVG at the size the game wanted it drawn.
SDL_Texture* DrawListReplay::SpriteTexture(const SdlDrawCall& call) {
    // The small subtraction stops float noise from adding a pixel: 64.0004 gives 64, while 64.3
    // gives 65. An empty size becomes 1.
    const int w = std::max(1, static_cast<int>(std::ceil(call.drawnSize.x - 1e-3f)));
    const int h = std::max(1, static_cast<int>(std::ceil(call.drawnSize.y - 1e-3f)));
    const auto key = std::make_tuple(call.sprite, w, h);
    if (auto it = bySize_.find(key); it != bySize_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromFile(call.sprite->file.c_str(), "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
    // worked.
    if (rw) SDL_RWclose(rw);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) {
        textureBytes_ += static_cast<long long>(surface->w) * surface->h * 4;
        SDL_FreeSurface(surface);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures_.push_back(texture);
    }
    // A failure is stored too, as null, so later calls for the same sprite and size don't read the
    // file again.
    bySize_[key] = texture;
    return texture;
}

// Calls left without a texture are dropped, so DrawFrame never meets a null one and callCount may
// be lower than the number of calls given.
void DrawListReplay::Add(SdlRenderDevice& game, const SdlDrawCall& call) {
    Op op;
    op.kind = call.kind;
    op.r = ReplayChannel(call.color.r);
    op.g = ReplayChannel(call.color.g);
    op.b = ReplayChannel(call.color.b);
    op.a = ReplayChannel(call.color.a);
    op.dest = {ReplayRound(call.dest.x), ReplayRound(call.dest.y), ReplayRound(call.dest.w), ReplayRound(call.dest.h)};
    op.noClip = call.noClip;
    if (call.kind == SdlDrawCall::Kind::Sprite) {
        op.texture = call.sprite ? SpriteTexture(call) : nullptr;
        if (!op.texture) return;
        int w = 0, h = 0;
        SDL_QueryTexture(op.texture, nullptr, nullptr, &w, &h);
        // The game's part of its own texture, in the replay's picture.
        const float kx = static_cast<float>(w) / static_cast<float>(std::max(call.textureWidth, 1));
        const float ky = static_cast<float>(h) / static_cast<float>(std::max(call.textureHeight, 1));
        // With a game texture 256 wide and a replay one of 128, kx is 0.5: a part at 64, 128 wide,
        // becomes 32, 64 wide. The minimum of 1 keeps a thin slice from vanishing.
        op.src = {ReplayRound(static_cast<float>(call.srcX) * kx), ReplayRound(static_cast<float>(call.srcY) * ky),
                  std::max(1, ReplayRound(static_cast<float>(call.srcW) * kx)),
                  std::max(1, ReplayRound(static_cast<float>(call.srcH) * ky))};
        // Drawn at its size where the game drew it within two pixels of that (stretched nine-slice
        // middles stay stretched).
        if (std::abs(op.dest.w - op.src.w) <= 2 && std::abs(op.dest.h - op.src.h) <= 2) {
            // A part 64 wide with a destination of 65 is drawn at 64, so SDL copies it without
            // scaling.
            op.dest.w = op.src.w;
            op.dest.h = op.src.h;
        }
        op.angle = call.angle;
        op.centre = {ReplayRound(call.centre.x), ReplayRound(call.centre.y)};
        op.flip = call.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    } else if (call.kind == SdlDrawCall::Kind::Text) {
        // An SDL texture works only with the renderer that made it, so the text's pixels are
        // copied out and uploaded again.
        SDL_Surface* pixels = game.CopyPixels(call.texture);
        op.texture = pixels ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr;
        if (pixels) {
            textureBytes_ += static_cast<long long>(pixels->w) * pixels->h * 4;
            SDL_FreeSurface(pixels);
        }
        if (!op.texture) return;
        SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
        textures_.push_back(op.texture);
        op.src = {0, 0, call.textureWidth, call.textureHeight};
        op.dest.w = call.textureWidth;
        op.dest.h = call.textureHeight;
    }
    ops_.push_back(op);
}

int DrawListReplay::callCount() const { return static_cast<int>(ops_.size()); }

void DrawListReplay::DrawFrame() {
    for (const Op& op : ops_) {
        switch (op.kind) {
        case SdlDrawCall::Kind::Clear:
            // Lifts the clip left by the previous pass through the list, which would otherwise cut
            // what follows.
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, op.a);
            SDL_RenderClear(renderer_);
            break;
        case SdlDrawCall::Kind::Fill:
            SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, op.a);
            SDL_RenderFillRect(renderer_, &op.dest);
            break;
        case SdlDrawCall::Kind::Clip: SDL_RenderSetClipRect(renderer_, op.noClip ? nullptr : &op.dest); break;
        case SdlDrawCall::Kind::Sprite:
        case SdlDrawCall::Kind::Text:
            // Tint and alpha are state of the texture, and several operations may share one, so
            // both are set before each copy.
            SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
            SDL_SetTextureAlphaMod(op.texture, op.a);
            if (op.angle == 0 && op.flip == SDL_FLIP_NONE) {
                SDL_RenderCopy(renderer_, op.texture, &op.src, &op.dest);
            } else {
                SDL_RenderCopyEx(renderer_, op.texture, &op.src, &op.dest, op.angle, &op.centre, op.flip);
            }
            break;
        }
    }
    SDL_RenderPresent(renderer_);
}

} // namespace brivex
