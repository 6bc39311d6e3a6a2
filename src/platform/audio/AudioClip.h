#pragma once
// A sound ready to play: interleaved 16-bit samples with their channel count and rate.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brivex {

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int rate);

    const std::string& Name() const { return _name; }
    const std::vector<int16_t>& Samples() const { return *_samples; }
    // The same samples, held for as long as the caller needs them (a mixer playing them in place).
    std::shared_ptr<const std::vector<int16_t>> SharedSamples() const { return _samples; }
    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    std::size_t Frames() const;
    double Duration() const; // seconds

private:
    std::string _name;
    std::shared_ptr<const std::vector<int16_t>> _samples = std::make_shared<const std::vector<int16_t>>();
    int _channels = 2;
    int _rate = 44100;
};

} // namespace brivex
