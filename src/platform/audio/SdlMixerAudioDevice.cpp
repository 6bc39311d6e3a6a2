/*
 * Plays clips through SDL2_mixer and hands out a number for each sound it starts. Play gets a
 * chunk from a cache kept per clip, takes an idle channel and records the pairing twice: _voices
 * maps the number to its channel, and _channelVoice maps the channel back. Later calls act on a
 * channel only while both records agree, so an old number cannot touch a newer sound. Update
 * clears out voices that have ended, and Play also drops an ended voice when it reuses its
 * channel.
 */
#include "platform/audio/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/audio/WavFile.h"

namespace brivex {
namespace {

constexpr int kLoopFadeInMs = 20;

// Out-of-range volumes are clamped before scaling: with MIX_MAX_VOLUME at 128, 0.5 gives 64 and
// 1.7 gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<AudioDevice> SdlMixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound device (") + SDL_GetError() + "), the game plays without sound");
        return std::make_unique<RecordingAudioDevice>();
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("cannot open the sound device (") + Mix_GetError() + "), the game plays without sound");
        // No SdlMixerAudioDevice exists yet whose destructor would do this, so the successful init
        // is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<RecordingAudioDevice>();
    }
    // Must match the size of _channelVoice, which is indexed by channel number.
    Mix_AllocateChannels(kMixerChannels);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<AudioDevice>(new SdlMixerAudioDevice());
}

SdlMixerAudioDevice::SdlMixerAudioDevice() : _channelVoice(kMixerChannels, -1) {}

// The order matters: channels stop before their chunks are freed, chunks go before the mixer
// closes, and the audio subsystem goes last.
SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : _chunks) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk or builds one. A failure is not cached, so the next Play of the clip
// tries again and warns again.
Mix_Chunk* SdlMixerAudioDevice::ChunkFor(const AudioClip& clip) {
    // Keyed by the clip's address, checked against its name and length in case a clip was
    // replaced by another at the same place.
    if (auto it = _chunks.find(&clip); it != _chunks.end()) {
        if (it->second.name == clip.Name() && it->second.frames == clip.Frames()) return it->second.chunk;
        Mix_FreeChunk(it->second.chunk);
        _chunks.erase(it);
    }
    // A clip already in the device's format is played from its own samples (music is megabytes);
    // any other goes through a WAV in memory that the mixer converts into a copy of its own.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    const bool sameFormat = Mix_QuerySpec(&rate, &format, &channels) != 0 && rate == clip.Rate() &&
                            format == AUDIO_S16SYS && channels == clip.Channels();
    CachedChunk cached{clip.Name(), clip.Frames(), nullptr, nullptr};
    if (sameFormat) {
        // The mixer does not copy raw samples, so this shared pointer must live as long as the
        // chunk, even if the clip itself lets go of them.
        cached.samples = clip.SharedSamples();
        // The mixer wants bytes, not samples: one second of stereo at 44100 Hz is 88200 samples,
        // or 176400 bytes.
        const auto bytes = static_cast<Uint32>(cached.samples->size() * sizeof(int16_t));
        cached.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(cached.samples->data())), bytes);
    } else {
        const std::vector<uint8_t> wav = WavFile::Encode(clip);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // The 1 makes the mixer close rw itself, on failure too. The loaded chunk owns its data,
        // so wav may go out of scope afterwards.
        cached.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!cached.chunk) {
        Log::Warning("sound " + clip.Name() + " cannot be played: " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = cached.chunk;
    _chunks[&clip] = std::move(cached);
    return chunk;
}

// Drops the cached chunk unless a channel still plays it, in which case the entry stays.
// Mix_GetChunk can report the last chunk of an idle channel, so Mix_Playing is asked first.
void SdlMixerAudioDevice::Forget(const AudioClip& clip) {
    const auto it = _chunks.find(&clip);
    if (it == _chunks.end()) return;
    for (int ch = 0; ch < kMixerChannels; ++ch) {
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) return;
    }
    Mix_FreeChunk(it->second.chunk);
    _chunks.erase(it);
}

