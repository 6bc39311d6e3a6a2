#pragma once
// Finds the game's sounds by name. A sound is read from the WAV the build rendered; if that file
// is missing or unreadable the sound is synthesised from its description on the spot (with one
// warning), so a missing file never silences the game. Clips are cached for the library's life.
// A library told to synthesise later (the page, which ships no rendered files) gives a silent
// clip at once and fills it in a slice of time at a time (SynthesiseFor, a few milliseconds each
// frame; the shortest sounds first), so no frame waits for a minute of music to be made.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSynth.h"

namespace brivex {

class SoundLibrary {
public:
    SoundLibrary();  // the build's audio folder and assets/audio
    SoundLibrary(std::filesystem::path renderedDir, std::filesystem::path descriptionDir);

    // nullptr, with one warning per name, for a sound that has neither a file nor a description.
    const AudioClip* Find(const std::string& name);
    // Lets a loaded clip's samples go (music is megabytes); the clip stays where it is, silent,
    // until the next Find of its name loads it again in place. Nothing where sounds are synthesised
    // later (there is no file to load them from again).
    void Release(const std::string& name);
    // The clip already made for the name, loading nothing; nullptr when none is.
    const AudioClip* Peek(const std::string& name) const;
    // The names of every sound description.
    std::vector<std::string> Names() const;

    void SetSynthesiseLater(bool later) { _later = later; }
    // Rendered sounds of more than kStreamBytes (music) are then left in their files, to be
    // streamed by the device as they play, instead of read whole.
    static constexpr std::size_t kStreamBytes = 1 << 20;
    void SetStreamLongSounds(bool stream) { _stream = stream; }
    // Synthesises the next waiting sound whole into its clip (same clip, now with samples); false
    // when none waits.
    bool SynthesiseNext();
    // Works on the waiting sounds for about `seconds`, finishing as many as fit; false when none
    // waits any more.
    bool SynthesiseFor(double seconds);
    // Where sounds are synthesised later, each finished sound is offered to this (the device);
    // when it answers that it keeps its own copy, the clip lets its samples go.
    void SetHandOver(std::function<bool(const AudioClip&)> handOver) { _handOver = std::move(handOver); }
    std::size_t waiting() const { return _waiting.size(); }

    static std::filesystem::path DefaultRenderedDir();
    static std::filesystem::path DefaultDescriptionDir();

private:
    std::unique_ptr<AudioClip> LoadRendered(const std::string& name) const;
    std::unique_ptr<AudioClip> Synthesise(const std::string& name, bool warn) const;
    std::unique_ptr<AudioClip> Wait(const std::string& name);  // a silent clip, made later
    bool HasDescription(const std::string& name) const;
    std::filesystem::path DescriptionFile(const std::string& name, std::size_t& step) const;  // empty when none
    SoundDescription LoadDescription(const std::string& name) const;                          // throws
    static bool ValidName(const std::string& name);

    std::filesystem::path _renderedDir;
    std::filesystem::path _descriptionDir;
    std::map<std::string, std::unique_ptr<AudioClip>> _clips;  // nullptr remembers a failed name
    struct Waiting {
        std::string name;
        std::unique_ptr<SoundSynth> synth;
    };
    bool AdvanceFirstWaiting(SoundSynth::Deadline deadline);  // true when it is finished

    std::vector<Waiting> _waiting;                             // silent clips still to synthesise, shortest first
    std::set<std::string> _released;                           // silent until found again
    bool _later = false;
    bool _stream = false;
    std::function<bool(const AudioClip&)> _handOver;
};

} // namespace brivex
