/*
 * Takes note of the passing panels present at the start, then compares the current ones with that
 * list on each update. A panel not on the list hides the notice and stops its countdown; once the
 * time is used up the object destroys itself.
 */
#include "presentation/TextNoticeLife.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/PanelStack.h"

namespace brivex {

void TextNoticeLife::Awake() {
    _group = gameObject().AddComponent<CanvasGroup>();
    if (PanelStack* stack = PanelStack::Of(world())) {
        for (GameObject* panel : stack->PassingPanels()) _under.emplace_back(panel);
    }
}

void TextNoticeLife::Update() {
    PanelStack* stack = PanelStack::Of(world());
    // Worked out afresh each time, so the notice returns as soon as no newer panel is left.
    _waiting = false;
    if (stack) {
        for (GameObject* panel : stack->PassingPanels()) {
            const bool under = std::any_of(_under.begin(), _under.end(), [panel](const Ref<GameObject>& p) { return p.Get() == panel; });
            if (!under) _waiting = true;
        }
    }
    if (CanvasGroup* group = _group.Get()) group->alpha = _waiting ? 0.0f : 1.0f;
    if (_waiting) return;
    // Placed after the early return, so hidden time is not deducted.
    seconds -= Time::deltaTime();
    if (seconds <= 0) world().Destroy(&gameObject());
}

} // namespace brivex
