/*
 * Keeps the books of a sound device without making a sound. Play enters a voice in a map, the
 * other calls change or remove it, and Advance moves the clock that ends one-shots. Each of these
 * calls passes through Record, which copies the voice's state into the event, so the order of
 * recording and changing the map decides what the event shows.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include <algorithm>

namespace brivex {

int RecordingAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.Frames() == 0) return -1;  // nothing to hear, as the mixer would refuse it
    // Numbers start at 1 and are not reused, so -1 can stand for a refused sound or a call that
    // names no voice.
    const int voice = _nextVoice++;
    _voices[voice] = Voice{clip.Name(), clip.Duration(), 0, std::clamp(volume, 0.0f, 1.0f), loop, false, false};
    Record(AudioOp::Play, voice);
    return voice;
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    Record(AudioOp::SetVolume, voice);
}

void RecordingAudioDevice::Stop(int voice) {
    // Recorded before the voice is erased, or the event would have no clip name.
    Record(AudioOp::Stop, voice);
    _voices.erase(voice);
}

void RecordingAudioDevice::FadeOut(int voice, double seconds) {
    Record(AudioOp::FadeOut, voice);
    _events.back().volume = static_cast<float>(seconds);
    _voices.erase(voice);
}

void RecordingAudioDevice::Pause(int voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = true;
    Record(AudioOp::Pause, voice);
}

void RecordingAudioDevice::Resume(int voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = it->second.pausedByAll = false;
    Record(AudioOp::Resume, voice);
}

bool RecordingAudioDevice::IsPlaying(int voice) const { return _voices.contains(voice); }

bool RecordingAudioDevice::IsPaused(int voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() && it->second.paused;
}

float RecordingAudioDevice::Volume(int voice) const {
    const auto it = _voices.find(voice);
    return it == _voices.end() ? -1.0f : it->second.volume;
}

void RecordingAudioDevice::PauseAll() {
    for (auto& [id, v] : _voices) {
        // Voices already paused on their own are not marked, so ResumeAll leaves them paused.
        if (!v.paused) v.paused = v.pausedByAll = true;
    }
    Record(AudioOp::PauseAll, -1);
}

void RecordingAudioDevice::ResumeAll() {
    for (auto& [id, v] : _voices) {
        if (v.pausedByAll) v.paused = v.pausedByAll = false;
    }
    Record(AudioOp::ResumeAll, -1);
}

void RecordingAudioDevice::Update() { Advance(kFrameSeconds); }

void RecordingAudioDevice::Advance(double seconds) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        if (!v.paused) v.position += seconds;
        // A one-shot of 0.5 s ends on the second Advance(0.25). The event is recorded while the
        // voice is still in the map, and erase hands back the next position, which keeps the loop
        // valid.
        if (!v.loop && v.position >= v.duration) {
            Record(AudioOp::Finish, it->first);
            it = _voices.erase(it);
        } else {
            ++it;
        }
    }
}

void RecordingAudioDevice::Record(AudioOp op, int voice) {
    AudioEvent e{op, "", 0, false, voice};
    if (const auto it = _voices.find(voice); it != _voices.end()) {
        e.clip = it->second.clip;
        e.volume = it->second.volume;
        e.loop = it->second.loop;
    }
    // Counted before the log is trimmed, and for unknown voices too, so the counts do not depend
    // on which events are kept.
    ++_counts[static_cast<std::size_t>(op)];
    // The oldest half goes once twice the kept number is reached: a steady size at a cost of one
    // move per call on average.
    if (_events.size() >= 2 * kKeptEvents) _events.erase(_events.begin(), _events.begin() + kKeptEvents);
    _events.push_back(std::move(e));
}

} // namespace brivex
