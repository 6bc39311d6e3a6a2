#include "platform/sdl/SvgTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Log.h"

namespace brivex {

SvgTextureCache::SvgTextureCache(SDL_Renderer* renderer, size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

namespace {
// A picture's pixels as a surface of their own format, sharing them (nothing copied).
SDL_Surface* SvgPixelsView(void* pixels, int width, int height, int pitch, Uint32 format) {
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
}
} // namespace

SDL_Texture* SvgTextureCache::MakeTexture(SDL_Surface* drawn, int width, int height) {
    const bool sameSize = drawn->w == width && drawn->h == height;
    if (!software_) {
        if (sameSize) return SDL_CreateTextureFromSurface(renderer_, drawn);
        SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, drawn->format->format);
        SDL_Texture* texture = fitted && SDL_SoftStretchLinear(drawn, nullptr, fitted, nullptr) == 0
                                   ? SDL_CreateTextureFromSurface(renderer_, fitted)
                                   : nullptr;
        if (fitted) SDL_FreeSurface(fitted);
        return texture;
    }
    // In memory anyway: a streaming texture lets a turned draw read its pixels (see MemoryBlit).
    // The picture goes straight into the texture's own pixels (converted, or stretched after
    // converting it where it lies), so a large one is never held more than twice: as rasterised,
    // and as the texture.
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    bool made = SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, kFormat,
                                  sameSize ? pixels : drawn->pixels, sameSize ? pitch : drawn->pitch) == 0;
    if (made && !sameSize) {
        SDL_Surface* from = SvgPixelsView(drawn->pixels, drawn->w, drawn->h, drawn->pitch, kFormat);
        SDL_Surface* to = SvgPixelsView(pixels, width, height, pitch, kFormat);
        made = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
        if (from) SDL_FreeSurface(from);
        if (to) SDL_FreeSurface(to);
    }
    SDL_UnlockTexture(texture);
    if (made) return texture;
    SDL_DestroyTexture(texture);
    return nullptr;
}

bool SvgTextureCache::Opaque(const SDL_Surface& surface) {
    const uint32_t mask = surface.format->Amask;
    if (surface.format->BytesPerPixel != 4 || mask == 0) return false;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & mask) != mask) return false;
        }
    }
    return true;
}

SvgTextureCache::~SvgTextureCache() { Clear(); }

void SvgTextureCache::Clear() {
    for (auto& e : lru_) {
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    }
    lru_.clear();
    entries_.clear();
    waiting_.clear();
    sizeChanges_.clear();
    bytes_ = 0;
}

namespace {
// A side in whole pixels, rounded up so the picture covers what it is drawn over.
int SvgSide(float px) { return std::clamp(static_cast<int>(std::ceil(px - 1e-3f)), 1, SvgTextureCache::kMaxSide); }
} // namespace

int SvgTextureCache::BucketOf(float scale) {
    if (!(scale > 0)) return -64;
    return static_cast<int>(std::ceil(std::log(scale) / std::log(kBucketStep) - 1e-4f));
}

float SvgTextureCache::BucketScale(int bucket) { return std::pow(kBucketStep, static_cast<float>(bucket)); }

SvgTextureCache::Key SvgTextureCache::BucketKey(const Sprite& sprite, float scale) {
    // Never larger than the largest texture we make, whatever the zoom.
    const float largest = std::max(sprite.sizePx.x, sprite.sizePx.y);
    if (largest > 0) scale = std::min(scale, static_cast<float>(kMaxSide) / largest);
    const float bucketScale = BucketScale(BucketOf(scale));
    return {sprite.serial.value(), SvgSide(sprite.sizePx.x * bucketScale), SvgSide(sprite.sizePx.y * bucketScale)};
}

const SvgTextureCache::Texture& SvgTextureCache::Get(const Sprite& sprite, float scale) {
    return Find(BucketKey(sprite, scale), sprite, false);
}

