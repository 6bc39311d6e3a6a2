// The turned draw of a 720 px picture (the lucky wheel's face) into a 1920×1080 picture in
// memory, at a turn that is not a right angle.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sdl/MemoryBlit.h"

using namespace brivex;

namespace {

void BM_MemoryBlitTurned(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    std::vector<uint32_t> source(static_cast<size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int dx = x - side / 2, dy = y - side / 2;
            // An opaque disc with a soft rim on a clear square, as the wheel's art is.
            const int r2 = dx * dx + dy * dy, rim = side * side / 4;
            const uint32_t alpha = r2 < rim - side ? 255u : r2 < rim ? 128u : 0u;
            source[static_cast<size_t>(y) * side + x] = alpha << 24 | static_cast<uint32_t>((x * 7) & 255) << 16 | 0x4080u;
        }
    }
    std::vector<uint32_t> target(1920u * 1080u, 0xff202020u);
    BlitDraw draw;
    draw.source = {0, 0, side, side};
    draw.x = 300;
    draw.y = 180;
    draw.w = draw.h = static_cast<float>(side);
    draw.pivotX = draw.pivotY = static_cast<float>(side) / 2;
    float degrees = 17;
    for (auto _ : state) {
        draw.degrees = degrees;
        degrees += 7.3f;
        MemoryBlit::Draw({source.data(), side, side, side}, draw, {target.data(), 1920, 1080, 1920}, {0, 0, 1920, 1080});
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_MemoryBlitTurned)->Arg(720)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A modal's dimmed backdrop over a whole 1920×1080 picture.
void BM_MemoryBlitFill(benchmark::State& state) {
    std::vector<uint32_t> target(1920u * 1080u, 0xff336699u);
    for (auto _ : state) {
        MemoryBlit::Fill({target.data(), 1920, 1080, 1920}, {0, 0, 1920, 1080}, 0x99000000u);
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_MemoryBlitFill)->Unit(benchmark::kMillisecond);

} // namespace
