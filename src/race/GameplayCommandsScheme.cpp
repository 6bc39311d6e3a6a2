/*
 * Turns the widgets of the stored control scheme into calls on the race manager. Lane buttons call
 * PlayerUp and PlayerDown directly, while pedals go through HoldBrake and ReleaseBrake, which
 * share _brakeSources so that the manager hears about the brake only when its held state changes.
 * SetCommandsScheme has to run first, because it stores the manager and fills the pedal list.
 */
#include "race/GameplayCommandsScheme.h"

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/PointerUpDownEventButton.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {

using ui::Child;
using ui::ComponentOfChild;

} // namespace

bool GameplayCommandsScheme::SetCommandsScheme(GameplayManager& manager) {
    _manager = &manager;
    _scheme = GameSaveManager::LoadValueFromFile(SaveKeys::ControlScheme);
    GameObject& panel = gameObject();
    for (int i = 0; i < panel.transform().childCount(); ++i) Child(panel, i)->SetActive(false);
    // Checked before the child index is worked out: a stored -2147483648 has no scheme before it.
    GameObject* chosen = _scheme >= 1 && _scheme <= SCHEME_COUNT ? Child(panel, _scheme - 1) : nullptr;
    if (!chosen) {
        Log::Warning("control scheme " + std::to_string(_scheme) + " does not exist; no controls are shown");
        return false;
    }
    chosen->SetActive(true);
    GameplayManager* target = &manager;
    // In schemes with lane buttons, children 0 and 1 are up and down and the pedals are children 2
    // and 3. The swipe scheme has no lane buttons to bind, and its pedals are children 1 and 2.
    int firstPedal = 1;
    if (_scheme != SWIPE_SCHEME) {
        if (auto* up = ComponentOfChild<Button>(chosen, 0)) up->onClick.AddListener([target] { target->PlayerUp(); });
        if (auto* down = ComponentOfChild<Button>(chosen, 1)) {
            down->onClick.AddListener([target] { target->PlayerDown(); });
        }
        firstPedal = 2;
    }
    for (int pedal = 0; pedal < 2; ++pedal) {
        BindBrakePedal(ComponentOfChild<PointerUpDownEventButton>(chosen, firstPedal + pedal), pedal);
    }
    return true;
}

void GameplayCommandsScheme::BindBrakePedal(PointerUpDownEventButton* pedal, int source) {
    if (!pedal) return;
    _pedals.push_back(pedal);
    pedal->onEnter().AddListener(this, [source](GameplayCommandsScheme& self) { self.HoldBrake(source); });
    pedal->onExit().AddListener(this, [source](GameplayCommandsScheme& self) { self.ReleaseBrake(source); });
}

// The same source may be added more than once: two presses of pedal 0 make two entries, and the
// brake stays on until both are released. PlayerBrake is sent for the first entry alone.
void GameplayCommandsScheme::HoldBrake(int source) {
    const bool wasHeld = isBrakeHeld();
    _brakeSources.insert(source);
    if (!wasHeld && _manager) _manager->PlayerBrake();
    ShowPedalsPressed(true);
}

void GameplayCommandsScheme::ReleaseBrake(int source) {
    auto it = _brakeSources.find(source);
    if (it == _brakeSources.end()) return;
    // Erasing by iterator removes one entry; erasing by value would drop all presses of that
    // source together.
    _brakeSources.erase(it);
    if (!isBrakeHeld() && _manager) _manager->PlayerStopBrake();
    ShowPedalsPressed(isBrakeHeld());
}

void GameplayCommandsScheme::ShowPedalsPressed(bool pressed) {
    for (const Ref<PointerUpDownEventButton>& pedal : _pedals) {
        if (pedal) pedal->lookPressed = pressed;
    }
}

} // namespace brivex
