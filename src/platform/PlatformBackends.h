#pragma once
// What this build runs on: the desktop's (an SDL window, or the headless run) or the browser's
// (a page's canvas). The game above the platform layer asks here and never names a backend.
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/render/Sprite.h"

namespace brivex {

class PlatformBackends {
public:
    // The window (or page) backend, or the headless one.
    static std::unique_ptr<Backend> Make(bool headless);
    // Where sounds are heard: a silent recording device for a headless run, else the device's
    // sound (itself silent, with one warning, when there is none).
    static std::unique_ptr<AudioDevice> OpenAudio(bool headless);
    // The game's sounds: the desktop reads the files its build rendered; the page, which ships
    // none, synthesises them after its first frame.
    static std::unique_ptr<SoundLibrary> MakeSoundLibrary();
    // Why a window cannot open here ("" when it can), said before trying.
    static std::string WindowUnavailableReason();
    // How many of the sprites rasterise at their own size (the asset check), one at a time.
    static int CountRasterisable(const std::vector<std::unique_ptr<Sprite>>& sprites);
    // Once every world and backend is gone.
    static void QuitLibraries();
};

} // namespace brivex
