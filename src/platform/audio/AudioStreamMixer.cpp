/*
 * Mixes any number of file streams into one 16-bit block. Start opens a file and stores it under
 * its voice id; Mix runs each unpaused stream through MixOne, which reads a block and adds it to a
 * float sum, then closes the streams that have ended. The lock guards _streams and is held during
 * those reads, so a steering call may wait for a block to finish. _block and _sum are used outside
 * or across that lock by Mix alone, so only one thread may call it.
 */
#include "platform/audio/AudioStreamMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace brivex {
// Takes no lock, so the thread that calls Mix must have stopped by now.
AudioStreamMixer::~AudioStreamMixer() {
    for (auto& [voice, s] : _streams) std::fclose(s.file);
}

// The change per frame that covers the range 0 to 1 in the given time: 0.05 s at 44100 Hz is 2205
// frames, so 1/2205. Without a positive time the whole change happens in one frame.
double AudioStreamMixer::StepFor(double seconds, int rate) { return seconds > 0 ? 1.0 / (seconds * rate) : 1.0; }

bool AudioStreamMixer::CanPlay(const AudioClip& clip) const {
    return clip.IsStreamed() && clip.Rate() == _rate && clip.Channels() == _channels && clip.Frames() > 0;
}

bool AudioStreamMixer::Start(int voice, const AudioClip& clip, float volume, bool loop, double fadeInSeconds) {
    if (!CanPlay(clip)) return false;
    std::FILE* file = std::fopen(clip.Stream().file.c_str(), "rb");
    if (!file) return false;
    if (std::fseek(file, static_cast<long>(clip.Stream().offset), SEEK_SET) != 0) {
        std::fclose(file);
        return false;
    }
    Stream s;
    s.file = file;
    s.offset = clip.Stream().offset;
    s.frames = clip.Stream().frames;
    s.loop = loop;
    s.volume = s.shown = std::clamp(volume, 0.0f, 1.0f);
    s.fadeStep = StepFor(fadeInSeconds, _rate);
    const std::lock_guard<std::mutex> hold(_lock);
    _streams[voice] = s;
    return true;
}

void AudioStreamMixer::SetVolume(int voice, float volume) {
    const std::lock_guard<std::mutex> hold(_lock);
    if (auto it = _streams.find(voice); it != _streams.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioStreamMixer::FadeOut(int voice, double seconds) {
    const std::lock_guard<std::mutex> hold(_lock);
    const auto it = _streams.find(voice);
    if (it == _streams.end()) return;
    // A paused stream is silent already: it ends at once.
    if (it->second.paused) {
        std::fclose(it->second.file);
        _streams.erase(it);
        return;
    }
    it->second.stopping = true;
    // The fade runs down from wherever it stands, so a stream only half faded in is silent after
    // half of `seconds`.
    it->second.fadeStep = -StepFor(seconds, _rate);
}

void AudioStreamMixer::SetPaused(int voice, bool paused) {
    const std::lock_guard<std::mutex> hold(_lock);
    if (auto it = _streams.find(voice); it != _streams.end()) it->second.paused = paused;
}

bool AudioStreamMixer::IsPlaying(int voice) const {
    const std::lock_guard<std::mutex> hold(_lock);
    const auto it = _streams.find(voice);
    return it != _streams.end() && !it->second.stopping;
}

std::size_t AudioStreamMixer::StreamCount() const {
    const std::lock_guard<std::mutex> hold(_lock);
    return _streams.size();
}

std::size_t AudioStreamMixer::Read(Stream& s, int16_t* into, std::size_t frames) {
    // Reads up to `frames`, going round to the start of a loop; fewer only at the end of a one-shot.
    const auto channels = static_cast<std::size_t>(_channels);
    std::size_t done = 0;
    while (done < frames) {
        if (s.at >= s.frames) {
            if (!s.loop) break;
            s.at = 0;
            std::fseek(s.file, static_cast<long>(s.offset), SEEK_SET);
        }
        // Stops at the clip's end: a 1000-frame loop standing at 900 and asked for 256 frames
        // reads 100, rewinds, then reads 156 into the same block, which leaves no gap.
        const std::size_t want = std::min(frames - done, s.frames - s.at);
        const std::size_t got = std::fread(into + done * channels, sizeof(int16_t) * channels, want, s.file);
        done += got;
        s.at += got;
        if (got < want) {
            s.at = s.frames;  // the file is shorter than it said: treat it as its end
            if (!s.loop) break;
        }
    }
    return done;
}

void AudioStreamMixer::MixOne(Stream& s, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(_channels);
    _block.resize(frames * channels);
    const std::size_t got = Read(s, _block.data(), frames);
    const double glide = StepFor(AudioDevice::kVolumeGlideSeconds, _rate);
    for (std::size_t f = 0; f < got; ++f) {
        s.fade = std::clamp(s.fade + s.fadeStep, 0.0, 1.0);
        // At 44100 Hz the glide limit is 1/441 per frame, so going from volume 1 to 0.5 takes
        // about 221 frames.
        s.shown += std::clamp(s.volume - s.shown, -glide, glide);
        const double gain = s.shown * s.fade / 32768.0;
        for (std::size_t c = 0; c < channels; ++c) _sum[f * channels + c] += static_cast<float>(_block[f * channels + c] * gain);
    }
    // Zero frames is the mark by which Mix closes and drops the stream.
    if (got < frames) s.frames = 0;  // a one-shot that has ended
}

void AudioStreamMixer::Mix(int16_t* out, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(_channels);
    _sum.assign(frames * channels, 0.0f);
    {
        const std::lock_guard<std::mutex> hold(_lock);
        for (auto it = _streams.begin(); it != _streams.end();) {
            Stream& s = it->second;
            if (!s.paused) MixOne(s, frames);
            // A stream paused before its first block also has a fade of 0, so silence counts as
            // the end only when stopping.
            const bool ended = (s.stopping && s.fade <= 0) || (!s.loop && s.frames == 0);
            if (ended) {
                std::fclose(s.file);
                it = _streams.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (std::size_t i = 0; i < frames * channels; ++i) {
        // Loud streams can add up past full scale: 0.8 + 0.7 gives 49152, which is held at 32767
        // because it would not fit the 16-bit sample.
        out[i] = static_cast<int16_t>(std::lround(std::clamp(_sum[i] * 32768.0f, -32768.0f, 32767.0f)));
    }
}

} // namespace brivex
