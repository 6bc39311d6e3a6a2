// Renders every sound description of a folder to <out>/<name>.wav (and each of its steps to
// <out>/<name>_<k>.wav); the build runs it so the game
// loads ready sounds. With --levels it also prints each sound's length, peak, loudness, share of
// energy below 300 Hz, brightness and loop seam, for checking a mix without listening to every
// file. With --measure it prints the same of WAV files or raw recordings (16-bit stereo at
// 44100 Hz, as SDL's disk audio driver writes them), true peak included.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/ClipLevels.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"

using namespace brivex;

namespace {

void PrintLevels(const AudioClip& clip, bool withTruePeak) {
    const ClipLevels m = ClipLevels::Measure(clip, withTruePeak);
    std::printf("%-28s %6.2f s  peak %6.1f dB", clip.Name().c_str(), clip.Duration(), ClipLevels::Decibels(m.peak));
    if (withTruePeak) std::printf("  true peak %6.1f dB", ClipLevels::Decibels(m.truePeak));
    std::printf("  loudness %6.1f LUFS (loudest 400 ms %6.1f)  below 300 Hz %3.0f%%  crossings %6.0f/s  seam %.4f (step avg %.4f max %.4f)\n",
                m.loudness, m.momentary, 100 * m.lowShare, m.brightness, m.seamJump, m.typicalStep, m.largestStep);
}

AudioClip ReadRecording(const std::filesystem::path& file) {
    std::string error;
    if (file.extension() == ".wav") {
        auto clip = WavFile::Load(file.filename().string(), file, error);
        if (!clip) throw std::runtime_error(file.string() + ": " + error);
        return *clip;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 4 * 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return AudioClip(file.filename().string(), std::move(samples), 2, 44100);
}

int Usage() {
    std::fprintf(stderr, "usage: synth_audio [--levels] DESCRIPTIONS_DIR OUT_DIR\n       synth_audio --measure FILE...\n");
    return 2;
}

int Render(const std::filesystem::path& from, const std::filesystem::path& to, bool levels) {
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    if (ec) {
        std::fprintf(stderr, "synth_audio: cannot create %s: %s\n", to.c_str(), ec.message().c_str());
        return 1;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (ec || files.empty()) {
        std::fprintf(stderr, "synth_audio: no sound descriptions in %s\n", from.c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    int failures = 0;
    for (const auto& file : files) {
        try {
            const SoundDescription description = SoundDescription::Load(file);
            for (std::size_t k = 0; k < std::max<std::size_t>(1, description.steps.size()); ++k) {
                const AudioClip clip = SoundSynth::Render(description.Step(k));
                std::string error;
                if (!WavFile::Save(clip, to / (clip.Name() + ".wav"), error)) throw std::runtime_error(error);
                if (levels) PrintLevels(clip, false);
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "synth_audio: %s\n", e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    bool levels = false, measure = false;
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--levels") levels = true;
        else if (arg == "--measure") measure = true;
        else if (!arg.empty() && arg[0] == '-') return Usage();
        else paths.emplace_back(arg);
    }
    if (measure) {
        if (paths.empty() || levels) return Usage();
        try {
            for (const auto& file : paths) PrintLevels(ReadRecording(file), true);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "synth_audio: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (paths.size() != 2) return Usage();
    return Render(paths[0], paths[1], levels);
}
