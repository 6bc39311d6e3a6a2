#include "platform/PlatformBackends.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/audio/SdlMixerAudioDevice.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderDevice.h"

namespace brivex {

namespace {
// Pictures are large blocks made and let go as screens change. The C library would otherwise
// raise its threshold for mapping a block of its own after the first large one is freed, and
// keep later ones in a heap that seldom shrinks: memory would stay at the session's highest.
// With the threshold fixed, each picture goes back to the system as it goes.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    static const bool set = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
    (void)set;
#endif
}
} // namespace

std::unique_ptr<Backend> PlatformBackends::Make(bool headless) {
    ReturnLargeBlocksWhenFreed();
    if (headless) return std::make_unique<HeadlessBackend>();
    return std::make_unique<SdlBackend>();
}

std::unique_ptr<AudioDevice> PlatformBackends::OpenAudio(bool headless) {
    if (headless) return std::make_unique<RecordingAudioDevice>();
    return SdlMixerAudioDevice::Open();
}

std::unique_ptr<SoundLibrary> PlatformBackends::MakeSoundLibrary() {
    auto library = std::make_unique<SoundLibrary>();
    library->SetStreamLongSounds(true);  // the soundtracks play from their files
    return library;
}

std::string PlatformBackends::WindowUnavailableReason() {
    // A window needs a display server; say so plainly instead of failing somewhere inside SDL.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        if (v && *v) return "";
    }
    return "there is no display here to open the game's window on.";
}

int PlatformBackends::CountRasterisable(const std::vector<std::unique_ptr<Sprite>>& sprites) {
    int rasterised = 0;
    if (auto device = SdlRenderDevice::CreateOffscreen(64, 64)) {
        for (const auto& sprite : sprites) {
            if (device->Rasterise(*sprite)) ++rasterised;
            device->textures().Clear(); // one at a time: the check must not hold the whole art in memory
        }
    }
    return rasterised;
}

void PlatformBackends::QuitLibraries() { SdlBackend::QuitLibraries(); }

} // namespace brivex
