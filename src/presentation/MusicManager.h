#pragma once
// The game's one audio player: a looping soundtrack, the vehicle sound and one-shot effects by
// name, with the volumes and vibration of the player's options. Survives every scene change.
#include <array>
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
    // The vehicle's other engine loops, played with its loop and crossfaded with it by speed:
    // at its slowest or braking, and on a turbo (optional: without them the one loop plays).
    std::unique_ptr<AudioSource> vehicleIdleSource;
    std::unique_ptr<AudioSource> vehicleTurboSource;
    static constexpr float kVehicleDuck = 0.35f;  // under the pause panel, about -9 dB
    // The coin sound comes in steps up a scale ("GameplayCoinSFX_1" ...) for a streak of coins
    // picked up at most kCoinStreakGap seconds apart.
    static constexpr const char* kCoinSound = "GameplayCoinSFX";
    static constexpr int kCoinSteps = 8;
    static constexpr double kCoinStreakGap = 0.6;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void LoadOptionsAudioPrefs();
    void PlayMusic(const std::string& clip);
    void StopMusic();
    // The soundtrack fades out over `seconds` (with the screen going black) and is forgotten.
    void FadeOutMusic(double seconds);
    void PlayEffect(const std::string& clip, float volumeScale);
    void PlayVehicleEffect(const std::string& clip, float volumeScale, bool loop);
    void StopVehicleEffects();
    // How the vehicle goes, for its engine: `speedShare` 0 at its slowest to 1 at its top speed.
    void SetVehicleSound(float speedShare, bool turbo, bool braking);
    void DuckVehicle(bool ducked);  // the engine goes quiet under the pause panel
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
    void ApplyVehicleVolumes();
    std::string CoinStep();
    AudioSource* VehicleLayer(std::size_t i) const;
    static const AudioClip* Lookup(const std::map<std::string, const AudioClip*>& map, const std::string& name);

    std::map<std::string, const AudioClip*> soundtracks;
    std::map<std::string, const AudioClip*> vehicleEffects;
    std::map<std::string, const AudioClip*> effects;
    std::string _activeSoundtrack;
    // The engine's three loops (idle, cruise, turbo): what they are heading for and what is heard.
    std::array<float, 3> _vehicleTarget{0, 1, 0};
    std::array<float, 3> _vehicleMix{0, 1, 0};
    std::array<float, 4> _vehicleApplied{0, 1, 0, 1};  // the mix and duck last given to the device
    float _vehicleVolume = 0;
    bool _vehicleDucked = false;
    int _coinStep = 0;
    double _lastCoin = -1;
    float _vehicleDuck = 1;
    float _musicVolumeScale = 0.4f;
    float _sfxVolumeScale = 1;
    bool _vibrationOn = true;
};

} // namespace brivex