const SvgTextureCache::Texture& SvgTextureCache::ForDrawnSize(const Sprite& sprite, Vector2 drawnPx) {
    const float largest = std::max(drawnPx.x, drawnPx.y);
    if (largest > static_cast<float>(kMaxSide)) drawnPx = drawnPx * (static_cast<float>(kMaxSide) / largest);
    const Key key{sprite.serial.value(), SvgSide(drawnPx.x), SvgSide(drawnPx.y)};
    if (auto found = entries_.find(key); found != entries_.end()) return Touch(found->second);
    if (IsResizing(key)) {
        const float scale = std::max(drawnPx.x / std::max(sprite.sizePx.x, 1.0f), drawnPx.y / std::max(sprite.sizePx.y, 1.0f));
        return Find(BucketKey(sprite, scale), sprite, true);
    }
    waiting_.erase(key);
    return Find(key, sprite, false);
}

// A size the sprite has no texture for is a change of size. A sprite that changed size in the
// last few frames is being animated (a pop, a glide between lanes), unless the size it asks for
// now has held for a while.
bool SvgTextureCache::IsResizing(const Key& key) {
    SizeChanges& changes = sizeChanges_[key.sprite];
    if (changes.frame != frame_) {
        changes.frameBefore = changes.frame;
        changes.frame = frame_;
    }
    if (changes.frameBefore < frame_ - kResizingFrames) return false;
    auto [waiting, first] = waiting_.try_emplace(key, Waiting{frame_, frame_});
    if (!first && waiting->second.lastFrame < frame_ - 1) waiting->second.firstFrame = frame_; // it left and came back
    waiting->second.lastFrame = frame_;
    return frame_ - waiting->second.firstFrame < kHoldFrames;
}

const SvgTextureCache::Texture& SvgTextureCache::Touch(std::list<Entry>::iterator it) {
    it->lastFrame = frame_;
    lru_.splice(lru_.begin(), lru_, it);
    return it->texture;
}

void SvgTextureCache::EndFrame() {
    // What this frame drew from is at the front, most recent first.
    drawnBytes_ = 0;
    for (auto it = lru_.begin(); it != lru_.end() && it->lastFrame == frame_; ++it) drawnBytes_ += it->bytes;
    // Pictures a while out of sight go, so memory follows what the screen shows: the steps of an
    // animation soon, any other after five seconds, and once a new scene has drawn its first
    // frame, whatever that frame did not draw.
    const bool sceneReplaced = sceneFrame_ != kNever && frame_ >= sceneFrame_;
    sceneFrame_ = sceneReplaced ? kNever : sceneFrame_;
    const size_t bytesBefore = bytes_;
    for (auto it = lru_.end(); it != lru_.begin();) {
        --it;
        const long long idle = frame_ - it->lastFrame;
        if (idle == 0) break; // the rest were drawn this frame
        if (!sceneReplaced && idle <= kStepIdleFrames) break;
        if (sceneReplaced || idle > kIdleFrames || (it->whileResizing && idle > kStepIdleFrames)) it = Evict(it);
    }
    if (sceneReplaced && bytes_ < bytesBefore) GiveBackLetGo();
    TrimTo(budget_); // a frame that needed more than the cap gives back what it did not draw
    ++frame_;
    std::erase_if(waiting_, [this](const auto& w) { return w.second.lastFrame < frame_ - 1; });
    std::erase_if(sizeChanges_, [this](const auto& c) { return c.second.frame < frame_ - kResizingFrames; });
}

