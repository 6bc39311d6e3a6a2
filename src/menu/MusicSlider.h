#pragma once
// One of the two volume sliders of the options panel ("OptionsMusic" or "OptionsSfx"). It shows
// the volume the audio player uses, is heard as it moves (the soundtrack follows the music slider,
// the effects slider plays a short effect), and writes the preference when its object is
// deactivated, once the player has moved it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Slider;

class MusicSlider : public Component {
public:
    static constexpr const char* MUSIC = "OptionsMusic";
    static constexpr const char* SFX = "OptionsSfx";

    // The volume the audio player uses when none is stored.
    static float DefaultVolume(const std::string& type);

    void SetMusicType(const std::string& type);
    void SetSliderValue(float value);
    void OnDisable() override;

    float value() const { return _value; }
    bool valueChanged() const { return _valueChanged; }

private:
    void PlayPreview(float value);

    Ref<Slider> _musicSlider;
    std::string _musicTypeCode;
    float _value = 0;
    bool _valueChanged = false;
    int _listener = 0;
    double _lastPreview = -1;
};

} // namespace brivex
