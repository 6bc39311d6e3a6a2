#pragma once
// Turns a sound description into a clip: 16-bit stereo at 44100 Hz. Rendering is deterministic
// (the same description always gives the same samples), loops join their end to their start,
// and every sound is scaled to the peak its description asks for, so nothing clips, or mastered:
// brought to its loudness with a limiter holding it under that peak (round the seam of a loop).
//
// A SoundSynth renders a little at a time: Advance works until a deadline and comes back, so the
// page can make a minute of music between frames without any frame waiting for it.
#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/LoudnessMeter.h"
#include "platform/audio/MasterLimiter.h"
#include "platform/audio/Sequencer.h"
#include "platform/audio/SoundDescription.h"
#include "platform/audio/SynthVoice.h"

namespace brivex {

class SoundSynth {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    using Deadline = std::chrono::steady_clock::time_point;

    static AudioClip Render(const SoundDescription& description);
    static AudioClip RenderFile(const std::filesystem::path& file);  // throws like SoundDescription::Load

    explicit SoundSynth(SoundDescription description);
    SoundSynth(const SoundSynth&) = delete;
    SoundSynth& operator=(const SoundSynth&) = delete;
    // Renders until the deadline has passed (checked between notes and blocks of samples);
    // true once the clip is finished.
    bool Advance(Deadline deadline);
    bool Finished() const { return _stage == Stage::Done; }
    std::size_t Frames() const { return _frames; }  // how long the sound is, before folding a loop
    AudioClip TakeClip();  // once finished

private:
    enum class Stage { Notes, Whole, Fold, Loudness, Limit, Measure, Convert, Done };

    std::size_t LoopFrames() const;
    static bool Late(Deadline deadline);
    bool RenderNotes(Deadline deadline);
    void RenderWhole();
    void FoldTail();
    bool MeasureLoudness(Deadline deadline);
    void StartLimiting();
    bool Limit(Deadline deadline);
    bool Measure(Deadline deadline);
    bool Convert(Deadline deadline);

    SoundDescription _description;
    std::vector<NoteEvent> _notes;
    std::size_t _loopFrames = 0;
    std::size_t _frames = 0;
    StereoBuffer _buffer;
    std::vector<int16_t> _pcm;
    Stage _stage = Stage::Notes;
    std::size_t _next = 0;  // the next note, or frame, of the stage
    uint32_t _seed = 0;
    uint32_t _voiceIndex = 0;
    double _loudest = 0;
    // Mastering: the loudness so far, then the limiter run over the sound (for a loop from a
    // little before its start, so the seam is limited as any other moment).
    std::unique_ptr<LoudnessMeter> _meter;
    std::unique_ptr<MasterLimiter> _limiter;
    std::size_t _warmFrames = 0;
    int _masterRounds = 0;
    std::vector<float> _warm, _head;  // the loop's end before its start; its start after its end
};

} // namespace brivex
