#include "platform/web/WebAudioDevice.h"

#include <algorithm>

#include "platform/web/BrowserCalls.h"

namespace brivex {

int WebAudioDevice::BufferOf(const AudioClip& clip) {
    if (auto it = buffers_.find(&clip); it != buffers_.end()) return it->second;
    const int buffer = brivex_web_audio_clip(clip.Samples().data(), static_cast<int>(clip.Frames()), clip.Channels(),
                                             clip.Rate());
    buffers_.emplace(&clip, buffer);
    return buffer;
}

int WebAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    const int buffer = BufferOf(clip);
    if (buffer <= 0) return -1;
    const int voice = nextVoice_++;
    if (!brivex_web_audio_play(voice, buffer, std::clamp(volume, 0.0f, 1.0f), loop ? 1 : 0)) return -1;
    voices_[voice] = false;
    return voice;
}

void WebAudioDevice::SetVolume(int voice, float volume) {
    if (voices_.count(voice)) brivex_web_audio_set_volume(voice, std::clamp(volume, 0.0f, 1.0f));
}

void WebAudioDevice::Stop(int voice) {
    if (voices_.erase(voice)) brivex_web_audio_stop(voice);
}

void WebAudioDevice::Pause(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end() && !it->second) {
        it->second = true;
        brivex_web_audio_pause(voice, 0);
    }
}

void WebAudioDevice::Resume(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end() && it->second) {
        it->second = false;
        brivex_web_audio_resume(voice, 0);
    }
}

bool WebAudioDevice::IsPlaying(int voice) const { return voices_.count(voice) > 0 && brivex_web_audio_playing(voice); }

void WebAudioDevice::PauseAll() {
    for (const auto& [voice, paused] : voices_) {
        if (!paused) brivex_web_audio_pause(voice, 1);
    }
}

void WebAudioDevice::ResumeAll() {
    // Only what PauseAll put to sleep: the page remembers which those were.
    for (const auto& [voice, paused] : voices_) {
        if (!paused) brivex_web_audio_resume(voice, 1);
    }
}

void WebAudioDevice::Update() {
    // Voices that ended by themselves are forgotten here too.
    for (auto it = voices_.begin(); it != voices_.end();) {
        it = brivex_web_audio_playing(it->first) ? std::next(it) : voices_.erase(it);
    }
}

} // namespace brivex
