/*
 * Plays clips through SDL_mixer, either as streams mixed in the music hook or as chunks on mixer
 * channels. When the device runs in 16-bit samples, this code does its own volume ramps and ends
 * the mix with a limiter; otherwise _streams and _limiter stay null and the mixer's own volumes
 * and fades are used. The game holds voice numbers, and _voices and _channelVoice together tell
 * whether a voice still owns its channel. Update must run regularly to drop voices that have
 * ended. The hooks and the ramp effect run on the sound card's thread, apart from the game's
 * calls.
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

// At least 1 ms, so a very short fade does not round to 0.
int Milliseconds(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 1000))); }

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<AudioDevice> SdlMixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound device (") + SDL_GetError() + "), the game plays without sound");
        return std::make_unique<RecordingAudioDevice>();
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("cannot open the sound device (") + Mix_GetError() + "), the game plays without sound");
        // Undoes the successful SDL_InitSubSystem above, as no device object will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<RecordingAudioDevice>();
    }
    Mix_AllocateChannels(kMixerChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have been opened with other settings than those asked for, so its real format
    // decides which way of mixing is used.
    const bool sixteenBit = Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS;
    return std::unique_ptr<AudioDevice>(new SdlMixerAudioDevice(rate, channels, sixteenBit));
}

namespace {
constexpr int kExpiryMarginMs = 40;           // a faded channel is halted this long after its fade ends
} // namespace

SdlMixerAudioDevice::SdlMixerAudioDevice(int rate, int channels, bool mixesHere) : _channelVoice(kMixerChannels, -1), _rate(rate) {
    if (!mixesHere) return;  // another sample format: the mixer's own volumes and fades, music decoded whole
    // ApplyRamp divides by this count, so it is set before a channel can play.
    for (ChannelRamp& ramp : _ramps) ramp.channels = channels;
    _streams = std::make_unique<AudioStreamMixer>(rate, channels);
    _limiter = std::make_unique<MasterLimiter>(rate, channels);
    // The mixer calls the music hook first, lays the channels over it and then calls the post-mix
    // hook, so the limiter sees the full sum. Both objects must exist before their hooks are set.
    Mix_HookMusic(&SdlMixerAudioDevice::MixStreams, this);
    Mix_SetPostMix(&SdlMixerAudioDevice::LimitMix, this);
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Mix_HaltChannel(-1);
    // The hooks point at this object and use _streams and _limiter, so they are taken out before
    // those members are destroyed. The chunks are freed while the mixer is still open.
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [clip, cached] : _chunks) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioDevice::MixStreams(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlMixerAudioDevice*>(self);
    device->_streams->Mix(reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(int16_t) / 2);
}

void SdlMixerAudioDevice::LimitMix(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlMixerAudioDevice*>(self);
    device->_limiter->Process(reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(int16_t) / 2);
}

// Runs on the sound card's thread for each buffer of a playing channel. The gain moves towards the
// target by at most one step per frame, so a change of volume is spread over many samples and does
// not click. Only target and perFrame are shared with the game's thread, as atomics; gain belongs
// to this side while the channel plays.
void SdlMixerAudioDevice::ApplyRamp(int, void* stream, int bytes, void* data) {
    auto& ramp = *static_cast<ChannelRamp*>(data);
    auto* s = static_cast<int16_t*>(stream);
    const auto channels = static_cast<std::size_t>(ramp.channels);
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(int16_t) / channels;
    const float target = ramp.target.load(std::memory_order_relaxed);
    const float step = ramp.perFrame.load(std::memory_order_relaxed);
    for (std::size_t f = 0; f < frames; ++f) {
        ramp.gain += std::clamp(target - ramp.gain, -step, step);
        for (std::size_t c = 0; c < channels; ++c) s[f * channels + c] = static_cast<int16_t>(std::lround(s[f * channels + c] * ramp.gain));
    }
}

void SdlMixerAudioDevice::StartRamp(int channel, float volume, bool fadeIn) {
    // The channel is idle: the sound card's thread does not touch its ramp until it plays again.
    ChannelRamp& ramp = _ramps[static_cast<std::size_t>(channel)];
    ramp.gain = fadeIn ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    RampTo(channel, volume, kVoiceFadeSeconds);
    // The ramp carries the voice's own volume, so the mixer's channel volume is only the headroom:
    // half of 128, which is 64.
    Mix_Volume(channel, MixerVolume(MixedVolume(1.0f)));
    Mix_RegisterEffect(channel, &SdlMixerAudioDevice::ApplyRamp, nullptr, &ramp);  // the mixer drops it when the channel ends
}

void SdlMixerAudioDevice::RampTo(int channel, float volume, double seconds) {
    ChannelRamp& ramp = _ramps[static_cast<std::size_t>(channel)];
    // The speed is that of a full swing from 0 to 1 in the given time, so smaller changes end
    // sooner: a fade of 0.5 s from a gain of 0.4 is silent after 0.2 s. The lower bound keeps a
    // time of 0 from dividing by zero.
    ramp.perFrame.store(static_cast<float>(1.0 / (std::max(seconds, 1e-3) * _rate)), std::memory_order_relaxed);
    ramp.target.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

float SdlMixerAudioDevice::MixedVolume(float volume) const {
    // With the limiter at the end, voices are mixed with its headroom and brought back up there.
    return _limiter ? volume / static_cast<float>(MasterLimiter::kHeadroomMakeup) : volume;
}

Mix_Chunk* SdlMixerAudioDevice::ChunkFor(const AudioClip& clip) {
    // Keyed by the clip's address, checked against its name and length in case a clip was
    // replaced by another at the same place.
    if (auto it = _chunks.find(&clip); it != _chunks.end()) {
        if (it->second.name == clip.Name() && it->second.frames == clip.Frames()) return it->second.chunk;
        // The chunk is freed before its entry goes, because the entry may hold the samples the
        // chunk points into.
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
    if (clip.IsStreamed()) {
        // Only where streams cannot play: the mixer converts the whole file.
        cached.chunk = Mix_LoadWAV(clip.Stream().file.c_str());
    } else if (sameFormat) {
        // Mix_QuickLoad_RAW copies nothing: the chunk points straight at these samples. The shared
        // pointer in the entry keeps them alive for as long as the chunk is cached.
        cached.samples = clip.SharedSamples();
        const auto bytes = static_cast<Uint32>(cached.samples->size() * sizeof(int16_t));
        cached.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(cached.samples->data())), bytes);
    } else {
        const std::vector<uint8_t> wav = WavFile::Encode(clip);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // The 1 makes the mixer close the SDL_RWops itself. The WAV bytes need to last only for
        // this call, as the chunk gets its own converted copy.
        cached.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    // A failure is not cached, so the next Play of the clip tries again.
    if (!cached.chunk) {
        Log::Warning("sound " + clip.Name() + " cannot be played: " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = cached.chunk;
    _chunks[&clip] = std::move(cached);
    return chunk;
}

// Drops the cached chunk of a clip, unless a channel is still playing it. In that case the entry
// stays, and with it any samples it shares, until a later Forget, a replacement in ChunkFor or the
// destructor.
void SdlMixerAudioDevice::Forget(const AudioClip& clip) {
    const auto it = _chunks.find(&clip);
    if (it == _chunks.end()) return;
    for (int ch = 0; ch < kMixerChannels; ++ch) {
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) return;
    }
    Mix_FreeChunk(it->second.chunk);
    _chunks.erase(it);
}

int SdlMixerAudioDevice::FreeChannel() const {
    for (int ch = 0; ch < kMixerChannels; ++ch) {
        // Mix_Playing also counts paused channels and those still fading out, so neither is handed
        // to a new sound.
        if (!Mix_Playing(ch)) return ch;
    }
    return -1;
}

// A channel can pass to a new voice before Update has dropped the old one. Comparing the numbers
// keeps a stale voice from changing the sound that took its place. Streamed voices have channel
// -1, and the stream mixer is asked instead.
bool SdlMixerAudioDevice::Owns(int voice, const Voice& v) const {
    return v.channel < 0 ? _streams && _streams->IsPlaying(voice) : _channelVoice[v.channel] == voice;
}

SdlMixerAudioDevice::Voice* SdlMixerAudioDevice::Find(int voice) {
    const auto it = _voices.find(voice);
    if (it == _voices.end() || !Owns(voice, it->second)) return nullptr;
    return &it->second;
}

// Starts a sound and returns its voice number, or -1 if it cannot be played. A clip the stream
// mixer accepts needs no channel; any other needs a chunk and an idle channel. Voice and channel
// are entered in the books only after the start has succeeded.
int SdlMixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.Frames() == 0) return -1;
    if (_streams && _streams->CanPlay(clip)) {
        const int voice = _nextVoice++;
        if (!_streams->Start(voice, clip, MixedVolume(volume), loop, kVoiceFadeSeconds)) {
            Log::Warning("sound " + clip.Name() + " cannot be read from " + clip.Stream().file.string());
            return -1;
        }
        _voices[voice] = Voice{-1, false, false};
        return voice;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int channel = FreeChannel();
    if (channel < 0) {
        // Logged once for the life of the device, so a crowded mix does not fill the log.
        if (!_warnedFull) Log::Warning("every mixer channel is busy, sounds are skipped (first: " + clip.Name() + ")");
        _warnedFull = true;
        return -1;
    }
    // The volume is set before it starts, so no moment plays at an old one. A loop may begin
    // anywhere in its waveform: it fades in, so its first sample does not click.
    if (_limiter) StartRamp(channel, volume, loop);
    else Mix_Volume(channel, MixerVolume(volume));
    // For the mixer, -1 loops means without end and 0 means play once. With the limiter in place
    // the ramp already does the fade-in, so the plain start is enough.
    const int started = !_limiter && loop ? Mix_FadeInChannel(channel, chunk, -1, Milliseconds(kVoiceFadeSeconds))
                                          : Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (started < 0) return -1;
    // The channel's last voice may have ended since the last Update; its entry goes before the
    // channel gets a new owner.
    if (_channelVoice[channel] >= 0) _voices.erase(_channelVoice[channel]);
    const int voice = _nextVoice++;
    _channelVoice[channel] = voice;
    _voices[voice] = Voice{channel, false, false};
    return voice;
}

void SdlMixerAudioDevice::SetVolume(int voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return;
    if (v->channel < 0) _streams->SetVolume(voice, MixedVolume(volume));
    else if (_limiter) RampTo(v->channel, volume, kVolumeGlideSeconds);
    else Mix_Volume(v->channel, MixerVolume(volume));
}

void SdlMixerAudioDevice::Stop(int voice) { FadeOut(voice, kVoiceFadeSeconds); }

void SdlMixerAudioDevice::FadeOut(int voice, double seconds) {
    if (Voice* v = Find(voice)) {
        if (v->channel < 0) {
            _streams->FadeOut(voice, seconds);
        } else {
            // Its channel stays busy until the fade ends; the voice is gone for the game at once.
            if (v->paused) {
                // A paused channel is not mixed, so its ramp would not move; it is halted at once.
                Mix_HaltChannel(v->channel);
            } else if (_limiter) {
                RampTo(v->channel, 0.0f, seconds);
                // A ramp down to 0 leaves the channel playing in silence, so it is given an end of
                // its own. A fade of 0.5 s expires after 540 ms.
                Mix_ExpireChannel(v->channel, Milliseconds(seconds) + kExpiryMarginMs);
            } else {
                Mix_FadeOutChannel(v->channel, Milliseconds(seconds));
            }
            // Cutting the link lets the old sound fade out without any later call by voice number
            // reaching it.
            _channelVoice[v->channel] = -1;
        }
    }
    // Runs for a voice that Find rejected too, which clears out its stale entry.
    _voices.erase(voice);
}

void SdlMixerAudioDevice::SetPaused(int voice, Voice& v, bool paused) {
    if (v.channel < 0) _streams->SetPaused(voice, paused);
    else if (paused) Mix_Pause(v.channel);
    else Mix_Resume(v.channel);
    v.paused = paused;
    // Resuming a voice by hand also clears the mark of PauseAll, so a later ResumeAll does not act
    // on it.
    if (!paused) v.pausedByAll = false;
}

void SdlMixerAudioDevice::Pause(int voice) {
    if (Voice* v = Find(voice)) SetPaused(voice, *v, true);
}

void SdlMixerAudioDevice::Resume(int voice) {
    if (Voice* v = Find(voice)) SetPaused(voice, *v, false);
}

bool SdlMixerAudioDevice::IsPlaying(int voice) const {
    const auto it = _voices.find(voice);
    if (it == _voices.end() || !Owns(voice, it->second)) return false;
    // Owns has already asked the stream mixer about a streamed voice; a voice on a channel must
    // also still be sounding or paused there.
    return it->second.channel < 0 || Mix_Playing(it->second.channel) != 0;
}

void SdlMixerAudioDevice::PauseAll() {
    for (auto& [id, v] : _voices) {
        // Voices paused earlier are passed over and stay unmarked, so ResumeAll does not start
        // them.
        if (v.paused || !Owns(id, v)) continue;
        SetPaused(id, v, true);
        v.pausedByAll = true;
    }
}

void SdlMixerAudioDevice::ResumeAll() {
    for (auto& [id, v] : _voices) {
        if (v.pausedByAll && Owns(id, v)) SetPaused(id, v, false);
    }
}

void SdlMixerAudioDevice::Update() {
    // Forget voices whose sound has ended, freeing their channel for the books.
    for (auto it = _voices.begin(); it != _voices.end();) {
        if (!IsPlaying(it->first)) {
            const int channel = it->second.channel;
            // The channel is released only if this voice still owns it, since a newer one may have
            // taken it over.
            if (channel >= 0 && _channelVoice[channel] == it->first) _channelVoice[channel] = -1;
            it = _voices.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace brivex
