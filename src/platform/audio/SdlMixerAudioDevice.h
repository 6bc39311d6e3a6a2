#pragma once
// The desktop's sound, through SDL2_mixer: one mixer channel per voice, clips handed over as
// in-memory WAVs so the mixer converts them to whatever format the sound card took. Only one
// can be open at a time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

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
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool IsPlaying(int voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    void Update() override;
    void Forget(const AudioClip& clip) override;

private:
    struct Voice {
        int channel = -1;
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

    SdlMixerAudioDevice();
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel() const;
    Voice* Find(int voice);

    std::map<int, Voice> _voices;
    std::vector<int> _channelVoice;  // the voice each mixer channel plays, -1 for none
    std::map<const AudioClip*, CachedChunk> _chunks;
    int _nextVoice = 1;
    bool _warnedFull = false;
};

} // namespace brivex
