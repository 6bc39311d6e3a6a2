#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brivex {
namespace {

constexpr std::size_t kFramesPerBlock = 32768;  // samples measured or converted between looks at the clock

uint32_t NameSeed(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(std::ceil(seconds * SoundSynth::kRate)); }

} // namespace

SoundSynth::SoundSynth(SoundDescription description) : _description(std::move(description)) {
    // The notes point into this synth's own copy of the description.
    _notes = Sequencer::LayerNotes(_description);
    const std::vector<NoteEvent> songNotes = Sequencer::SongNotes(_description);
    _notes.insert(_notes.end(), songNotes.begin(), songNotes.end());
    _loopFrames = LoopFrames();
    _frames = _loopFrames;
    for (const NoteEvent& n : _notes) {
        for (const VoiceShape& v : *n.instrument) _frames = std::max(_frames, ToFrames(n.start + SynthVoice::NoteSeconds(v, n.hold)) + 1);
    }
    _seed = NameSeed(_description.name);
}

std::size_t SoundSynth::LoopFrames() const {
    const SoundDescription& d = _description;
    if (!d.loop) return 0;
    if (d.song) return ToFrames(d.song->Steps() * d.song->StepSeconds());
    return ToFrames(d.length);
}

// Every slice does some work before it looks at the clock, so even a slice of no time moves on.
bool SoundSynth::Late(Deadline deadline) { return deadline != Deadline::max() && std::chrono::steady_clock::now() >= deadline; }

bool SoundSynth::RenderNotes(Deadline deadline) {
    while (_next < _notes.size()) {
        const NoteEvent& n = _notes[_next++];
        for (const VoiceShape& v : *n.instrument) {
            SynthVoice(v, kRate, _seed + 7919u * ++_voiceIndex).RenderNote(n.freq, n.hold, n.velocity, ToFrames(n.start), _buffer);
        }
        if (Late(deadline)) break;
    }
    return _next == _notes.size();
}

void SoundSynth::RenderWhole() {
    for (const SoundLayer& layer : _description.layers) {
        if (!layer.whole) continue;
        for (const VoiceShape& v : layer.voices) {
            SynthVoice(v, kRate, _seed + 7919u * ++_voiceIndex).RenderWhole(layer.freqs.front(), layer.velocity, _loopFrames, _buffer);
        }
    }
}

void SoundSynth::FoldTail() {
    // Notes that ring past the end of the loop sound again at its start, as they would on the
    // next time round, so the seam is as smooth as any other moment of the loop.
    if (_loopFrames == 0) return;
    for (std::size_t i = _loopFrames; i < _buffer.Frames(); ++i) {
        _buffer.left[i % _loopFrames] += _buffer.left[i];
        _buffer.right[i % _loopFrames] += _buffer.right[i];
    }
    _buffer.Resize(_loopFrames);
    _buffer.left.shrink_to_fit();
    _buffer.right.shrink_to_fit();
}

bool SoundSynth::Measure(Deadline deadline) {
    while (_next < _buffer.Frames()) {
        const std::size_t end = std::min(_buffer.Frames(), _next + kFramesPerBlock);
        for (; _next < end; ++_next) {
            _loudest = std::max({_loudest, std::fabs(static_cast<double>(_buffer.left[_next])), std::fabs(static_cast<double>(_buffer.right[_next]))});
        }
        if (Late(deadline)) break;
    }
    return _next == _buffer.Frames();
}

bool SoundSynth::Convert(Deadline deadline) {
    const double scale = _loudest > 0 ? _description.peak * 32767.0 / _loudest : 0.0;
    _pcm.resize(_buffer.Frames() * kChannels);
    while (_next < _buffer.Frames()) {
        const std::size_t end = std::min(_buffer.Frames(), _next + kFramesPerBlock);
        for (; _next < end; ++_next) {
            _pcm[2 * _next] = static_cast<int16_t>(std::lround(std::clamp(_buffer.left[_next] * scale, -32767.0, 32767.0)));
            _pcm[2 * _next + 1] = static_cast<int16_t>(std::lround(std::clamp(_buffer.right[_next] * scale, -32767.0, 32767.0)));
        }
        if (Late(deadline)) break;
    }
    if (_next < _buffer.Frames()) return false;
    _buffer = StereoBuffer();
    return true;
}

bool SoundSynth::Advance(Deadline deadline) {
    // Each stage starts its count again at 0 when the one before it is done.
    auto next = [this](Stage stage) {
        _stage = stage;
        _next = 0;
    };
    if (_stage == Stage::Notes) {
        if (_buffer.Frames() == 0) _buffer.Resize(_frames);  // only the sound being made holds a buffer
        if (!RenderNotes(deadline)) return false;
        next(Stage::Whole);
    }
    if (_stage == Stage::Whole) {
        RenderWhole();
        next(Stage::Fold);
    }
    if (_stage == Stage::Fold) {
        FoldTail();
        next(Stage::Measure);
    }
    if (_stage == Stage::Measure) {
        if (!Measure(deadline)) return false;
        next(Stage::Convert);
    }
    if (_stage == Stage::Convert) {
        if (!Convert(deadline)) return false;
        next(Stage::Done);
    }
    return true;
}

AudioClip SoundSynth::TakeClip() { return AudioClip(_description.name, std::move(_pcm), kChannels, kRate); }

AudioClip SoundSynth::Render(const SoundDescription& description) {
    SoundSynth synth(description);
    synth.Advance(SoundSynth::Deadline::max());
    return synth.TakeClip();
}

AudioClip SoundSynth::RenderFile(const std::filesystem::path& file) { return Render(SoundDescription::Load(file)); }

} // namespace brivex
