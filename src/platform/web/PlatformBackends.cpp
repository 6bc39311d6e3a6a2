#include "platform/PlatformBackends.h"

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebBackend.h"

namespace brivex {

// In the page a headless run still shows its frames; it keeps the headless rules (fixed frames,
// no sound, no links opened) so a script plays as it does on the desktop.
std::unique_ptr<Backend> PlatformBackends::Make(bool headless) { return std::make_unique<WebBackend>(headless); }

std::unique_ptr<AudioDevice> PlatformBackends::OpenAudio(bool headless) {
    if (headless) return std::make_unique<RecordingAudioDevice>();
    return std::make_unique<WebAudioDevice>();
}

std::unique_ptr<SoundLibrary> PlatformBackends::MakeSoundLibrary() {
    auto library = std::make_unique<SoundLibrary>();
    library->SetSynthesiseLater(true);
    return library;
}

std::string PlatformBackends::WindowUnavailableReason() { return ""; }

// The page draws its pictures as it shows them; the asset check belongs to the desktop build.
int PlatformBackends::CountRasterisable(const std::vector<std::unique_ptr<Sprite>>&) { return 0; }

void PlatformBackends::QuitLibraries() {}

} // namespace brivex
