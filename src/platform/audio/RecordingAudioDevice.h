#pragma once
// A device that plays nothing and writes down every call, for headless runs and tests. One-shots
// end when their clip's length of time has been given through Advance (or Update, one headless
// frame each); looping voices play until stopped. Only the recent calls are kept (at least
// kKeptEvents of them), so a run of thousands of races stays the same size; every call is
// still counted by kind.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace brivex {

enum class AudioOp { Play, SetVolume, Stop, FadeOut, Pause, Resume, PauseAll, ResumeAll, Finish };

struct AudioEvent {
    AudioOp op;
    std::string clip;   // "" for calls that name no known voice
    float volume = 0;
    bool loop = false;
    int voice = -1;

    bool operator==(const AudioEvent&) const = default;
};

class RecordingAudioDevice : public AudioDevice {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;  // the headless frame
    static constexpr std::size_t kKeptEvents = 4096;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void FadeOut(int voice, double seconds) override;  // recorded with the seconds as its volume
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool IsPlaying(int voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    void Update() override;

    void Advance(double seconds);
    // The recent calls, oldest first: all of them up to kKeptEvents, never fewer once past it.
    const std::vector<AudioEvent>& Events() const { return _events; }
    void ClearEvents() { _events.clear(); }
    // Every call of that kind since the device was made, kept or not.
    std::size_t Count(AudioOp op) const { return _counts[static_cast<std::size_t>(op)]; }
    float Volume(int voice) const;  // -1 for a voice that is not playing
    bool IsPaused(int voice) const;
    std::size_t PlayingCount() const { return _voices.size(); }

private:
    struct Voice {
        std::string clip;
        double duration = 0;
        double position = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool pausedByAll = false;
    };

    void Record(AudioOp op, int voice);

    std::map<int, Voice> _voices;
    std::vector<AudioEvent> _events;
    std::array<std::size_t, static_cast<std::size_t>(AudioOp::Finish) + 1> _counts{};
    int _nextVoice = 1;
};

} // namespace brivex
