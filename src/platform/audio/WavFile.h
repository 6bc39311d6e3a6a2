#pragma once
// Reading and writing clips as WAV (RIFF, 16-bit PCM), the format the build renders sounds into.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace brivex {

class WavFile {
public:
    static std::vector<uint8_t> Encode(const AudioClip& clip);
    // nullopt with the reason in `error` when the bytes are not a 16-bit PCM WAV.
    static std::optional<AudioClip> Decode(const std::string& name, const std::vector<uint8_t>& bytes, std::string& error);

    // Writes through a temporary file and a rename, so a reader never sees half a file.
    static bool Save(const AudioClip& clip, const std::filesystem::path& file, std::string& error);
    static std::optional<AudioClip> Load(const std::string& name, const std::filesystem::path& file, std::string& error);
    // The file's layout only, as a clip to be streamed from it: nothing of the sound is read.
    static std::optional<AudioClip> Probe(const std::string& name, const std::filesystem::path& file, std::string& error);

private:
    struct Layout {
        int channels = 0;
        int rate = 0;
        std::size_t dataOffset = 0;
        std::size_t frames = 0;
    };
    static std::optional<Layout> ReadLayout(const std::vector<uint8_t>& bytes, std::size_t fileBytes, std::string& error);
};

} // namespace brivex
