#pragma once
// The floor of a game frame: a bare SDL2 program's drawing of the same calls, with nothing of the
// game around it. Made from one frame's draw list, it takes its own copy of every picture at the
// size it was drawn at (sprites rasterised again from their SVG at their drawn size, texts copied
// from the game's), then draws the calls into its own software picture, each picture unscaled
// where the game drew it within two pixels of its size.
#include <map>
#include <tuple>
#include <vector>

#include "platform/sdl/SdlDrawCall.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace brivex {

class SdlRenderDevice;

class DrawListReplay {
public:
    // `game` is the device that drew the frame; its textures must still be alive (right after the frame).
    DrawListReplay(SdlRenderDevice& game, const std::vector<SdlDrawCall>& calls, int width, int height);
    ~DrawListReplay();
    DrawListReplay(const DrawListReplay&) = delete;
    DrawListReplay& operator=(const DrawListReplay&) = delete;

    // One frame: every call, then present.
    void DrawFrame();
    int callCount() const;
    // The pixels of the floor's own pictures.
    long long textureBytes() const { return textureBytes_; }
    bool ok() const { return renderer_ != nullptr; }

private:
    struct Op;
    SDL_Texture* SpriteTexture(const SdlDrawCall& call);
    void Add(SdlRenderDevice& game, const SdlDrawCall& call);

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Op> ops_;
    std::vector<SDL_Texture*> textures_;
    // While it is made: one picture per sprite and size, shared by the calls that draw it so.
    std::map<std::tuple<const Sprite*, int, int>, SDL_Texture*> bySize_;
    long long textureBytes_ = 0;
};

} // namespace brivex
