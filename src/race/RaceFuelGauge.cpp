#include "race/RaceFuelGauge.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "presentation/MusicManager.h"
#include "race/RaceUiFillBar.h"

namespace brivex {

RaceFuelGauge::Level RaceFuelGauge::LevelFor(float fraction) {
    // Both limits belong to the level above them: exactly 0.10 is Low and exactly 0.25 is Normal.
    if (fraction < CRITICAL) return Level::Critical;
    if (fraction < LOW) return Level::Low;
    return Level::Normal;
}

void RaceFuelGauge::SetFill(float fraction) {
    if (RaceUiFillBar* bar = _bar.Get()) bar->SetFill(fraction);
    const float previous = _fraction;
    _fraction = fraction;
    _level = LevelFor(fraction);
    if (Image* liquid = _liquid.Get()) {
        const Sprite* look = _level == Level::Critical ? _criticalSprite : _level == Level::Low ? _lowSprite : _normalSprite;
        if (look) liquid->sprite = look;
    }
    if (_level != Level::Critical || fraction <= 0) {
        _pulseClock = 0;
        SetAlpha(1);
    }
    if (fraction >= LOW) {
        _warned = false;
    } else if (!_warned && previous >= LOW && fraction > 0) {
        _warned = true;
        ++_warnings;
        if (auto* music = MusicManager::Instance()) music->PlayEffect(WARNING_SOUND, 0.6f);
    }
}

void RaceFuelGauge::Update() {
    // An empty tank ends the race: the gauge holds still under the continue and loot panels, so
    // the screen behind them rests (and a phone with it).
    if (_level != Level::Critical || _fraction <= 0) return;
    // Race time: the pulse holds still under the pause panel.
    _pulseClock = std::fmod(_pulseClock + Time::deltaTime(), PULSE_PERIOD);
    const float wave = 0.5f + 0.5f * std::cos(_pulseClock / PULSE_PERIOD * 2 * std::numbers::pi_v<float>);
    SetAlpha(0.35f + 0.65f * wave);
}

void RaceFuelGauge::SetAlpha(float alpha) {
    for (Image* image : {_liquid.Get(), _can.Get()}) {
        if (image) image->color.a = alpha;
    }
}

} // namespace brivex
