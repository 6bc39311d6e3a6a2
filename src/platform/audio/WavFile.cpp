/*
 * Turns clips into WAV bytes and back, building each number from single bytes, low byte first, so
 * the machine's own byte order does not matter. Encode lays out a fixed header and the samples,
 * and Save puts that on disk. All reading goes through ReadLayout, which walks the chunks to find
 * the format and the sound data: Decode then copies the samples out, while Probe hands it only the
 * start of the file and returns a clip that refers to the data on disk. Failures come back as
 * nullopt or false with the reason in the error string.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace brivex {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Does not check bounds: the caller must know that at + 1 lies inside the bytes.
uint32_t Get16(const std::vector<uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

uint32_t Get32(const std::vector<uint8_t>& b, std::size_t at) { return Get16(b, at) | (Get16(b, at + 2) << 16); }

bool TagAt(const std::vector<uint8_t>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

} // namespace

std::vector<uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto& samples = clip.Samples();
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto channels = static_cast<uint32_t>(clip.Channels());
    const auto rate = static_cast<uint32_t>(clip.Rate());
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples. 100 stereo frames are 400 bytes, so 436 here and 444
    // in the file.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, rate * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

std::optional<WavFile::Layout> WavFile::ReadLayout(const std::vector<uint8_t>& b, std::size_t fileBytes, std::string& error) {
    // `b` may be only the start of a file of `fileBytes`: enough when the chunks before the
    // sound data fit in it.
    if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) {
        error = "not a WAV file";
        return std::nullopt;
    }
    uint32_t channels = 0, rate = 0, bits = 0, format = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = Get32(b, at + 4);
        const std::size_t body = at + 8;
        // Compared with what is left rather than added to body, so a huge size cannot overflow.
        // The subtraction cannot wrap as long as fileBytes is at least b.size().
        if (size > fileBytes - body) {
            error = "chunk runs past the end of the file";
            return std::nullopt;
        }
        if (TagAt(b, at, "fmt ") && size >= 16 && body + 16 <= b.size()) {
            format = Get16(b, body);
            channels = Get16(b, body + 2);
            rate = Get32(b, body + 4);
            bits = Get16(b, body + 14);
        } else if (TagAt(b, at, "data")) {
            // The format chunk must come before the data; otherwise format is still 0 here and the
            // file is refused.
            if (format != 1 || bits != 16 || channels < 1 || channels > 2 || rate == 0) {
                error = "only 16-bit PCM mono or stereo is supported";
                return std::nullopt;
            }
            // The division drops an incomplete last frame: 403 bytes of stereo give 100 frames.
            return Layout{static_cast<int>(channels), static_cast<int>(rate), body, size / (2 * channels)};
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: a 5-byte
        // chunk at 12 has its body at 20 and the next chunk at 26.
        at = body + size + (size & 1);
    }
    // Also reached when the data chunk's header lies beyond the part of the file held in b.
    error = "no sound data in the file";
    return std::nullopt;
}

std::optional<AudioClip> WavFile::Decode(const std::string& name, const std::vector<uint8_t>& b, std::string& error) {
    const auto layout = ReadLayout(b, b.size(), error);
    if (!layout) return std::nullopt;
    std::vector<int16_t> samples(layout->frames * static_cast<std::size_t>(layout->channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(Get16(b, layout->dataOffset + 2 * i));
    return AudioClip(name, std::move(samples), layout->channels, layout->rate);
}

std::optional<AudioClip> WavFile::Probe(const std::string& name, const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    const auto fileBytes = static_cast<std::size_t>(std::filesystem::file_size(file, ec));
    // When file_size fails its result is meaningless, so ec is tested before fileBytes is used.
    if (!in || ec) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::vector<uint8_t> head(std::min<std::size_t>(fileBytes, 4096));
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    const auto layout = ReadLayout(head, fileBytes, error);
    if (!layout) return std::nullopt;
    return AudioClip::Streamed(name, {file, layout->dataOffset, layout->frames}, layout->channels, layout->rate);
}

bool WavFile::Save(const AudioClip& clip, const std::filesystem::path& file, std::string& error) {
    const std::vector<uint8_t> bytes = Encode(clip);
    std::filesystem::path temp = file;
    // Added to the whole name, so the temporary file sits in the target's own folder and the
    // rename stays within it.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    // Must follow the block above, whose end closes the stream and writes out what it still
    // buffered.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::optional<AudioClip> WavFile::Load(const std::string& name, const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    // Read in one go: byte by byte, a sanitizer build spends most of a start here.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    // A failed tellg gives -1 and stops here before any read; an empty file passes and is refused
    // by Decode as not a WAV file.
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return Decode(name, bytes, error);
}

} // namespace brivex
