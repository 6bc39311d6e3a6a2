#pragma once
// Reads back a PNG the game wrote, to check the colour of a pixel.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace brivex::test {

class PngPixels {
public:
    explicit PngPixels(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~PngPixels() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // 0xRRGGBB of the pixel (alpha dropped).
    uint32_t Rgb(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffffu;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

} // namespace brivex::test
