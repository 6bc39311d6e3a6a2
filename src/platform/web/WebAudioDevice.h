#pragma once
// The page's sound, through Web Audio: each clip becomes one buffer of the page, each voice a
// source with its own gain. Browsers allow sound only after the player's first tap or key; until
// then one-shots are not heard and loops wait to start.
#include <map>

#include "platform/audio/AudioDevice.h"

namespace brivex {

class WebAudioDevice : public AudioDevice {
public:
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool IsPlaying(int voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    void Update() override;

private:
    int BufferOf(const AudioClip& clip);

    std::map<const AudioClip*, int> buffers_; // clips live as long as the sound library
    std::map<int, bool> voices_;              // voice → paused
    int nextVoice_ = 1;
};

} // namespace brivex
