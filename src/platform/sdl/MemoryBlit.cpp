#include "platform/sdl/MemoryBlit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace brivex {
namespace {

constexpr uint32_t kBlitRedBlue = 0x00ff00ffu;

// The colour b's share in a blend by f / 256, red and blue in one word, alpha and green in the other.
struct BlitShare {
    uint32_t redBlue, alphaGreen;
};
inline BlitShare BlitShareOf(uint32_t b, uint32_t f) { return {(b & kBlitRedBlue) * f, ((b >> 8) & kBlitRedBlue) * f}; }

// a * (256 - f) / 256 plus a colour's share by f, on all four channels at once (two to a word).
inline uint32_t BlitLerpShared(uint32_t a, uint32_t g, BlitShare share) {
    const uint32_t rb = (((a & kBlitRedBlue) * g + share.redBlue) >> 8) & kBlitRedBlue;
    const uint32_t ag = (((a >> 8) & kBlitRedBlue) * g + share.alphaGreen) & ~kBlitRedBlue;
    return rb | ag;
}

// a + (b - a) * f / 256 on all four channels.
inline uint32_t BlitLerpArgb(uint32_t a, uint32_t b, uint32_t f) { return BlitLerpShared(a, 256 - f, BlitShareOf(b, f)); }

inline uint32_t BlitChannel(uint32_t c, int shift) { return (c >> shift) & 0xffu; }

inline uint32_t BlitTinted(uint32_t c, uint32_t tint) {
    if ((tint & 0x00ffffffu) == 0x00ffffffu) {
        // See-through only (the common case): the alpha alone.
        return (c & 0x00ffffffu) | (((c >> 24) * ((tint >> 24) + 1)) >> 8) << 24;
    }
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= ((BlitChannel(c, shift) * (BlitChannel(tint, shift) + 1)) >> 8) << shift;
    return out;
}

// Straight-alpha "over" without a branch (for pictures whose alpha varies from pixel to pixel).
inline uint32_t BlitOverAlways(uint32_t under, uint32_t c) {
    const uint32_t a = c >> 24;
    return BlitLerpArgb(under, c | 0xff000000u, a + (a >> 7));
}

// Straight-alpha "over", as the renderer's blend mode does it.
inline uint32_t BlitOver(uint32_t under, uint32_t c) {
    const uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return under;
    return BlitLerpArgb(under, c | 0xff000000u, a + (a >> 7));
}

// The drawn part of the source; outside it, nothing.
struct BlitSource {
    const uint32_t* pixels;
    int pitch, x0, y0, x1, y1;
    bool Inside(int i, int j) const { return i >= x0 && i < x1 && j >= y0 && j < y1; }
};

// The source position (in pixels) as an affine function of the output pixel: s = s0 + ds/dx x + ds/dy y.
struct BlitMapping {
    double s0, dsdx, dsdy, t0, dtdx, dtdy;
};

BlitMapping BlitMappingOf(const BlitDraw& d) {
    const double a = static_cast<double>(d.degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double cx = d.x + d.pivotX, cy = d.y + d.pivotY;
    const double su = d.source.w / static_cast<double>(d.w), sv = d.source.h / static_cast<double>(d.h);
    // The landing rectangle's point under output pixel (px, py): the pixel turned back about the pivot.
    const double lx0 = -c * cx - s * cy + cx - d.x, ly0 = s * cx - c * cy + cy - d.y;
    const double flip = d.flipX ? -1.0 : 1.0;
    BlitMapping m{};
    m.dsdx = su * c * flip;
    m.dsdy = su * s * flip;
    m.s0 = su * (d.flipX ? d.w - lx0 : lx0) + d.source.x;
    m.dtdx = -sv * s;
    m.dtdy = sv * c;
    m.t0 = sv * ly0 + d.source.y;
    return m;
}

// Narrows [first, end) to the steps k at which value + step * k lies between lo and hi (widened
// by one: the sampler checks its own bounds).
void BlitCutSpan(double value, double step, double lo, double hi, int& first, int& end) {
    if (std::abs(step) < 1e-12) {
        if (value <= lo || value >= hi) end = first;
        return;
    }
    double a = (lo - value) / step, b = (hi - value) / step;
    if (a > b) std::swap(a, b);
    first = std::max(first, static_cast<int>(std::floor(a)));
    end = std::min(end, static_cast<int>(std::ceil(b)) + 1);
}

constexpr double kBlitFixed = 65536.0;

constexpr int32_t kBlitOne = 1 << 16;

// Narrows the steps [first, end), cut a pixel wide, to those whose sample lies inside the source:
// the walk between then needs no test (inside is one run, the source being a box).
template <typename Inside>
void BlitTrimRun(int& first, int& end, Inside inside) {
    while (first < end && !inside(first)) ++first;
    while (end > first && !inside(end - 1)) --end;
}

// One row of a picture over the output, pixel for pixel. Most pictures are clear or solid over
// long runs (a glow's corners, a wheel's face): those pixels cost a test, not a blend.
void BlitRowOver(uint32_t* out, const uint32_t* in, int n, uint32_t tint) {
    if (tint == 0xffffffffu) {
        for (int k = 0; k < n; ++k) out[k] = BlitOver(out[k], in[k]);
        return;
    }
    for (int k = 0; k < n; ++k) {
        if ((in[k] >> 24) == 0) continue;
        out[k] = BlitOver(out[k], BlitTinted(in[k], tint));
    }
}

// An upright picture (only scaled, maybe mirrored): each output row reads one source row.
void BlitDrawUpright(const BlitSource& src, const BlitMapping& m, PixelBox box, uint32_t tint, ArgbPixels target) {
    const auto dsdx = static_cast<int32_t>(std::lround(m.dsdx * kBlitFixed));
    const double rowS = m.s0 + m.dsdx * (box.x + 0.5);
    int first = 0, end = box.w;
    BlitCutSpan(rowS, m.dsdx, src.x0, src.x1, first, end);
    const auto s0 = static_cast<int32_t>(std::lround(rowS * kBlitFixed));
    first = std::max(first, 0);
    end = std::min(end, box.w);
    BlitTrimRun(first, end, [&](int k) {
        const int i = (s0 + dsdx * k) >> 16;
        return i >= src.x0 && i < src.x1;
    });
    for (int y = box.y; y < box.y + box.h; ++y) {
        const int j = static_cast<int>(std::floor(m.t0 + m.dtdy * (y + 0.5)));
        if (j < src.y0 || j >= src.y1 || first >= end) continue;
        const uint32_t* row = src.pixels + static_cast<std::ptrdiff_t>(j) * src.pitch;
        uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + box.x;
        int32_t s = s0 + dsdx * first;
        if (dsdx == kBlitOne) {
            // Drawn at its own size (a picture rasterised for it): the source row is read straight.
            BlitRowOver(out + first, row + (s >> 16), end - first, tint);
        } else if (tint == 0xffffffffu) {
            for (int k = first; k < end; ++k, s += dsdx) out[k] = BlitOverAlways(out[k], row[s >> 16]);
        } else {
            for (int k = first; k < end; ++k, s += dsdx) out[k] = BlitOverAlways(out[k], BlitTinted(row[s >> 16], tint));
        }
    }
}

PixelBox BlitIntersect(PixelBox a, PixelBox b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

PixelBox MemoryBlit::Bounds(const BlitDraw& d, PixelBox clip) {
    if (!(d.w > 0) || !(d.h > 0) || d.source.w <= 0 || d.source.h <= 0) return {};
    const double a = static_cast<double>(d.degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double cx = d.x + d.pivotX, cy = d.y + d.pivotY;
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (const auto& [px, py] : {std::pair{d.x, d.y}, {d.x + d.w, d.y}, {d.x, d.y + d.h}, {d.x + d.w, d.y + d.h}}) {
        const double qx = c * (px - cx) - s * (py - cy) + cx, qy = s * (px - cx) + c * (py - cy) + cy;
        x0 = std::min(x0, qx);
        x1 = std::max(x1, qx);
        y0 = std::min(y0, qy);
        y1 = std::max(y1, qy);
    }
    // Far off screen: nothing to draw (and no integer overflow below).
    if (x1 < clip.x - 1 || y1 < clip.y - 1 || x0 > clip.x + clip.w + 1 || y0 > clip.y + clip.h + 1) return {};
    const PixelBox box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                       static_cast<int>(std::ceil(x1 - std::floor(x0))) + 2, static_cast<int>(std::ceil(y1 - std::floor(y0))) + 2};
    return BlitIntersect(box, clip);
}

void MemoryBlit::Draw(const ArgbPixels& source, const BlitDraw& d, ArgbPixels target, PixelBox clip) {
    const PixelBox part = BlitIntersect(d.source, {0, 0, source.width, source.height});
    if (!source.pixels || !target.pixels || part.w <= 0 || part.h <= 0) return;
    BlitDraw draw = d;
    draw.source = part;
    const PixelBox box = Bounds(draw, BlitIntersect(clip, {0, 0, target.width, target.height}));
    if (box.w <= 0 || box.h <= 0) return;
    const BlitSource src{source.pixels, source.pitch, part.x, part.y, part.x + part.w, part.y + part.h};
    const BlitMapping m = BlitMappingOf(draw);
    const auto dsdx = static_cast<int32_t>(std::lround(m.dsdx * kBlitFixed));
    const auto dtdx = static_cast<int32_t>(std::lround(m.dtdx * kBlitFixed));
    const bool tinted = draw.tint != 0xffffffffu;
    if (m.dsdy == 0 && m.dtdx == 0) {
        BlitDrawUpright(src, m, box, tinted ? draw.tint : 0xffffffffu, target);
        return;
    }
    // Row by row: the output is written in order, and a turned row's source pixels, read again
    // by the next row a pixel along, are still in the cache.
    for (int y = box.y; y < box.y + box.h; ++y) {
        // Sampling position at the centre of the row's first pixel.
        const double rowS = m.s0 + m.dsdx * (box.x + 0.5) + m.dsdy * (y + 0.5);
        const double rowT = m.t0 + m.dtdx * (box.x + 0.5) + m.dtdy * (y + 0.5);
        int first = 0, end = box.w;
        BlitCutSpan(rowS, m.dsdx, part.x, part.x + part.w, first, end);
        BlitCutSpan(rowT, m.dtdx, part.y, part.y + part.h, first, end);
        first = std::max(first, 0);
        end = std::min(end, box.w);
        if (first >= end) continue;
        const int cut = first;
        const auto s0 = static_cast<int32_t>(std::lround((rowS + m.dsdx * cut) * kBlitFixed));
        const auto t0 = static_cast<int32_t>(std::lround((rowT + m.dtdx * cut) * kBlitFixed));
        BlitTrimRun(first, end, [&](int k) { return src.Inside((s0 + dsdx * (k - cut)) >> 16, (t0 + dtdx * (k - cut)) >> 16); });
        int32_t s = s0 + dsdx * (first - cut), t = t0 + dtdx * (first - cut);
        uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + box.x;
        for (int k = first; k < end; ++k, s += dsdx, t += dtdx) {
            uint32_t c = src.pixels[static_cast<std::ptrdiff_t>(t >> 16) * src.pitch + (s >> 16)];
            if ((c >> 24) == 0) continue;
            if (tinted) c = BlitTinted(c, draw.tint);
            out[k] = BlitOver(out[k], c);
        }
    }
}

void MemoryBlit::Fill(ArgbPixels target, PixelBox box, uint32_t argb) {
    const PixelBox cut = BlitIntersect(box, {0, 0, target.width, target.height});
    if (!target.pixels || cut.w <= 0 || (argb >> 24) == 0) return;
    const uint32_t a = argb >> 24;
    if (a == 255) {
        for (int y = cut.y; y < cut.y + cut.h; ++y) std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + cut.x, cut.w, argb);
        return;
    }
    // The colour's share is the same for every pixel: worked out once.
    const uint32_t f = a + (a >> 7);
    const BlitShare share = BlitShareOf(argb | 0xff000000u, f);
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + cut.x;
        for (int k = 0; k < cut.w; ++k) out[k] = BlitLerpShared(out[k], 256 - f, share);
    }
}

} // namespace brivex
