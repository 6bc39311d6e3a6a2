#pragma once
// A sound ready to play: interleaved 16-bit samples with their channel count and rate, or, for a
// long sound played from its file as it goes (music), where its samples lie in that file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brivex {

// Where a streamed clip's samples are: 16-bit, interleaved, from `offset` bytes into `file`.
struct AudioStreamFile {
    std::filesystem::path file;
    std::size_t offset = 0;
    std::size_t frames = 0;
};

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int rate);
    // A clip whose samples stay in their file: Samples() is empty, Frames() counts the file's.
    static AudioClip Streamed(std::string name, AudioStreamFile stream, int channels, int rate);
    // The same sound once the device holds its own copy (the page's buffers): no samples here,
    // the same length.
    static AudioClip HeldByDevice(const AudioClip& clip);

    const std::string& Name() const { return _name; }
    const std::vector<int16_t>& Samples() const { return *_samples; }
    // The same samples, held for as long as the caller needs them (a mixer playing them in place).
    std::shared_ptr<const std::vector<int16_t>> SharedSamples() const { return _samples; }
    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    std::size_t Frames() const;
    double Duration() const; // seconds
    bool IsStreamed() const { return !_stream.file.empty(); }
    bool IsHeldByDevice() const { return _heldFrames > 0; }
    const AudioStreamFile& Stream() const { return _stream; }

private:
    std::string _name;
    std::shared_ptr<const std::vector<int16_t>> _samples = std::make_shared<const std::vector<int16_t>>();
    int _channels = 2;
    int _rate = 44100;
    AudioStreamFile _stream;
    std::size_t _heldFrames = 0;
};

} // namespace brivex
