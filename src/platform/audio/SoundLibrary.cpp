/*
 * Hands out clips by name, from a rendered WAV if there is one and otherwise by synthesising the
 * description. Each result is kept in _clips, failures included as null. When _later is set, Find
 * returns an empty clip and queues the work, and SynthesiseNext or SynthesiseFor fills that same
 * object afterwards. Queued, released and reloaded clips are all assigned in place, so a pointer
 * from Find stays valid while its contents change.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"

#ifndef BRIVEX_AUDIO_DIR
// Used only when the build does not define the directory; being relative, it depends on the
// working directory.
#define BRIVEX_AUDIO_DIR "audio"
#endif
#ifndef BRIVEX_ASSET_DIR
#define BRIVEX_ASSET_DIR "assets"
#endif

namespace brivex {

SoundLibrary::SoundLibrary() : SoundLibrary(DefaultRenderedDir(), DefaultDescriptionDir()) {}

SoundLibrary::SoundLibrary(std::filesystem::path renderedDir, std::filesystem::path descriptionDir)
    : _renderedDir(std::move(renderedDir)), _descriptionDir(std::move(descriptionDir)) {}

std::filesystem::path SoundLibrary::DefaultRenderedDir() { return BRIVEX_AUDIO_DIR; }

std::filesystem::path SoundLibrary::DefaultDescriptionDir() { return std::filesystem::path(BRIVEX_ASSET_DIR) / "audio"; }

bool SoundLibrary::ValidName(const std::string& name) {
    // Names become file names: letters, digits and underscores only, so no name reaches elsewhere.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A name that failed is stored as null, so it warns on the first request and is not tried again. A
// null result means no such sound, whereas an empty clip may still be waiting for its samples.
const AudioClip* SoundLibrary::Find(const std::string& name) {
    if (const auto it = _clips.find(name); it != _clips.end()) {
        // The name leaves _released before the reload is tried. If both ways fail, the clip stays
        // empty and later calls return it without another attempt.
        if (_released.erase(name) && it->second) {
            if (auto again = LoadRendered(name)) *it->second = std::move(*again);
            else if (auto made = Synthesise(name, true)) *it->second = std::move(*made);
        }
        return it->second.get();
    }
    std::unique_ptr<AudioClip> clip;
    if (!ValidName(name)) {
        Log::Warning("unknown sound \"" + name + "\"");
    } else {
        clip = LoadRendered(name);
        // Queued only if a description exists; without one, Synthesise below gives the warning and
        // the null.
        if (!clip && _later && HasDescription(name)) clip = Wait(name);
        if (!clip) clip = Synthesise(name, true);
    }
    return _clips.emplace(name, std::move(clip)).first->second.get();
}

// A missing file returns null without a word, since the caller has other ways to make the sound;
// only a file that is there but cannot be read is logged.
std::unique_ptr<AudioClip> SoundLibrary::LoadRendered(const std::string& name) const {
    const std::filesystem::path file = _renderedDir / (name + ".wav");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nullptr;
    std::string error;
    // On failure file_size returns the largest value of its type, which would pass as a huge file,
    // so the error code is tested after the call.
    const bool stream = _stream && std::filesystem::file_size(file, ec) > kStreamBytes && !ec;
    auto clip = stream ? WavFile::Probe(name, file, error) : WavFile::Load(name, file, error);
    if (!clip) {
        Log::Warning("sound " + name + ": " + file.string() + " is unreadable (" + error + ")");
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::move(*clip));
}

// Loads nothing and refills nothing: null means never asked for or failed, and a released clip
// comes back empty.
const AudioClip* SoundLibrary::Peek(const std::string& name) const {
    const auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second.get();
}

void SoundLibrary::Release(const std::string& name) {
    const auto it = _clips.find(name);
    // Where sounds are synthesised in the game (no rendered files), loading one again would stall.
    if (_later || it == _clips.end() || !it->second || it->second->Frames() == 0 || it->second->IsStreamed()) return;
    // The replacement keeps the name, channels and rate, and takes the old object's place so that
    // pointers to it still hold. Listing the name in _released is what makes the next Find load
    // the samples again.
    const AudioClip& clip = *it->second;
    *it->second = AudioClip(name, {}, clip.Channels(), clip.Rate());
    _released.insert(name);
}

std::filesystem::path SoundLibrary::DescriptionFile(const std::string& name, std::size_t& step) const {
    // "<name>_<k>" is step k of <name> when it has no description of its own.
    std::error_code ec;
    step = 0;
    if (std::filesystem::exists(_descriptionDir / (name + ".json"), ec)) return _descriptionDir / (name + ".json");
    const auto cut = name.rfind('_');
    // The underscore and its digits may take three characters at most: "coin_12" is a step,
    // "coin_123" is not. This also keeps the number small enough for stoi.
    if (cut == std::string::npos || cut + 1 == name.size() || name.size() - cut > 3) return {};
    const std::string digits = name.substr(cut + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return c >= '0' && c <= '9'; })) return {};
    // Only the last underscore splits the name, so "big_coin_2" is step 2 of "big_coin".
    const auto base = _descriptionDir / (name.substr(0, cut) + ".json");
    if (!std::filesystem::exists(base, ec)) return {};
    step = static_cast<std::size_t>(std::stoi(digits));
    return base;
}

// Only looks for the file: a broken description, or a step number its list does not reach, shows
// up in LoadDescription.
bool SoundLibrary::HasDescription(const std::string& name) const {
    std::size_t step = 0;
    return !DescriptionFile(name, step).empty();
}

SoundDescription SoundLibrary::LoadDescription(const std::string& name) const {
    std::size_t step = 0;
    SoundDescription d = SoundDescription::Load(DescriptionFile(name, step));
    if (step == 0) return d;
    // Step() would return the base sound unchanged for an index out of range, so it is refused
    // here. With steps {0, 2, 4}, 1 and 2 are valid and 3 throws.
    if (step >= d.steps.size()) throw std::runtime_error("sound " + name + ": " + d.name + " has no step " + std::to_string(step));
    return d.Step(step);
}

std::unique_ptr<AudioClip> SoundLibrary::Wait(const std::string& name) {
    // The description is read now (a broken one is no clip, as when synthesised at once); the
    // sound is made later, shorter sounds before longer ones.
    try {
        auto synth = std::make_unique<SoundSynth>(LoadDescription(name));
        // Inserting before the first strictly longer sound keeps the queue sorted and equal
        // lengths in order of request: with 100 and 300 frames waiting, 200 goes between them and
        // another 300 goes last.
        const auto at = std::find_if(_waiting.begin(), _waiting.end(), [&](const Waiting& w) { return w.synth->Frames() > synth->Frames(); });
        _waiting.insert(at, Waiting{name, std::move(synth)});
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        return nullptr;
    }
    return std::make_unique<AudioClip>(name, std::vector<int16_t>{}, SoundSynth::kChannels, SoundSynth::kRate);
}

// The queue must not be empty. False means that the deadline came first: the entry stays in front
// and a later call goes on with it.
bool SoundLibrary::AdvanceFirstWaiting(SoundSynth::Deadline deadline) {
    Waiting& next = _waiting.front();
    if (!next.synth->Advance(deadline)) return false;
    if (auto found = _clips.find(next.name); found != _clips.end() && found->second) {
        AudioClip& clip = *found->second;
        clip = next.synth->TakeClip();
        // The callback gets the finished clip, at the address Find handed out, before the samples
        // are replaced by the held form.
        if (_handOver && _handOver(clip)) clip = AudioClip::HeldByDevice(clip);
    }
    // Last, because next refers into _waiting and the erase ends its validity. It happens even if
    // no clip was found to fill, so the queue moves on.
    _waiting.erase(_waiting.begin());
    return true;
}

// With no deadline to stop it, this blocks until the first sound is done. It returns false only
// when nothing was waiting, so calling it until then empties the queue.
bool SoundLibrary::SynthesiseNext() {
    if (_waiting.empty()) return false;
    AdvanceFirstWaiting(SoundSynth::Deadline::max());
    return true;
}

// Shares one time budget among as many sounds as fit, and returns true while some are still
// waiting. Even with 0 seconds a non-empty queue gets one Advance call, because the clock is read
// only after a sound is finished.
bool SoundLibrary::SynthesiseFor(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    while (!_waiting.empty() && AdvanceFirstWaiting(deadline) && std::chrono::steady_clock::now() < deadline) {}
    return !_waiting.empty();
}

// Renders the whole sound within the call. The warn flag silences only the note about the missing
// rendered file; unknown names and broken descriptions are logged either way and give null.
std::unique_ptr<AudioClip> SoundLibrary::Synthesise(const std::string& name, bool warn) const {
    if (!HasDescription(name)) {
        Log::Warning("unknown sound \"" + name + "\": no rendered file and no description");
        return nullptr;
    }
    if (warn) Log::Warning("sound " + name + ": no rendered file in " + _renderedDir.string() + ", synthesising it now");
    try {
        return std::make_unique<AudioClip>(SoundSynth::Render(LoadDescription(name)));
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        return nullptr;
    }
}

// Lists description files only: steps such as "coin_1" without a file of their own and sounds that
// exist just as WAVs are not in it. A directory that cannot be opened gives an empty list, and
// sorting is needed because directory order is unspecified.
std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_descriptionDir, ec)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace brivex
