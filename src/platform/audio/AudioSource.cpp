/*
 * Remembers the device voices that one source started, a single one for its clip and a list for
 * one-shots, and passes each control call on to them. The destructor stops them through the
 * device, which must therefore outlive the source.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace brivex {

AudioSource::AudioSource(AudioDevice& device) : _device(device) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice >= 0) _device.SetVolume(_voice, _volume);
    // Each one-shot keeps its own scale: source volume 0.5 with scale 0.5 is heard at 0.25.
    for (const OneShot& s : _oneShots) _device.SetVolume(s.voice, _volume * s.volumeScale);
}

void AudioSource::Play() {
    // Clears _paused and wakes paused one-shots too; left set, it would make IsPlaying false for
    // the new voice.
    if (_paused) UnPause();
    if (_voice >= 0) _device.Stop(_voice);
    _voice = _clip ? _device.Play(*_clip, _volume, _loop) : -1;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    ForgetEndedOneShots();
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    const int voice = _device.Play(clip, _volume * scale, false);
    if (voice >= 0) _oneShots.push_back({voice, scale});
}

void AudioSource::Stop() {
    if (_voice >= 0) _device.Stop(_voice);
    for (const OneShot& s : _oneShots) _device.Stop(s.voice);
    _voice = -1;
    _oneShots.clear();
    _paused = false;
}

void AudioSource::FadeOut(double seconds) {
    if (_voice >= 0) _device.FadeOut(_voice, seconds);
    // The id is dropped while the voice still fades, so a following Play or Stop does not touch
    // that fade.
    _voice = -1;
}

void AudioSource::Pause() {
    if (_voice >= 0) _device.Pause(_voice);
    for (const OneShot& s : _oneShots) _device.Pause(s.voice);
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    if (_voice >= 0) _device.Resume(_voice);
    for (const OneShot& s : _oneShots) _device.Resume(s.voice);
    _paused = false;
}

bool AudioSource::IsPlaying() const { return !_paused && _voice >= 0 && _device.IsPlaying(_voice); }

void AudioSource::ForgetEndedOneShots() {
    std::erase_if(_oneShots, [this](const OneShot& s) { return !_device.IsPlaying(s.voice); });
}

} // namespace brivex
