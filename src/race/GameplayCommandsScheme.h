#pragma once
// The control-scheme panel of a race: one child per scheme (child k - 1 is scheme k). Setting it
// up shows the scheme the player chose and wires its lane buttons and brake pedals to the race
// controller. The brake is held while any pedal (or the brake key) is held, so lifting one of
// two fingers on the two pedals does not let the brake go; while it is held, both pedals look
// pressed, whichever input holds it.
#include <set>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameplayManager;
class PointerUpDownEventButton;

class GameplayCommandsScheme : public Component {
public:
    static constexpr int SCHEME_COUNT = 5;
    static constexpr int SWIPE_SCHEME = 5;
    // Brake sources other than the pedals.
    static constexpr int KEYBOARD_BRAKE = -1;

    // Reads the stored scheme, shows its panel and binds it; false when the value is not 1..5
    // (then no panel is shown and the race can still be driven with the keys).
    bool SetCommandsScheme(GameplayManager& manager);
    int scheme() const { return _scheme; }

    void HoldBrake(int source);
    void ReleaseBrake(int source);
    bool isBrakeHeld() const { return !_brakeSources.empty(); }

private:
    void BindBrakePedal(PointerUpDownEventButton* pedal, int source);
    void ShowPedalsPressed(bool pressed);

    Ref<GameplayManager> _manager;
    int _scheme = 0;
    std::multiset<int> _brakeSources; // one entry per finger on a pedal, or the key
    std::vector<Ref<PointerUpDownEventButton>> _pedals;
};

} // namespace brivex
