#pragma once
// The game's one audio player: a looping soundtrack, the vehicle sound and one-shot effects by
// name, with the volumes and vibration of the player's options. Survives every scene change.
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace brivex {

class MusicManager : public Component {
public:
    static MusicManager* Instance(); // nullptr when absent
    // A menu or race effect at the usual volume; nothing when the game has no music manager.
    static void Play(const std::string& clip);

    // Clip names by position in the loader's arrays.
    static const std::vector<std::string>& SoundtrackNames();
    static const std::vector<std::string>& VehicleEffectNames();
    static const std::vector<std::string>& EffectNames();

    std::unique_ptr<AudioSource> soundtrackSource;
    std::unique_ptr<AudioSource> vehicleEffectsSource;
    std::unique_ptr<AudioSource> effectsSource;

    void Awake() override;
    void OnDestroy() override;

    void LoadOptionsAudioPrefs();
    void PlayMusic(const std::string& clip);
    void StopMusic();
    // The soundtrack fades out over `seconds` (with the screen going black) and is forgotten.
    void FadeOutMusic(double seconds);
    void PlayEffect(const std::string& clip, float volumeScale);
    void PlayVehicleEffect(const std::string& clip, float volumeScale, bool loop);
    void StopVehicleEffects();
    void Vibrate();
    void SetVibration(bool value);
    void PauseMusic();
    void ResumeMusic();
    void StopEffects();
    void SetMusicVolumeScale(float value);
    void SetEffectsVolumeScale(float value);

    const std::string& activeSoundtrack() const { return _activeSoundtrack; }
    float musicVolumeScale() const { return _musicVolumeScale; }
    float sfxVolumeScale() const { return _sfxVolumeScale; }
    bool vibrationOn() const { return _vibrationOn; }

private:
    void LoadSounds();
    void KeepOnlySoundtrack(const std::string& clip);
    void ApplyEffectsVolume();
    static const AudioClip* Lookup(const std::map<std::string, const AudioClip*>& map, const std::string& name);

    std::map<std::string, const AudioClip*> soundtracks;
    std::map<std::string, const AudioClip*> vehicleEffects;
    std::map<std::string, const AudioClip*> effects;
    std::string _activeSoundtrack;
    float _musicVolumeScale = 0.4f;
    float _sfxVolumeScale = 1;
    bool _vibrationOn = true;
};

} // namespace brivex
