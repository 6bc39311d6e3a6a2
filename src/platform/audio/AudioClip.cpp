/*
 * Wraps samples in shared read-only storage and derives the clip's length; non-positive channel
 * counts or rates fall back to 1 and 44100, so neither division meets zero.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace brivex {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int rate)
    : _name(std::move(name)), _samples(std::make_shared<const std::vector<int16_t>>(std::move(samples))), _channels(channels > 0 ? channels : 1),
      _rate(rate > 0 ? rate : 44100) {}

std::size_t AudioClip::Frames() const { return _samples->size() / static_cast<std::size_t>(_channels); }

double AudioClip::Duration() const { return static_cast<double>(Frames()) / _rate; }

} // namespace brivex
