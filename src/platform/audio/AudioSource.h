#pragma once
// A player of one clip (looped or not) plus any number of overlapping one-shots, on a device.
// Volume applies at once to what it is playing; Stop, Pause and UnPause cover the one-shots too.
// IsPlaying is about the clip started by Play, and is false while paused.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace brivex {

class AudioSource {
public:
    explicit AudioSource(AudioDevice& device);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(const AudioClip* clip) { _clip = clip; }
    const AudioClip* Clip() const { return _clip; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }

    void Play();  // restarts the clip from its beginning
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    void Stop();
    // The clip started by Play fades to silence over `seconds` and stops (one-shots ring on).
    void FadeOut(double seconds);
    void Pause();
    void UnPause();
    bool IsPlaying() const;

private:
    struct OneShot {
        int voice;
        float volumeScale;
    };

    void ForgetEndedOneShots();

    AudioDevice& _device;
    const AudioClip* _clip = nullptr;
    bool _loop = false;
    float _volume = 1.0f;
    bool _paused = false;
    int _voice = -1;
    std::vector<OneShot> _oneShots;
};

} // namespace brivex
