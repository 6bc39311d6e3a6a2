#pragma once
// The race's fuel gauge: the liquid's length follows the tank (through the bar) and its colour
// warns as the tank runs dry: green, amber below a quarter, red and pulsing below a tenth. A short
// warning sounds once when the tank drops below a quarter, and again only after it has been filled
// past a quarter; a tank emptied at a stroke (a spike strip) ends the race without it.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/IRaceFillBar.h"

namespace brivex {

class GameObject;
class Image;
class RaceUiFillBar;
struct Sprite;

class RaceFuelGauge : public Component, public IRaceFillBar {
public:
    enum class Level { Normal, Low, Critical };
    static constexpr float LOW = 0.25f;
    static constexpr float CRITICAL = 0.10f;
    static constexpr float PULSE_PERIOD = 0.5f; // seconds of race time
    static constexpr const char* WARNING_SOUND = "GameplayFuelLowSFX";
    static Level LevelFor(float fraction);

    Ref<RaceUiFillBar> _bar;
    Ref<Image> _liquid;
    Ref<Image> _can; // the can beside the gauge pulses with the liquid
    const Sprite* _normalSprite = nullptr;
    const Sprite* _lowSprite = nullptr;
    const Sprite* _criticalSprite = nullptr;

    void SetFill(float fraction) override;
    void Update() override;

    Level level() const { return _level; }
    int warningsSounded() const { return _warnings; }

private:
    void SetAlpha(float alpha);

    Level _level = Level::Normal;
    float _fraction = 1;
    bool _warned = false;
    int _warnings = 0;
    float _pulseClock = 0;
};

} // namespace brivex
