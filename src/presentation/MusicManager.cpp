/*
 * Plays the soundtrack, the one-shot effects and a three-layer engine sound, each through its own
 * sources. Awake takes the clips from a loader child into maps by name and reads the volume
 * options; the play calls then look names up in those maps. For the engine, PlayVehicleEffect
 * starts the loops together, SetVehicleSound and DuckVehicle only set targets, and Update moves
 * the mix towards them and hands the volumes on. Sources may be null, in which case the calls that
 * use them do nothing for that source.
 */
#include "presentation/MusicManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Vibration.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/World.h"
#include "presentation/MusicManagerLoader.h"

namespace brivex {

MusicManager* MusicManager::Instance() { return SingleInstance<MusicManager>::Get(); }

const std::vector<std::string>& MusicManager::SoundtrackNames() {
    static const std::vector<std::string> names = {"GameplayST", "MenuST"};
    return names;
}

const std::vector<std::string>& MusicManager::VehicleEffectNames() {
    static const std::vector<std::string> names = {"GameplayVehicleMoveSFX", "GameplayVehicleIdleSFX", "GameplayVehicleTurboSFX"};
    return names;
}

// The coin steps are appended after the 22 listed names, as GameplayCoinSFX_1 to
// GameplayCoinSFX_7. The loader's effects must follow this same order, since clips are matched to
// names by position alone; inserting a name in the middle shifts every clip after it.
const std::vector<std::string>& MusicManager::EffectNames() {
    static const std::vector<std::string> names = {
        "GameplayCoinSFX",       "GameplayFuelSFX",         "GameplayOilSFX",    "GameplayOilP2SFX",
        "GameplayRoadBlockSFX1", "GameplayRoadBlockSFX2",   "GameplayShieldSFX", "GameplayStartSFX",
        "GameplayTurboSFX1",     "GameplayTurboSFX2",       "GameplayTrafficLightSFX",
        "MenuBackButtonSFX",     "MenuButtonSFX",           "MenuChangeHelmetButtonSFX",
        "MenuOptionsSFX",        "MenuShopButtonSFX",       "MenuBuyObjectSFX",  "MenuLevelUpSFX",
        "MenuHomeSceneSFX",      "MenuWheelTickSFX",        "GameplayFuelLowSFX", "GameplayTrafficLightGoSFX"};
    static const std::vector<std::string> withSteps = [] {
        std::vector<std::string> all = names;
        for (int k = 1; k < kCoinSteps; ++k) all.push_back(std::string(kCoinSound) + "_" + std::to_string(k));
        return all;
    }();
    return withSteps;
}

void MusicManager::Awake() {
    // When the claim is refused nothing is loaded, so this component's maps stay empty.
    if (!PersistentInstance::Claim(*this)) return;
    LoadSounds();
    LoadOptionsAudioPrefs();
}

void MusicManager::OnDestroy() {
    SingleInstance<MusicManager>::Clear(*this);
}

void MusicManager::LoadSounds() {
    Transform* holder = transform().GetChild(3);
    MusicManagerLoader* loader = holder ? holder->gameObject().GetComponent<MusicManagerLoader>() : nullptr;
    if (!loader) {
        Log::Warning("the music manager has no clip loader on its child 3; the game stays silent");
        return;
    }
    auto fill = [](std::map<std::string, const AudioClip*>& map, const std::vector<std::string>& names,
                   const std::vector<const AudioClip*>& clips) {
        // Stops at the shorter of the two lists: names without a clip are left out of the map and
        // Lookup later warns about them.
        for (size_t i = 0; i < names.size() && i < clips.size(); ++i) map[names[i]] = clips[i];
    };
    fill(soundtracks, SoundtrackNames(), loader->GetSoundtracks());
    fill(vehicleEffects, VehicleEffectNames(), loader->GetVehicleEffects());
    fill(effects, EffectNames(), loader->GetEffects());
    // The loader is needed only until its clip pointers have been copied into the maps, so its
    // object goes last.
    world().Destroy(&holder->gameObject());
    KeepOnlySoundtrack("");
}

void MusicManager::KeepOnlySoundtrack(const std::string& clip) {
    // The soundtracks are megabytes each: only the one playing stays in memory.
    AudioSystem* audio = world().Service<AudioSystem>();
    if (!audio) return;
    for (const auto& name : SoundtrackNames()) {
        if (name == clip) {
            audio->library().Find(name);
        } else {
            audio->Release(name);
        }
    }
}

void MusicManager::LoadOptionsAudioPrefs() {
    _musicVolumeScale = PreferenceStore::GetFloat("OptionsMusic", 0.4f);
    _sfxVolumeScale = PreferenceStore::GetFloat("OptionsSfx", 1.0f);
    // The switch is stored as a float: above zero means on, and a missing preference counts as on.
    _vibrationOn = PreferenceStore::GetFloat("OptionsVibration", 1.0f) > 0;
    ApplyEffectsVolume();
}

void MusicManager::ApplyEffectsVolume() {
    // The effects source carries the effects scale, so a one-shot already sounding follows the
    // slider; each effect then plays at its own scale on top of it, never at the square of it.
    if (effectsSource) effectsSource->SetVolume(_sfxVolumeScale);
}

// A name that is absent and a name mapped to a null clip are treated alike: a warning and nullptr.
const AudioClip* MusicManager::Lookup(const std::map<std::string, const AudioClip*>& map, const std::string& name) {
    auto it = map.find(name);
    if (it == map.end() || !it->second) {
        Log::Warning("no sound named \"" + name + "\"");
        return nullptr;
    }
    return it->second;
}

// With the music volume at zero the call returns before the clip is recorded, so raising the
// volume later does not start it; PlayMusic has to be called again. Asking for the active clip
// leaves it running instead of restarting it.
void MusicManager::PlayMusic(const std::string& clip) {
    if (!(_musicVolumeScale > 0)) return;
    if (clip == _activeSoundtrack) return;
    if (!soundtrackSource) return;
    // Playback stops before KeepOnlySoundtrack releases the other tracks, one of which may be the
    // clip that was just sounding.
    soundtrackSource->Stop();
    KeepOnlySoundtrack(clip);
    soundtrackSource->SetVolume(_musicVolumeScale);
    soundtrackSource->SetClip(Lookup(soundtracks, clip));
    soundtrackSource->Play();
    _activeSoundtrack = clip;
}

void MusicManager::StopMusic() {
    if (soundtrackSource) soundtrackSource->Stop();
    _activeSoundtrack = "";
}

void MusicManager::FadeOutMusic(double seconds) {
    if (soundtrackSource) soundtrackSource->FadeOut(seconds);
    _activeSoundtrack = "";
}

void MusicManager::Play(const std::string& clip) {
    if (MusicManager* music = Instance()) music->PlayEffect(clip, 0.6f);
}

// The volume passed on leaves out the effects scale, which the source already carries: with the
// slider at 0.5, an effect at 0.6 is heard at 0.3. With the slider at zero the method returns
// early, and a coin does not advance its streak.
void MusicManager::PlayEffect(const std::string& clip, float volumeScale) {
    if (_sfxVolumeScale == 0 || !effectsSource) return;
    ApplyEffectsVolume();
    if (const AudioClip* c = Lookup(effects, clip == kCoinSound ? CoinStep() : clip)) effectsSource->PlayOneShot(*c, volumeScale);
}

std::string MusicManager::CoinStep() {
    // Coins picked up close together climb a scale, one step a coin, and stay on its top note;
    // a pause starts the next streak from the bottom.
    const double now = world().time().unscaledTime;
    // Coins at 10.0, 10.5, 11.0 and 12.0 seconds give steps 0, 1, 2 and 0, since the last gap
    // exceeds 0.6. The eighth coin of a streak reaches step 7 and later ones stay there. A
    // negative _lastCoin means no coin has been picked up yet.
    _coinStep = _lastCoin >= 0 && now - _lastCoin <= kCoinStreakGap ? std::min(_coinStep + 1, kCoinSteps - 1) : 0;
    _lastCoin = now;
    return _coinStep == 0 ? kCoinSound : std::string(kCoinSound) + "_" + std::to_string(_coinStep);
}

void MusicManager::PlayVehicleEffect(const std::string& clip, float volumeScale, bool loop) {
    if (_sfxVolumeScale == 0 || !vehicleEffectsSource) return;
    const AudioClip* c = Lookup(vehicleEffects, clip);
    if (!c) return;
    if (loop) {
        // The engine starts at cruise; its idle and turbo loops start with it, silent, so a
        // crossfade never restarts one.
        _vehicleVolume = _sfxVolumeScale * volumeScale;
        // Mix, target and applied values are reset together to match the volumes set below, so
        // Update sees no difference to correct on the first frame and nothing of an earlier run's
        // duck remains.
        _vehicleTarget = _vehicleMix = {0, 1, 0};
        _vehicleApplied = {0, 1, 0, 1};
        _vehicleDucked = false;
        _vehicleDuck = 1;
        const std::array<const AudioClip*, 3> clips = {vehicleEffects["GameplayVehicleIdleSFX"], c, vehicleEffects["GameplayVehicleTurboSFX"]};
        for (std::size_t i = 0; i < clips.size(); ++i) {
            AudioSource* layer = VehicleLayer(i);
            // A missing source or clip only drops its own layer; the others still play.
            if (!layer || !clips[i]) continue;
            layer->SetVolume(_vehicleVolume * _vehicleMix[i]);
            layer->SetLoop(true);
            layer->SetClip(clips[i]);
            layer->Play();
        }
    } else {
        vehicleEffectsSource->SetLoop(false);
        // The effects scale is multiplied in here because ApplyEffectsVolume sets it on
        // effectsSource only.
        vehicleEffectsSource->PlayOneShot(*c, _sfxVolumeScale * volumeScale);
    }
}

void MusicManager::StopVehicleEffects() {
    for (std::size_t i = 0; i < _vehicleMix.size(); ++i) {
        if (AudioSource* layer = VehicleLayer(i)) layer->Stop();
    }
}

// The order idle, cruise, turbo must match the indices of _vehicleMix and _vehicleTarget. The
// index must be below 3, and the result may be null.
AudioSource* MusicManager::VehicleLayer(std::size_t i) const {
    const std::array<AudioSource*, 3> layers = {vehicleIdleSource.get(), vehicleEffectsSource.get(), vehicleTurboSource.get()};
    return layers[i];
}

// Turbo wins over braking, and both ignore the speed. Otherwise idle and cruise share the volume:
// a speedShare of 0.25 gives 0.75 idle and 0.25 cruise. Nothing is heard to change until Update
// runs.
void MusicManager::SetVehicleSound(float speedShare, bool turbo, bool braking) {
    const float s = std::clamp(speedShare, 0.0f, 1.0f);
    if (turbo) _vehicleTarget = {0, 0.35f, 1};
    else if (braking) _vehicleTarget = {1, 0.25f, 0};
    else _vehicleTarget = {1 - s, s, 0};
}

void MusicManager::DuckVehicle(bool ducked) { _vehicleDucked = ducked; }

void MusicManager::Update() {
    // The engine glides between its loops (about a fifth of a second) and into its duck, in real
    // time: the pause panel stops the game's clock.
    const float dt = world().time().unscaledDeltaTime;
    // Each frame closes this part of the remaining gap: about a twelfth at 60 frames a second. The
    // clamp makes a frame of 0.2 seconds or longer land on the target instead of overshooting it.
    const float k = std::clamp(dt / 0.2f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _vehicleMix.size(); ++i) _vehicleMix[i] += (_vehicleTarget[i] - _vehicleMix[i]) * k;
    _vehicleDuck += ((_vehicleDucked ? kVehicleDuck : 1.0f) - _vehicleDuck) * k;
    // The device glides between volumes by itself: it is told only of changes one can hear.
    float change = std::fabs(_vehicleDuck - _vehicleApplied[3]);
    // The comparison is with the values last applied, not with the previous frame, so slow changes
    // add up until they pass the threshold.
    for (std::size_t i = 0; i < _vehicleMix.size(); ++i) change = std::max(change, std::fabs(_vehicleMix[i] - _vehicleApplied[i]));
    if (change > 0.02f) ApplyVehicleVolumes();
}

void MusicManager::ApplyVehicleVolumes() {
    // Loops of the same loudness, crossfaded: their sum is never louder than one of them.
    float sum = 0;
    for (float w : _vehicleMix) sum += w;
    // The turbo mix sums to 1.35, so its layers are scaled to about 0.26 cruise and 0.74 turbo.
    // Sums of 1 or less are left as they are.
    const float norm = sum > 1 ? 1 / sum : 1;
    for (std::size_t i = 0; i < _vehicleMix.size(); ++i) {
        AudioSource* layer = VehicleLayer(i);
        // A source switched to a one-shot has its loop flag off and is skipped, so the engine mix
        // does not change its volume.
        if (layer && layer->Loop() && layer->Clip()) layer->SetVolume(_vehicleVolume * _vehicleMix[i] * norm * _vehicleDuck);
        _vehicleApplied[i] = _vehicleMix[i];
    }
    _vehicleApplied[3] = _vehicleDuck;
}

void MusicManager::Vibrate() {
    if (_vibrationOn) Vibration::Of(world()).Vibrate();
}

void MusicManager::SetVibration(bool value) { _vibrationOn = value; }

void MusicManager::PauseMusic() {
    if (soundtrackSource) soundtrackSource->Pause();
}

void MusicManager::ResumeMusic() {
    if (soundtrackSource) soundtrackSource->UnPause();
}

void MusicManager::StopEffects() {
    if (effectsSource) effectsSource->Stop();
}

void MusicManager::SetMusicVolumeScale(float value) {
    _musicVolumeScale = value;
    if (soundtrackSource) soundtrackSource->SetVolume(value);
}

void MusicManager::SetEffectsVolumeScale(float value) {
    _sfxVolumeScale = value;
    ApplyEffectsVolume();
}

} // namespace brivex
