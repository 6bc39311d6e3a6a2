/*
 * Builds clips that hold their samples, leave them in a file or keep only a length, and has Frames
 * pick the count that fits, so Duration works for each.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace brivex {

// Frames and Duration divide by these two, so values of zero or less are replaced here.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int rate)
    : _name(std::move(name)), _samples(std::make_shared<const std::vector<int16_t>>(std::move(samples))), _channels(channels > 0 ? channels : 1),
      _rate(rate > 0 ? rate : 44100) {}

AudioClip AudioClip::Streamed(std::string name, AudioStreamFile stream, int channels, int rate) {
    AudioClip clip(std::move(name), {}, channels, rate);
    clip._stream = std::move(stream);
    return clip;
}

AudioClip AudioClip::HeldByDevice(const AudioClip& clip) {
    AudioClip held(clip.Name(), {}, clip.Channels(), clip.Rate());
    held._heldFrames = clip.Frames();
    return held;
}

std::size_t AudioClip::Frames() const {
    if (IsStreamed()) return _stream.frames;
    if (IsHeldByDevice()) return _heldFrames;
    // 88200 interleaved samples in 2 channels are 44100 frames.
    return _samples->size() / static_cast<std::size_t>(_channels);
}

double AudioClip::Duration() const { return static_cast<double>(Frames()) / _rate; }

} // namespace brivex
