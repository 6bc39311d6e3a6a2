/*
 * Checks drawing and filling on plain pixel memory by reading back the pixels that result. A test
 * builds a source and a target picture, describes the landing rectangle, pivot, turn, mirror and
 * tint in a BlitDraw, and passes views of both pictures to MemoryBlit with a clip. Most checks
 * probe chosen pixels whose colour follows from the geometry or the blend sum; the last one draws
 * the same turn with SDL's software renderer and compares the two pictures.
 */
#include "platform/sdl/MemoryBlit.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace brivex;

namespace {

// Alpha is the top byte, then red, green and blue. The grey is the background, and its 0x20 is the
// 32 that the SDL comparison clears to.
constexpr uint32_t kRed = 0xffff0000u, kBlue = 0xff0000ffu, kGrey = 0xff202020u;

// A picture in memory that owns its pixels.
struct Picture {
    int w, h;
    std::vector<uint32_t> px;
    Picture(int width, int height, uint32_t fill) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
    // Borrows the pixels, so the picture must outlive the view. The last value is the row length
    // in pixels, equal to the width because rows are packed without gaps.
    ArgbPixels View() { return {px.data(), w, h, w}; }
    uint32_t& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

// 40×20: the left half red, the right half blue.
Picture TwoColours() {
    Picture p(40, 20, kBlue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) p.At(x, y) = kRed;
    return p;
}

// The pivot is counted from the landing rectangle's own corner and set to its middle, so a turn
// leaves the centre in place: 80 × 40 at (60, 60) turns about (60 + 40, 60 + 20) = (100, 80).
BlitDraw Landing(float x, float y, float w, float h, float degrees = 0, bool flip = false) {
    BlitDraw d;
    d.source = {0, 0, 40, 20};
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = h;
    d.degrees = degrees;
    d.pivotX = w / 2;
    d.pivotY = h / 2;
    d.flipX = flip;
    return d;
}

TEST(MemoryBlitTest, PicturesLandWhereTheTurnAndMirrorPutThem) {
    struct Probe {
        int x, y;
        uint32_t colour;
    };
    // The mirrored quarter turn fixes the order of the two steps. Mirroring first puts blue on the
    // left, and the clockwise turn takes the left end up, so blue is on top; turning first would
    // leave red there.
    struct Case {
        const char* what;
        BlitDraw draw;
        std::vector<Probe> probes;
    };
    // Landing rectangle 80×40 at (60, 60): centre (100, 80).
    const Case cases[] = {
        {"upright, scaled twice", Landing(60, 60, 80, 40), {{70, 80, kRed}, {130, 80, kBlue}, {55, 80, kGrey}, {100, 105, kGrey}}},
        {"mirrored", Landing(60, 60, 80, 40, 0, true), {{70, 80, kBlue}, {130, 80, kRed}}},
        // A quarter turn clockwise: the left (red) half goes up, the picture stands 40 wide, 80 high.
        {"quarter turn", Landing(60, 60, 80, 40, 90), {{100, 50, kRed}, {100, 110, kBlue}, {70, 80, kGrey}, {130, 80, kGrey}}},
        {"half turn", Landing(60, 60, 80, 40, 180), {{70, 80, kBlue}, {130, 80, kRed}}},
        {"three quarters", Landing(60, 60, 80, 40, 270), {{100, 50, kBlue}, {100, 110, kRed}}},
        {"mirrored quarter turn", Landing(60, 60, 80, 40, 90, true), {{100, 50, kBlue}, {100, 110, kRed}}},
        // An eighth of a turn: the red end goes up and left, the corners of the box stay clear.
        {"eighth turn", Landing(60, 60, 80, 40, 45), {{80, 62, kRed}, {120, 98, kBlue}, {62, 118, kGrey}, {138, 42, kGrey}}},
    };
    Picture source = TwoColours();
    for (const auto& c : cases) {
        // A fresh target for each case, so pixels from an earlier draw cannot satisfy or spoil a
        // probe.
        Picture target(200, 160, kGrey);
        MemoryBlit::Draw(source.View(), c.draw, target.View(), {0, 0, 200, 160});
        for (const auto& p : c.probes) {
            EXPECT_EQ(target.At(p.x, p.y), p.colour) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST(MemoryBlitTest, NothingLandsOutsideTheClipOrThePicture) {
    Picture source = TwoColours();
    Picture target(100, 60, kGrey);
    // Half off the picture to the left and top, clipped to its right half.
    MemoryBlit::Draw(source.View(), Landing(-40, -20, 160, 80, 10), target.View(), {50, 0, 50, 60});
    // The turned picture would cover much of these columns, so it is the clip starting at x = 50
    // that keeps them grey.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(target.At(x, y), kGrey) << x << "," << y;
    // Shows that the clip did not simply drop the whole draw: this pixel is inside both the clip
    // and the turned picture.
    EXPECT_NE(target.At(60, 10), kGrey);
    // Far away: nothing at all, and no overflow on the way.
    MemoryBlit::Draw(source.View(), Landing(1e9f, -1e9f, 80, 40, 30), target.View(), {0, 0, 100, 60});
    EXPECT_EQ(target.At(0, 0), kGrey);
}

TEST(MemoryBlitTest, SeeThroughDrawsAndFillsBlendAsTheRendererDoes) {
    struct Case {
        const char* what;
        uint32_t under, colour, expected;
    };
    const Case fills[] = {
        {"half black over blue", kBlue, 0x80000000u, 0xff00007fu},
        {"opaque replaces", kBlue, kRed, kRed},
        {"clear leaves it", kBlue, 0x00ff0000u, kBlue},
        {"quarter white over black", 0xff000000u, 0x40ffffffu, 0xff404040u},
    };
    for (const auto& c : fills) {
        Picture target(4, 4, c.under);
        MemoryBlit::Fill(target.View(), {1, 1, 2, 2}, c.colour);
        const uint32_t got = target.At(1, 1);
        // Compares byte by byte, alpha included, with room for a rounding step of 1. Half black
        // over blue leaves 255 × 127 / 255 = 127, the 0x7f expected above.
        for (int shift = 0; shift < 32; shift += 8) {
            EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((c.expected >> shift) & 255), 1) << c.what;
        }
        EXPECT_EQ(target.At(0, 0), c.under) << c.what << ": outside the box";
        EXPECT_EQ(target.At(3, 3), c.under) << c.what << ": outside the box";
    }
    // A tinted picture: half see-through red over blue, upright and turned alike.
    for (float degrees : {0.0f, 33.0f}) {
        Picture source(8, 8, kRed);
        Picture target(40, 40, kBlue);
        BlitDraw d;
        d.source = {0, 0, 8, 8};
        d.x = d.y = 10;
        d.w = d.h = 16;
        // The pivot is the middle of the 16 px square, so pixel (18, 18) is covered at either
        // angle.
        d.pivotX = d.pivotY = 8;
        d.degrees = degrees;
        d.tint = 0x80ffffffu;
        MemoryBlit::Draw(source.View(), d, target.View(), {0, 0, 40, 40});
        const uint32_t got = target.At(18, 18);
        // The tint's alpha of 0x80 lets through 128 of red's 255 and leaves 255 - 128 = 127 of the
        // blue below.
        EXPECT_NEAR(static_cast<int>((got >> 16) & 255), 128, 2) << degrees;
        EXPECT_NEAR(static_cast<int>(got & 255), 127, 2) << degrees;
    }
}

// The same turn drawn by the software renderer itself: ours must look the same.
TEST(MemoryBlitTest, TurnedPicturesMatchTheRenderersOwnTurn) {
    // The pattern has no symmetry: a red band at one end and a half see-through green patch in one
    // half of the height. A wrong direction, a mirrored result or a wrong blend therefore shows up
    // as differing pixels.
    Picture source(60, 30, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) source.At(x, y) = x < 10 ? kRed : x >= 30 && x < 40 && y < 15 ? 0x8000ff00u : kBlue;
    for (float degrees : {17.0f, 90.0f, 137.0f, 200.0f}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 32, 32, 32, 255);
        SDL_RenderClear(renderer);
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 60, 30);
        SDL_UpdateTexture(texture, nullptr, source.px.data(), 60 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const SDL_FRect dest{20, 30, 120, 60};
        // Relative to the destination rectangle, like the pivot of a BlitDraw, so both turns are
        // about (80, 60) in the picture.
        const SDL_FPoint centre{60, 30};
        SDL_RenderCopyExF(renderer, texture, nullptr, &dest, degrees, &centre, SDL_FLIP_NONE);
        // SDL may queue its drawing; presenting makes sure it has reached the surface before the
        // pixels are read.
        SDL_RenderPresent(renderer);

        Picture ours(160, 120, kGrey);
        BlitDraw d;
        d.source = {0, 0, 60, 30};
        d.x = 20;
        d.y = 30;
        d.w = 120;
        d.h = 60;
        d.pivotX = 60;
        d.pivotY = 30;
        d.degrees = degrees;
        MemoryBlit::Draw(source.View(), d, ours.View(), {0, 0, 160, 120});
        int differ = 0, covered = 0;
        for (int y = 0; y < 120; ++y) {
            // The pitch is in bytes and may include padding, so the row is found by byte steps
            // before the cast to pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < 160; ++x) {
                // Alpha is forced to opaque on both sides, so that only colour is compared.
                const uint32_t theirs = row[x] | 0xff000000u, mine = ours.At(x, y) | 0xff000000u;
                covered += mine != kGrey;
                bool apart = false;
                for (int shift = 0; shift < 24; shift += 8) {
                    apart = apart || std::abs(static_cast<int>((theirs >> shift) & 255) - static_cast<int>((mine >> shift) & 255)) > 8;
                }
                differ += apart;
            }
        }
        // Edge pixels may round the other way; the picture itself is the same.
        EXPECT_GT(covered, 6000) << degrees;
        // The landing rectangle has 120 × 60 = 7200 pixels, so about 360 may differ, which leaves
        // room for the edges but not for a shifted or wrongly turned picture.
        EXPECT_LT(differ, covered / 20) << degrees << "°: " << differ << " of " << covered << " pixels differ";
        // The texture goes before the renderer that owns it, and the surface last, since the
        // renderer draws into it.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

} // namespace
