/*
 * Plays clips by handing their samples to the page and steering the page's voices by number. Play
 * gets a buffer through BufferOf, Start sets it going, and voices_ records what the later calls
 * need. A loop whose clip has no frames yet exists only in voices_ until Update finds the frames
 * and starts it. Update must therefore be called regularly; it also drops voices that have ended,
 * after which calls on their numbers do nothing.
 */
#include "platform/web/WebAudioDevice.h"

#include <algorithm>

#include "platform/web/BrowserCalls.h"

namespace brivex {

// Returns 0 when the clip has no usable sound. The cached buffer is found by the clip's address
// and kept while the frame count matches, so a clip whose samples were let go still plays.
int WebAudioDevice::BufferOf(const AudioClip& clip) {
    if (clip.Frames() == 0) return 0;
    Buffer& buffer = buffers_[&clip];
    if (buffer.id <= 0 || buffer.frames != clip.Frames()) {
        if (clip.Samples().size() < clip.Frames() * static_cast<std::size_t>(clip.Channels())) return 0;  // its samples are gone
        buffer.id = brivex_web_audio_clip(clip.Samples().data(), static_cast<int>(clip.Frames()), clip.Channels(),
                                          clip.Rate());
        buffer.frames = clip.Frames();
    }
    return buffer.id;
}

bool WebAudioDevice::Start(int voice, const AudioClip& clip, float volume, bool loop) {
    const int buffer = BufferOf(clip);
    return buffer > 0 && brivex_web_audio_play(voice, buffer, volume, loop ? 1 : 0) != 0;
}

int WebAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    const int voice = nextVoice_++;
    // Only a loop may wait for its samples; a one-shot of an empty clip fails in Start and gives
    // -1.
    if (clip.Frames() == 0 && loop) {
        voices_[voice] = Voice{false, &clip, volume};
        return voice;
    }
    if (!Start(voice, clip, volume, loop)) return -1;
    voices_[voice] = Voice{false, nullptr, volume};
    return voice;
}

void WebAudioDevice::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    if (!it->second.waitingFor) brivex_web_audio_set_volume(voice, it->second.volume);
}

void WebAudioDevice::Stop(int voice) { FadeOut(voice, kVoiceFadeSeconds); }

void WebAudioDevice::FadeOut(int voice, double seconds) {
    // The voice is forgotten before its fade ends, so IsPlaying is false at once, and a waiting
    // loop is never started.
    if (voices_.erase(voice)) brivex_web_audio_stop(voice, seconds);
}

void WebAudioDevice::Pause(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.paused) return;
    it->second.paused = true;
    if (!it->second.waitingFor) brivex_web_audio_pause(voice, 0);
}

void WebAudioDevice::Resume(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) return;
    it->second.paused = false;
    if (!it->second.waitingFor) brivex_web_audio_resume(voice, 0);
}

bool WebAudioDevice::IsPlaying(int voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && (it->second.waitingFor || brivex_web_audio_playing(voice));
}

void WebAudioDevice::PauseAll() {
    for (const auto& [voice, v] : voices_) {
        // Voices paused one by one are skipped, so ResumeAll does not wake them.
        if (!v.paused && !v.waitingFor) brivex_web_audio_pause(voice, 1);
    }
}

void WebAudioDevice::ResumeAll() {
    // Only what PauseAll put to sleep: the page remembers which those were.
    for (const auto& [voice, v] : voices_) {
        if (!v.paused && !v.waitingFor) brivex_web_audio_resume(voice, 1);
    }
}

void WebAudioDevice::Update() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.waitingFor) {
            // The loop's sound is ready now: it starts (paused if it was paused meanwhile).
            if (v.waitingFor->Frames() > 0) {
                const AudioClip& clip = *v.waitingFor;
                v.waitingFor = nullptr;
                if (!Start(it->first, clip, v.volume, true)) {
                    it = voices_.erase(it);
                    continue;
                }
                // Pause made no page call while the loop waited, so it is passed on now.
                if (v.paused) brivex_web_audio_pause(it->first, 0);
            }
            ++it;
            continue;
        }
        // Voices that ended by themselves are forgotten.
        it = brivex_web_audio_playing(it->first) ? std::next(it) : voices_.erase(it);
    }
}

} // namespace brivex
