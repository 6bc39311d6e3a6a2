#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"

#ifndef BRIVEX_AUDIO_DIR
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

const AudioClip* SoundLibrary::Find(const std::string& name) {
    if (const auto it = _clips.find(name); it != _clips.end()) {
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
        if (!clip && _later && HasDescription(name)) {
            clip = std::make_unique<AudioClip>(name, std::vector<int16_t>{}, 2, 44100);
            _waiting.push_back(name);
        }
        if (!clip) clip = Synthesise(name, true);
    }
    return _clips.emplace(name, std::move(clip)).first->second.get();
}

std::unique_ptr<AudioClip> SoundLibrary::LoadRendered(const std::string& name) const {
    const std::filesystem::path file = _renderedDir / (name + ".wav");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nullptr;
    std::string error;
    const bool stream = _stream && std::filesystem::file_size(file, ec) > kStreamBytes && !ec;
    auto clip = stream ? WavFile::Probe(name, file, error) : WavFile::Load(name, file, error);
    if (!clip) {
        Log::Warning("sound " + name + ": " + file.string() + " is unreadable (" + error + ")");
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::move(*clip));
}

const AudioClip* SoundLibrary::Peek(const std::string& name) const {
    const auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second.get();
}

void SoundLibrary::Release(const std::string& name) {
    const auto it = _clips.find(name);
    // Where sounds are synthesised in the game (no rendered files), loading one again would stall.
    if (_later || it == _clips.end() || !it->second || it->second->Frames() == 0 || it->second->IsStreamed()) return;
    const AudioClip& clip = *it->second;
    *it->second = AudioClip(name, {}, clip.Channels(), clip.Rate());
    _released.insert(name);
}

bool SoundLibrary::HasDescription(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::exists(_descriptionDir / (name + ".json"), ec);
}

bool SoundLibrary::SynthesiseNext() {
    if (_waiting.empty()) return false;
    const std::string name = _waiting.front();
    _waiting.erase(_waiting.begin());
    auto found = _clips.find(name);
    if (found == _clips.end() || !found->second) return true;
    if (auto rendered = Synthesise(name, false)) *found->second = std::move(*rendered);
    return true;
}

std::unique_ptr<AudioClip> SoundLibrary::Synthesise(const std::string& name, bool warn) const {
    const std::filesystem::path description = _descriptionDir / (name + ".json");
    if (!HasDescription(name)) {
        Log::Warning("unknown sound \"" + name + "\": no rendered file and no description");
        return nullptr;
    }
    if (warn) Log::Warning("sound " + name + ": no rendered file in " + _renderedDir.string() + ", synthesising it now");
    try {
        return std::make_unique<AudioClip>(SoundSynth::RenderFile(description));
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        return nullptr;
    }
}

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