const SvgTextureCache::Texture& SvgTextureCache::Find(const Key& key, const Sprite& sprite, bool whileResizing) {
    if (auto found = entries_.find(key); found != entries_.end()) return Touch(found->second);
    // Room is made before rasterising, so the old pictures and the new one's rasterised copy are
    // never all held at once. In a new scene's first frame the old scene's pictures go first:
    // the two scenes' pictures are never held together (a picture both draw is made again).
    const size_t incoming = static_cast<size_t>(key.width) * static_cast<size_t>(key.height) * 4;
    const bool sceneStarting = sceneFrame_ == frame_;
    if (TrimTo(sceneStarting || budget_ <= incoming ? 0 : budget_ - incoming) && sceneStarting) GiveBackLetGo();
    if (whileResizing) DropOutgrown(key, incoming);
    Entry entry{key, Rasterise(sprite, key.width, key.height), 0, frame_, whileResizing, frame_};
    entry.bytes = static_cast<size_t>(entry.texture.width) * static_cast<size_t>(entry.texture.height) * 4;
    bytes_ += entry.bytes;
    peakBytes_ = std::max(peakBytes_, bytes_);
    lru_.push_front(std::move(entry));
    entries_[key] = lru_.begin();
    TrimTo(budget_);
    return lru_.front().texture;
}

SvgTextureCache::Texture SvgTextureCache::Rasterise(const Sprite& sprite, int width, int height) {
    // The drawing keeps its proportions: rasterised to fit the box, then stretched to it when the
    // box has other proportions (a sprite scaled more one way than the other).
    SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    const bool stretched = surface && (std::abs(surface->w - width) > 1 || std::abs(surface->h - height) > 1);
    const int madeW = !surface ? 0 : stretched ? width : surface->w;
    const int madeH = !surface ? 0 : stretched ? height : surface->h;
    // Solid as rasterised is solid stretched.
    const bool opaque = surface && Opaque(*surface);
    SDL_Texture* texture = surface ? MakeTexture(surface, madeW, madeH) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        // One line per broken file, not one per frame.
        if (reportedBroken_.insert(sprite.file).second) {
            Log::Error("cannot rasterise " + sprite.address + "/" + sprite.name + " (" + sprite.file +
                       "): " + SDL_GetError());
        }
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++rasterised_;
    return {texture, madeW, madeH, opaque};
}

void SvgTextureCache::DropOutgrown(const Key& key, size_t incoming) {
    // A texture made before the animation (the size it rested at) stays: it may come back to it.
    for (auto it = lru_.begin(); it != lru_.end();) {
        const bool outgrown = it->key.sprite == key.sprite && it->bytes < incoming && it->lastFrame < frame_ - 1 &&
                              it->madeFrame >= frame_ - kResizingFrames;
        it = outgrown ? Evict(it) : std::next(it);
    }
}

std::list<SvgTextureCache::Entry>::iterator SvgTextureCache::Evict(std::list<Entry>::iterator it) {
    if (it->texture.texture) SDL_DestroyTexture(it->texture.texture);
    bytes_ -= it->bytes;
    entries_.erase(it->key);
    return lru_.erase(it);
}

void SvgTextureCache::SceneReplaced() { sceneFrame_ = frame_; }

bool SvgTextureCache::TrimTo(size_t budget) {
    // What this frame draws from stays even over the cap: evicting it would rasterise it again
    // every frame.
    bool evicted = false;
    while (bytes_ > budget && !lru_.empty() && lru_.back().lastFrame < frame_) {
        Evict(std::prev(lru_.end()));
        evicted = true;
    }
    return evicted;
}

void SvgTextureCache::GiveBackLetGo() {
    // A destroyed texture stays in the renderer's memory until its queued drawing runs: without
    // this, the old scene's largest pictures (a race's road and skies) were still held while the
    // new scene's backdrop was rasterised, at the session's peak.
    SDL_RenderFlush(renderer_);
#ifdef __GLIBC__
    // And what the old scene's small pictures and objects left free inside the heap goes back too.
    malloc_trim(0);
#endif
}

size_t SvgTextureCache::BudgetFor(int width, int height) {
    const size_t screen = static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4;
    return std::max(kMinBudgetBytes, kBudgetScreens * screen);
}

void SvgTextureCache::SetBudget(size_t budgetBytes) {
    budget_ = budgetBytes;
    TrimTo(budget_);
}

} // namespace brivex
