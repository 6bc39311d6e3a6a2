#pragma once
// The desktop's sound, through SDL2_mixer: one mixer channel per voice, clips handed over as
// in-memory WAVs so the mixer converts them to whatever format the sound card took; streamed
// clips (music) are read from their files as they play. Voices are mixed with headroom and the
// sum goes through the master limiter. Only one can be open at a time.
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioStreamMixer.h"
#include "platform/audio/MasterLimiter.h"

struct Mix_Chunk;

namespace brivex {

class SdlMixerAudioDevice : public AudioDevice {
public:
    static constexpr int kMixerChannels = 32;

    // The mixer, or, when there is no sound device, a silent recording device and one warning:
    // the game plays on without sound.
    static std::unique_ptr<AudioDevice> Open();
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void FadeOut(int voice, double seconds) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool IsPlaying(int voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    void Update() override;
    void Forget(const AudioClip& clip) override;

private:
    struct Voice {
        int channel = -1;  // -1 for a streamed voice
        bool paused = false;
        bool pausedByAll = false;
    };
    struct CachedChunk {
        std::string name;
        std::size_t frames = 0;
        Mix_Chunk* chunk = nullptr;
        // The clip's samples when the chunk plays them in place: kept alive with the chunk.
        std::shared_ptr<const std::vector<int16_t>> samples;
    };

    // A channel's own gain, moved a sample at a time towards its target (the mixer's volume
    // changes a whole block at a time: a step). The game's thread sets the target and the speed;
    // the sound card's thread applies it.
    struct ChannelRamp {
        std::atomic<float> target{1};
        std::atomic<float> perFrame{1};  // the most the gain moves in one frame
        float gain = 0;                  // the sound card's thread only, between plays the game's
        int channels = 2;
    };

    SdlMixerAudioDevice(int rate, int channels, bool mixesHere);
    void StartRamp(int channel, float volume, bool fadeIn);
    void RampTo(int channel, float volume, double seconds);
    static void ApplyRamp(int channel, void* stream, int bytes, void* ramp);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel() const;
    Voice* Find(int voice);
    bool Owns(int voice, const Voice& v) const;
    void SetPaused(int voice, Voice& v, bool paused);
    float MixedVolume(float volume) const;
    static void MixStreams(void* self, uint8_t* stream, int bytes);
    static void LimitMix(void* self, uint8_t* stream, int bytes);

    std::map<int, Voice> _voices;
    std::vector<int> _channelVoice;  // the voice each mixer channel plays, -1 for none
    std::map<const AudioClip*, CachedChunk> _chunks;
    int _nextVoice = 1;
    bool _warnedFull = false;
    // Both run on the sound card's thread, and only when the card took 16-bit samples.
    std::unique_ptr<AudioStreamMixer> _streams;
    std::unique_ptr<MasterLimiter> _limiter;
    std::array<ChannelRamp, kMixerChannels> _ramps;
    int _rate = 44100;
};

} // namespace brivex
