#pragma once
// Turns a sound description into a clip: 16-bit stereo at 44100 Hz. Rendering is deterministic
// (the same description always gives the same samples), loops join their end to their start,
// and every sound is scaled to the peak its description asks for, so nothing clips.
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDescription.h"
#include "platform/audio/SynthVoice.h"

namespace brivex {

class SoundSynth {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    static AudioClip Render(const SoundDescription& description);
    static AudioClip RenderFile(const std::filesystem::path& file);  // throws like SoundDescription::Load

private:
    static std::size_t LoopFrames(const SoundDescription& description);
    static StereoBuffer Mix(const SoundDescription& description, std::size_t loopFrames);
    static void FoldTail(StereoBuffer& buffer, std::size_t loopFrames);
    static std::vector<int16_t> ToPcm(const StereoBuffer& buffer, double peak);
};

} // namespace brivex
