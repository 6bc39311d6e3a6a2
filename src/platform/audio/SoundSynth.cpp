#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brivex {
namespace {

constexpr std::size_t kFramesPerBlock = 32768;  // samples measured or converted between looks at the clock
constexpr int kMasterRounds = 2;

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

bool SoundSynth::MeasureLoudness(Deadline deadline) {
    if (!_meter) _meter = std::make_unique<LoudnessMeter>(kRate);
    while (_next < _buffer.Frames()) {
        const std::size_t n = std::min(_buffer.Frames() - _next, kFramesPerBlock);
        _meter->Add(_buffer.left.data() + _next, _buffer.right.data() + _next, n);
        _next += n;
        if (Late(deadline)) break;
    }
    return _next == _buffer.Frames();
}

void SoundSynth::StartLimiting() {
    const double gain = std::pow(10.0, (*_description.loudness - _meter->Integrated()) / 20.0);
    _limiter = std::make_unique<MasterLimiter>(kRate, kChannels, std::isfinite(gain) ? gain : 1.0, _description.peak);
    const std::size_t frames = _buffer.Frames(), latency = _limiter->LatencyFrames();
    _warmFrames = _loopFrames > 0 ? std::min(frames, static_cast<std::size_t>(kRate)) : 0;
    _warm.clear();
    _head.clear();
    for (std::size_t i = 0; i < _warmFrames; ++i) {
        _warm.push_back(_buffer.left[frames - _warmFrames + i]);
        _warm.push_back(_buffer.right[frames - _warmFrames + i]);
    }
    for (std::size_t i = 0; i < latency; ++i) {
        const bool loops = _loopFrames > 0 && i < frames;
        _head.push_back(loops ? _buffer.left[i] : 0.0f);
        _head.push_back(loops ? _buffer.right[i] : 0.0f);
    }
}

bool SoundSynth::Limit(Deadline deadline) {
    // Fed: the warm-up, the sound, then its head again (or silence); what comes out a latency
    // later is written back in place, always behind what has been read.
    const std::size_t frames = _buffer.Frames(), latency = _limiter->LatencyFrames();
    const std::size_t total = _warmFrames + frames + latency;
    while (_next < total) {
        const std::size_t end = std::min(total, _next + kFramesPerBlock);
        for (; _next < end; ++_next) {
            float frame[2];
            if (_next < _warmFrames) {
                frame[0] = _warm[2 * _next], frame[1] = _warm[2 * _next + 1];
            } else if (_next < _warmFrames + frames) {
                frame[0] = _buffer.left[_next - _warmFrames], frame[1] = _buffer.right[_next - _warmFrames];
            } else {
                const std::size_t h = _next - _warmFrames - frames;
                frame[0] = _head[2 * h], frame[1] = _head[2 * h + 1];
            }
            _limiter->Process(frame, 1);
            if (_next >= _warmFrames + latency) {
                const std::size_t out = _next - _warmFrames - latency;
                _buffer.left[out] = frame[0];
                _buffer.right[out] = frame[1];
            }
        }
        if (Late(deadline)) break;
    }
    return _next == total;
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
    // A mastered sound keeps its level; any other is scaled to its peak.
    const double scale = _description.loudness ? 32767.0 : _loudest > 0 ? _description.peak * 32767.0 / _loudest : 0.0;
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
        next(_description.loudness ? Stage::Loudness : Stage::Measure);
    }
    if (_stage == Stage::Loudness) {
        if (!MeasureLoudness(deadline)) return false;
        StartLimiting();
        next(Stage::Limit);
    }
    if (_stage == Stage::Limit) {
        if (!Limit(deadline)) return false;
        // Limiting takes a little loudness away: a second round makes up for it.
        _meter.reset();
        next(++_masterRounds < kMasterRounds ? Stage::Loudness : Stage::Measure);
        if (_stage == Stage::Loudness) return Advance(deadline);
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
