#pragma once
// Plays streamed clips (music) from their files a block at a time, so a soundtrack of a minute
// and a half costs a few kilobytes instead of megabytes. A stream fades in when it starts and
// out when it stops, loops without a seam, and an old stream can fade out while a new one fades
// in. The game's thread starts and steers streams; the sound card's thread calls Mix. Samples
// must be 16-bit at the output's rate and channel count.
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace brivex {

class AudioStreamMixer {
public:
    AudioStreamMixer(int rate, int channels) : _rate(rate), _channels(channels) {}
    ~AudioStreamMixer();
    AudioStreamMixer(const AudioStreamMixer&) = delete;
    AudioStreamMixer& operator=(const AudioStreamMixer&) = delete;

    // False when the clip cannot be streamed here (not streamed, another format, file gone).
    bool CanPlay(const AudioClip& clip) const;
    bool Start(int voice, const AudioClip& clip, float volume, bool loop, double fadeInSeconds);
    void SetVolume(int voice, float volume);
    void FadeOut(int voice, double seconds);  // then it ends
    void SetPaused(int voice, bool paused);
    bool IsPlaying(int voice) const;  // a fading-out stream no longer counts
    std::size_t StreamCount() const;  // fading ones included

    // Writes the mix of every stream into `out` (replacing what was there).
    void Mix(int16_t* out, std::size_t frames);

private:
    struct Stream {
        std::FILE* file = nullptr;
        std::size_t offset = 0;   // where the samples start in the file
        std::size_t frames = 0;
        std::size_t at = 0;       // the next frame to read
        bool loop = false;
        bool paused = false;
        bool stopping = false;
        float volume = 1;         // asked for
        double shown = 1;         // heard, gliding towards `volume`
        double fade = 0;          // 0..1, multiplies the volume
        double fadeStep = 0;      // added to `fade` each frame (negative while fading out)
    };

    static double StepFor(double seconds, int rate);
    std::size_t Read(Stream& s, int16_t* into, std::size_t frames);
    void MixOne(Stream& s, std::size_t frames);

    int _rate;
    int _channels;
    mutable std::mutex _lock;
    std::map<int, Stream> _streams;
    std::vector<int16_t> _block;
    std::vector<float> _sum;
};

} // namespace brivex
