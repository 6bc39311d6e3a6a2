#pragma once
// The page's sound, through Web Audio: each clip becomes one buffer of the page, each voice a
// source with its own gain. Browsers allow sound only after the player's first tap or key; until
// then one-shots are not heard and loops wait to start. A loop whose clip is still silent (its
// sound not yet synthesised) starts once the clip has its samples. A clip synthesised in the page
// is turned into a buffer at once, and its own samples let go: the buffer is the one copy.
#include <map>

#include "platform/audio/AudioDevice.h"

namespace brivex {

class WebAudioDevice : public AudioDevice {
public:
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
    bool Prepare(const AudioClip& clip) override { return BufferOf(clip) > 0; }

private:
    struct Buffer {
        int id = 0;
        std::size_t frames = 0; // a clip filled in later gets a new buffer
    };
    struct Voice {
        bool paused = false;
        const AudioClip* waitingFor = nullptr; // a loop waiting for its clip's samples
        float volume = 1;
    };
    int BufferOf(const AudioClip& clip);
    bool Start(int voice, const AudioClip& clip, float volume, bool loop);

    std::map<const AudioClip*, Buffer> buffers_; // clips live as long as the sound library
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

} // namespace brivex
