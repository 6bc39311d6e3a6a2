#pragma once
// Sprites rasterised from their SVG at the size the screen needs, rounded up to steps of 1.25×
// so a sprite that grows or shrinks a little reuses its texture, and kept in a least-recently-used
// cache under a memory cap. A file that cannot be rasterised is reported once and drawn as nothing.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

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

    static constexpr size_t kDefaultBudgetBytes = 96u * 1024 * 1024;
    static constexpr float kBucketStep = 1.25f;
    static constexpr int kMaxSide = 4096;

    explicit SvgTextureCache(SDL_Renderer* renderer, size_t budgetBytes = kDefaultBudgetBytes);
    ~SvgTextureCache();
    SvgTextureCache(const SvgTextureCache&) = delete;
    SvgTextureCache& operator=(const SvgTextureCache&) = delete;

    // The texture for drawing the sprite scale times its SVG size (scale = pixels per SVG px).
    const Texture& Get(const Sprite& sprite, float scale);
    // The bucket a scale falls in, and the scale it stands for (at least the asked one).
    static int BucketOf(float scale);
    static float BucketScale(int bucket);

    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }
    int rasterisedCount() const { return rasterised_; }
    void Clear();

private:
    struct Key {
        uint64_t sprite; // the sprite's serial, never its address
        int bucket;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return std::hash<uint64_t>()(k.sprite) * 31u + static_cast<size_t>(k.bucket + 1024);
        }
    };
    struct Entry {
        Key key;
        Texture texture;
        size_t bytes = 0;
    };
    Texture Rasterise(const Sprite& sprite, float scale);
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    void Evict(std::list<Entry>::iterator it);
    void TrimTo(size_t budget);

    SDL_Renderer* renderer_;
    bool software_ = false; // textures in memory, readable for turned draws
    size_t budget_;
    size_t bytes_ = 0;
    int rasterised_ = 0;
    std::list<Entry> lru_; // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> entries_;
};

} // namespace brivex
