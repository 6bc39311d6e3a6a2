#pragma once
// Sprites rasterised from their SVG at the size they are drawn on the current screen, so the
// renderer copies them without scaling, kept in a least-recently-used cache under a memory cap
// sized from the screen; a texture out of sight for a while, or not drawn by a new scene's first
// frame, is dropped.
// A sprite whose drawn size keeps changing (an animated scale) is served from textures rounded up
// to steps of 1.25× meanwhile, and gets its own size again once that size holds for a few frames.
// A file that cannot be rasterised is reported once and drawn as nothing.
#include <cstddef>
#include <cstdint>
#include <list>
#include <set>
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
        bool opaque = false; // no see-through pixel: drawn at full strength, it is copied, not blended
    };

    // A frame of the home draws from about two screens of pictures (17 MB at 1920×1080, 6 MB at
    // 1280×720), a race from one and a half, and a race holds about 2.5 screens over its minutes
    // (coins at every lane's scale, panels). The cap is three screens of the current size.
    static constexpr size_t kBudgetScreens = 3;
    static constexpr size_t kMinBudgetBytes = 8u * 1024 * 1024;
    static constexpr size_t kDefaultBudgetBytes = kBudgetScreens * 1920 * 1080 * 4;
    static constexpr float kBucketStep = 1.25f;
    static constexpr int kMaxSide = 4096;
    // A sprite that changed size within this many frames is still changing...
    static constexpr int kResizingFrames = 15;
    // ...until the size it asks for has held this many frames running.
    static constexpr int kHoldFrames = 6;
    // A texture no frame drew from for this many frames (5 s at 60 a second) is dropped; one made
    // for a step of an animation after a second.
    static constexpr int kIdleFrames = 300;
    static constexpr int kStepIdleFrames = 60;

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
    // The cap for a screen of that size, and a new cap (a resized window).
    static size_t BudgetFor(int width, int height);
    void SetBudget(size_t budgetBytes);
    // The scene was replaced: once the next frame is drawn, what it did not draw from goes.
    void SceneReplaced();

    size_t bytes() const { return bytes_; }
    size_t peakBytes() const { return peakBytes_; }
    // The bytes of the textures the last frame drew from: what the screen really needs.
    size_t drawnBytes() const { return drawnBytes_; }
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
        long long lastFrame = 0;     // the last frame that drew from it
        bool whileResizing = false;  // made for a step of an animation
        long long madeFrame = 0;     // the frame that rasterised it
    };
    static constexpr long long kNever = -1000000;
    // When a sprite last needed a size it had no texture for, and the time before that.
    struct SizeChanges {
        long long frame = kNever, frameBefore = kNever;
    };
    static Key BucketKey(const Sprite& sprite, float scale);
    const Texture& Find(const Key& key, const Sprite& sprite, bool whileResizing);
    const Texture& Touch(std::list<Entry>::iterator it);
    bool IsResizing(const Key& key);
    Texture Rasterise(const Sprite& sprite, int width, int height);
    std::set<std::string> reportedBroken_; // files that could not be rasterised, told once
    // A texture of width × height from the rasterised picture, stretched to it when its size differs.
    SDL_Texture* MakeTexture(SDL_Surface* drawn, int width, int height);
    // True when every pixel of a 32-bit picture is solid.
    static bool Opaque(const SDL_Surface& surface);
    std::list<Entry>::iterator Evict(std::list<Entry>::iterator it);
    // Evicts the least recent textures not drawn this frame until the bytes fit; true if any went.
    bool TrimTo(size_t budget);
    // A growing animation does not come back to the sizes it passed: the sprite's smaller textures
    // made within the animation and not drawn since last frame go before its next step is made.
    void DropOutgrown(const Key& key, size_t incoming);
    // Makes the renderer and the C library really let go of what the old scene's pictures held.
    void GiveBackLetGo();

    SDL_Renderer* renderer_;
    bool software_ = false; // textures in memory, readable for turned draws
    size_t budget_;
    size_t bytes_ = 0;
    size_t peakBytes_ = 0;
    size_t drawnBytes_ = 0;
    int rasterised_ = 0;
    long long frame_ = 0;
    long long sceneFrame_ = kNever; // the first frame of a new scene, until it is over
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
