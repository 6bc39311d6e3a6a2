#pragma once
// Sprites rasterised from their SVG at the size they are drawn on the current screen, so the
// renderer copies them without scaling, kept in a least-recently-used cache under a memory cap.
// A sprite whose drawn size keeps changing from frame to frame (an animated scale) is served from
// textures rounded up to steps of 1.25× meanwhile, and gets its own size again once it holds still
// for a frame. A file that cannot be rasterised is reported once and drawn as nothing.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace brivex {

class SvgTextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr; // nullptr: the file could not be rasterised
        int width = 0, height = 0;
    };

    // What a race and the home really hold at 1920×1080 is about 30 MB; the cap leaves room for a
    // scene change (the old scene's pictures go as the new ones come) and for animated sizes.
    static constexpr size_t kDefaultBudgetBytes = 48u * 1024 * 1024;
    static constexpr float kBucketStep = 1.25f;
    static constexpr int kMaxSide = 4096;
    // A sprite that changed size within this many frames is still changing...
    static constexpr int kResizingFrames = 15;
    // ...until the size it asks for has held this many frames running.
    static constexpr int kHoldFrames = 6;

    explicit SvgTextureCache(SDL_Renderer* renderer, size_t budgetBytes = kDefaultBudgetBytes);
    ~SvgTextureCache();
    SvgTextureCache(const SvgTextureCache&) = delete;
    SvgTextureCache& operator=(const SvgTextureCache&) = delete;

    // The texture for drawing the sprite at drawnPx pixels: rasterised at that size (whole pixels,
    // rounded up), or from a bucket while the sprite's size is changing.
    const Texture& ForDrawnSize(const Sprite& sprite, Vector2 drawnPx);
    // The texture for drawing the sprite scale times its SVG size, from the bucket of that scale.
    const Texture& Get(const Sprite& sprite, float scale);
    // The bucket a scale falls in, and the scale it stands for (at least the asked one).
    static int BucketOf(float scale);
    static float BucketScale(int bucket);
    // A drawn frame is over: sizes asked in it become last frame's.
    void EndFrame();

    size_t bytes() const { return bytes_; }
    size_t peakBytes() const { return peakBytes_; }
    size_t budget() const { return budget_; }
    size_t count() const { return entries_.size(); }
    int rasterisedCount() const { return rasterised_; }
    void Clear();

private:
    struct Key {
        uint64_t sprite; // the sprite's serial, never its address
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return (std::hash<uint64_t>()(k.sprite) * 31u + static_cast<size_t>(k.width)) * 8191u +
                   static_cast<size_t>(k.height);
        }
    };
    struct Entry {
        Key key;
        Texture texture;
        size_t bytes = 0;
    };
    static constexpr long long kNever = -1000000;
    // When a sprite last needed a size it had no texture for, and the time before that.
    struct SizeChanges {
        long long frame = kNever, frameBefore = kNever;
    };
    const Texture& Find(const Key& key, const Sprite& sprite);
    bool IsResizing(const Key& key);
    Texture Rasterise(const Sprite& sprite, int width, int height);
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    void Evict(std::list<Entry>::iterator it);
    void TrimTo(size_t budget);

    SDL_Renderer* renderer_;
    bool software_ = false; // textures in memory, readable for turned draws
    size_t budget_;
    size_t bytes_ = 0;
    size_t peakBytes_ = 0;
    int rasterised_ = 0;
    long long frame_ = 0;
    std::list<Entry> lru_; // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> entries_;
    std::unordered_map<uint64_t, SizeChanges> sizeChanges_;
    // Sizes of changing sprites served from a bucket, and since when they are asked frame after frame.
    struct Waiting {
        long long firstFrame, lastFrame;
    };
    std::unordered_map<Key, Waiting, KeyHash> waiting_;
};

} // namespace brivex
