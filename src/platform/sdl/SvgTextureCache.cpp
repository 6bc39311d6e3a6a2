#include "platform/sdl/SvgTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/Log.h"

namespace brivex {

SvgTextureCache::SvgTextureCache(SDL_Renderer* renderer, size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* SvgTextureCache::MakeTexture(SDL_Surface* surface) {
    if (!software_) return SDL_CreateTextureFromSurface(renderer_, surface);
    // In memory anyway: a streaming texture lets a turned draw read its pixels (see MemoryBlit).
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* texture = argb ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h)
                                : nullptr;
    if (texture && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (argb) SDL_FreeSurface(argb);
    return texture;
}

SvgTextureCache::~SvgTextureCache() { Clear(); }

void SvgTextureCache::Clear() {
    for (auto& e : lru_) {
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    }
    lru_.clear();
    entries_.clear();
    bytes_ = 0;
}

int SvgTextureCache::BucketOf(float scale) {
    if (!(scale > 0)) return -64;
    return static_cast<int>(std::ceil(std::log(scale) / std::log(kBucketStep) - 1e-4f));
}

float SvgTextureCache::BucketScale(int bucket) { return std::pow(kBucketStep, static_cast<float>(bucket)); }

const SvgTextureCache::Texture& SvgTextureCache::Get(const Sprite& sprite, float scale) {
    // Never larger than the largest texture we make, whatever the zoom.
    const float largest = std::max(sprite.sizePx.x, sprite.sizePx.y);
    if (largest > 0) scale = std::min(scale, static_cast<float>(kMaxSide) / largest);
    const Key key{sprite.serial.value(), BucketOf(scale)};
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        lru_.splice(lru_.begin(), lru_, found->second);
        return found->second->texture;
    }
    Entry entry{key, Rasterise(sprite, BucketScale(key.bucket)), 0};
    entry.bytes = static_cast<size_t>(entry.texture.width) * static_cast<size_t>(entry.texture.height) * 4;
    bytes_ += entry.bytes;
    lru_.push_front(std::move(entry));
    entries_[key] = lru_.begin();
    TrimTo(budget_);
    return lru_.front().texture;
}

SvgTextureCache::Texture SvgTextureCache::Rasterise(const Sprite& sprite, float scale) {
    const int w = std::clamp(static_cast<int>(std::ceil(sprite.sizePx.x * scale - 1e-3f)), 1, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::ceil(sprite.sizePx.y * scale - 1e-3f)), 1, kMaxSide);
    SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Texture* texture = surface ? MakeTexture(surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        // One line per broken file, not one per frame.
        static std::set<std::string> reported;
        if (reported.insert(sprite.file).second) {
            Log::Error("cannot rasterise " + sprite.address + "/" + sprite.name + " (" + sprite.file +
                       "): " + SDL_GetError());
        }
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++rasterised_;
    return {texture, w, h};
}

void SvgTextureCache::Evict(std::list<Entry>::iterator it) {
    if (it->texture.texture) SDL_DestroyTexture(it->texture.texture);
    bytes_ -= it->bytes;
    entries_.erase(it->key);
    lru_.erase(it);
}

void SvgTextureCache::TrimTo(size_t budget) {
    // The texture just made (at the front) stays even when it alone is over the cap.
    while (bytes_ > budget && lru_.size() > 1) Evict(std::prev(lru_.end()));
}

} // namespace brivex
