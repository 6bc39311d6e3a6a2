#include "presentation/MusicManager.h"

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
    static const std::vector<std::string> names = {"GameplayVehicleMoveSFX"};
    return names;
}

const std::vector<std::string>& MusicManager::EffectNames() {
    static const std::vector<std::string> names = {
        "GameplayCoinSFX",       "GameplayFuelSFX",         "GameplayOilSFX",    "GameplayOilP2SFX",
        "GameplayRoadBlockSFX1", "GameplayRoadBlockSFX2",   "GameplayShieldSFX", "GameplayStartSFX",
        "GameplayTurboSFX1",     "GameplayTurboSFX2",       "GameplayTrafficLightSFX",
        "MenuBackButtonSFX",     "MenuButtonSFX",           "MenuChangeHelmetButtonSFX",
        "MenuOptionsSFX",        "MenuShopButtonSFX",       "MenuBuyObjectSFX",  "MenuLevelUpSFX",
        "MenuHomeSceneSFX",      "MenuWheelTickSFX",        "GameplayFuelLowSFX"};
    return names;
}

void MusicManager::Awake() {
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
        for (size_t i = 0; i < names.size() && i < clips.size(); ++i) map[names[i]] = clips[i];
    };
    fill(soundtracks, SoundtrackNames(), loader->GetSoundtracks());
    fill(vehicleEffects, VehicleEffectNames(), loader->GetVehicleEffects());
    fill(effects, EffectNames(), loader->GetEffects());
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
    _vibrationOn = PreferenceStore::GetFloat("OptionsVibration", 1.0f) > 0;
    ApplyEffectsVolume();
}

void MusicManager::ApplyEffectsVolume() {
    // The effects source carries the effects scale, so a one-shot already sounding follows the
    // slider; each effect then plays at its own scale on top of it, never at the square of it.
    if (effectsSource) effectsSource->SetVolume(_sfxVolumeScale);
}

const AudioClip* MusicManager::Lookup(const std::map<std::string, const AudioClip*>& map, const std::string& name) {
    auto it = map.find(name);
    if (it == map.end() || !it->second) {
        Log::Warning("no sound named \"" + name + "\"");
        return nullptr;
    }
    return it->second;
}

void MusicManager::PlayMusic(const std::string& clip) {
    if (!(_musicVolumeScale > 0)) return;
    if (clip == _activeSoundtrack) return;
    if (!soundtrackSource) return;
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

void MusicManager::PlayEffect(const std::string& clip, float volumeScale) {
    if (_sfxVolumeScale == 0 || !effectsSource) return;
    ApplyEffectsVolume();
    if (const AudioClip* c = Lookup(effects, clip)) effectsSource->PlayOneShot(*c, volumeScale);
}

void MusicManager::PlayVehicleEffect(const std::string& clip, float volumeScale, bool loop) {
    if (_sfxVolumeScale == 0 || !vehicleEffectsSource) return;
    const AudioClip* c = Lookup(vehicleEffects, clip);
    if (!c) return;
    if (loop) {
        vehicleEffectsSource->SetVolume(_sfxVolumeScale * volumeScale);
        vehicleEffectsSource->SetLoop(true);
        vehicleEffectsSource->SetClip(c);
        vehicleEffectsSource->Play();
    } else {
        vehicleEffectsSource->SetLoop(false);
        vehicleEffectsSource->PlayOneShot(*c, _sfxVolumeScale * volumeScale);
    }
}

void MusicManager::StopVehicleEffects() {
    if (vehicleEffectsSource) vehicleEffectsSource->Stop();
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
