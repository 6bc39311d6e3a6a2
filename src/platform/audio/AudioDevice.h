#pragma once
// Where sounds are heard. A play gives a voice id that later calls refer to; ids are never
// reused, so an old id cannot touch a newer sound. Volumes are 0..1. A voice counts as playing
// from its start until it ends or is stopped; a paused voice still counts. Nothing is cut dead:
// a stopped voice fades out over kVoiceFadeSeconds (it no longer counts as playing meanwhile),
// and a loop fades in over the same time.
#include "platform/audio/AudioClip.h"

namespace brivex {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;  // -1 when it cannot play
    virtual void SetVolume(int voice, float volume) = 0;
    static constexpr double kVoiceFadeSeconds = 0.05;
    static constexpr double kVolumeGlideSeconds = 0.01;  // a change of volume glides, it does not step

    virtual void Stop(int voice) = 0;
    virtual void FadeOut(int voice, double seconds) = 0;  // a stop with a fade of its own length
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // For the app going to the background: ResumeAll wakes only what PauseAll put to sleep.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual void Update() = 0;  // once per frame
    // Drops what the device made of a clip that no voice plays (its copy, its hold on the samples),
    // so a clip the game lets go of leaves memory.
    virtual void Forget(const AudioClip&) {}
    // Readies a clip before its first play; true when the device then keeps the sound itself, so
    // the clip's own samples may go (the page's sound buffers).
    virtual bool Prepare(const AudioClip&) { return false; }
};

} // namespace brivex