// Mix_Playing also counts paused channels, so a paused voice keeps its channel.
int SdlMixerAudioDevice::FreeChannel() const {
    for (int ch = 0; ch < kMixerChannels; ++ch) {
        if (!Mix_Playing(ch)) return ch;
    }
    return -1;
}

// Returns null unless the voice is on record and its channel still belongs to it.
SdlMixerAudioDevice::Voice* SdlMixerAudioDevice::Find(int voice) {
    const auto it = _voices.find(voice);
    if (it == _voices.end() || _channelVoice[it->second.channel] != voice) return nullptr;
    return &it->second;
}

// Returns a voice number from 1 upwards, or -1 when the clip is empty, has no chunk, finds no idle
// channel or fails to start.
int SdlMixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.Frames() == 0) return -1;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int channel = FreeChannel();
    if (channel < 0) {
        if (!_warnedFull) Log::Warning("every mixer channel is busy, sounds are skipped (first: " + clip.Name() + ")");
        _warnedFull = true;
        return -1;
    }
    Mix_Volume(channel, MixerVolume(volume));  // before it starts, so no moment plays at an old volume
    // A loop may begin anywhere in its waveform; a short fade keeps its first sample from clicking.
    const int started = loop ? Mix_FadeInChannel(channel, chunk, -1, kLoopFadeInMs) : Mix_PlayChannel(channel, chunk, 0);
    if (started < 0) return -1;
    // The channel's last sound may have ended since the latest Update. Its voice is erased here,
    // or it would stay on record beside the new one.
    if (_channelVoice[channel] >= 0) _voices.erase(_channelVoice[channel]);
    const int voice = _nextVoice++;
    _channelVoice[channel] = voice;
    _voices[voice] = Voice{channel, false, false};
    return voice;
}

void SdlMixerAudioDevice::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) Mix_Volume(v->channel, MixerVolume(volume));
}

void SdlMixerAudioDevice::Stop(int voice) {
    if (Voice* v = Find(voice)) {
        Mix_HaltChannel(v->channel);
        _channelVoice[v->channel] = -1;
    }
    // Erasing an unknown number does nothing, so stopping a voice twice is harmless.
    _voices.erase(voice);
}

void SdlMixerAudioDevice::Pause(int voice) {
    if (Voice* v = Find(voice)) {
        Mix_Pause(v->channel);
        // pausedByAll is left alone, so ResumeAll passes over a voice that was paused only here.
        v->paused = true;
    }
}

void SdlMixerAudioDevice::Resume(int voice) {
    if (Voice* v = Find(voice)) {
        Mix_Resume(v->channel);
        v->paused = v->pausedByAll = false;
    }
}

// True for a paused voice as well. The test of Find is repeated because Find is not const.
bool SdlMixerAudioDevice::IsPlaying(int voice) const {
    const auto it = _voices.find(voice);
    if (it == _voices.end() || _channelVoice[it->second.channel] != voice) return false;
    return Mix_Playing(it->second.channel) != 0;
}

void SdlMixerAudioDevice::PauseAll() {
    for (auto& [id, v] : _voices) {
        // Voices that are already paused are skipped and so do not get the pausedByAll mark.
        if (v.paused || _channelVoice[v.channel] != id) continue;
        Mix_Pause(v.channel);
        v.paused = v.pausedByAll = true;
    }
}

void SdlMixerAudioDevice::ResumeAll() {
    for (auto& [id, v] : _voices) {
        if (!v.pausedByAll || _channelVoice[v.channel] != id) continue;
        Mix_Resume(v.channel);
        v.paused = v.pausedByAll = false;
    }
}

void SdlMixerAudioDevice::Update() {
    // Forget voices whose one-shot has ended, freeing their channel for the books.
    for (auto it = _voices.begin(); it != _voices.end();) {
        const int channel = it->second.channel;
        if (_channelVoice[channel] != it->first || !Mix_Playing(channel)) {
            if (_channelVoice[channel] == it->first) _channelVoice[channel] = -1;
            // erase returns the next entry, so the iterator is advanced by hand only in the other
            // branch.
            it = _voices.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace brivex
