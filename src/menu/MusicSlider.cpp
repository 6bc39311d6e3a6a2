/*
 * Ties one slider to one stored volume. SetMusicType picks the preference and loads it into the
 * slider; later moves are heard at once through MusicManager but stay in memory until OnDisable
 * stores the last one. SetMusicType has to come first, because its type code selects both the
 * volume to change and the key to write.
 */
#include "menu/MusicSlider.h"

#include <algorithm>

#include "platform/PreferenceStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Slider.h"
#include "presentation/MusicManager.h"

namespace brivex {
namespace {
// A drag reports many changes; the effect preview plays at most this often.
constexpr double kPreviewGap = 0.2;
} // namespace

float MusicSlider::DefaultVolume(const std::string& type) { return type == MUSIC ? 0.4f : 1.0f; }

void MusicSlider::SetMusicType(const std::string& type) {
    _musicTypeCode = type;
    Slider* slider = gameObject().GetComponent<Slider>();
    _musicSlider = slider;
    if (!slider) return;
    // Zero means not subscribed yet, so setting the type again does not add a second listener.
    if (_listener == 0) _listener = slider->onValueChanged.AddListener(this, &MusicSlider::SetSliderValue);
    const float stored = PreferenceStore::GetFloat(type, DefaultVolume(type));
    // Loading must not notify: SetSliderValue would take it for a move by the player and play a
    // preview.
    slider->SetValueWithoutNotify(std::clamp(stored, 0.0f, 1.0f));
}

void MusicSlider::SetSliderValue(float value) {
    _valueChanged = true;
    _value = value;
    PlayPreview(value);
}

void MusicSlider::PlayPreview(float value) {
    MusicManager* music = MusicManager::Instance();
    if (!music) return;
    if (_musicTypeCode == MUSIC) {
        music->SetMusicVolumeScale(value);
        // A soundtrack that never started (the volume was 0) starts once it can be heard.
        if (value > 0 && music->activeSoundtrack().empty()) music->PlayMusic("MenuST");
        return;
    }
    music->SetEffectsVolumeScale(value);
    const double now = world().time().unscaledTime;
    // The initial -1 lets the first change play at once. After a preview at 10.0 s, a change at
    // 10.1 s is silent and one at 10.3 s plays; the volume itself has already been applied in both
    // cases.
    if (_lastPreview >= 0 && now - _lastPreview < kPreviewGap) return;
    _lastPreview = now;
    music->PlayEffect("MenuButtonSFX", 0.6f);
}

void MusicSlider::OnDisable() {
    if (!_valueChanged) return;
    PreferenceStore::SetFloat(_musicTypeCode, _value);
    PreferenceStore::Save();
    // Comes after the save so that the reload finds the new value.
    if (MusicManager* music = MusicManager::Instance()) music->LoadOptionsAudioPrefs();
}

} // namespace brivex
