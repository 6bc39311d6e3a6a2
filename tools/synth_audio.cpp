// Renders every sound description of a folder to <out>/<name>.wav; the build runs it so the game
// loads ready sounds. With --levels it also prints each sound's length, peak, loudness, brightness
// and loop seam, for checking a mix without listening to every file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/ClipLevels.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"

using namespace brivex;

namespace {

// The loop seam is printed beside the clip's average and largest steps so it can be judged against
// them: a seam far above the average step stands out from the clip's usual movement.
void PrintLevels(const AudioClip& clip) {
    const ClipLevels m = ClipLevels::Measure(clip);
    std::printf("%-28s %6.2f s  peak %6.1f dB  rms %6.1f dB  crossings %6.0f/s  seam %.4f (step avg %.4f max %.4f)\n",
                clip.Name().c_str(), clip.Duration(), ClipLevels::Decibels(m.peak), ClipLevels::Decibels(m.rms),
                m.brightness, m.seamJump, m.typicalStep, m.largestStep);
}

// Returns the exit status for bad arguments, so main can print the usage and leave in one
// statement.
int Usage() {
    std::fprintf(stderr, "usage: synth_audio [--levels] DESCRIPTIONS_DIR OUT_DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool levels = false;
    std::vector<std::filesystem::path> dirs;
    // --levels may stand anywhere. Any other argument with a leading dash is refused rather than
    // taken as a folder; the first plain argument is the source and the second the output.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--levels") levels = true;
        else if (!arg.empty() && arg[0] == '-') return Usage();
        else dirs.emplace_back(arg);
    }
    if (dirs.size() != 2) return Usage();
    std::error_code ec;
    // A folder that already exists is not an error, so repeated runs pass.
    std::filesystem::create_directories(dirs[1], ec);
    if (ec) {
        std::fprintf(stderr, "synth_audio: cannot create %s: %s\n", dirs[1].c_str(), ec.message().c_str());
        return 1;
    }
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, ec is set and the loop body never runs; the check below
    // reports that together with a folder holding no .json file. Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(dirs[0], ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (ec || files.empty()) {
        std::fprintf(stderr, "synth_audio: no sound descriptions in %s\n", dirs[0].c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    int failures = 0;
    for (const auto& file : files) {
        // Each file has its own try, so one bad description is reported and counted while the
        // others are still rendered.
        try {
            const AudioClip clip = SoundSynth::RenderFile(file);
            std::string error;
            // The output takes the clip's name, not the description's file name. A failed save is
            // thrown so that it shares the handler with rendering errors, and no levels are
            // printed for it.
            if (!WavFile::Save(clip, dirs[1] / (clip.Name() + ".wav"), error)) throw std::runtime_error(error);
            if (levels) PrintLevels(clip);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "synth_audio: %s\n", e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
