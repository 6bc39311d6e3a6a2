#pragma once
// The two panels of the home tour, as object templates: the manager's dialogue ("TutorialDialoguePanel")
// and the tap hint ("TapTapTextPanel"). Both are full-screen layers above the menu that swallow taps;
// their parts sit at fixed child positions, which is how the tour's controllers find them.
#include "platform/engine/Math.h"

namespace brivex {

class GameObject;
class TemplateRegistry;
class Transform;
class World;

class TutorialTemplates {
public:
    static constexpr const char* DIALOGUE_ADDRESS = "TutorialDialoguePanel";
    static constexpr const char* TAP_TAP_ADDRESS = "TapTapTextPanel";
    // Above the menu and its overlays; a highlighted target is lifted one above this.
    static constexpr int LAYER_SORTING_ORDER = 100;

    static void Register(TemplateRegistry& registry);
    // 0 "Background" (dim, takes taps), 1 "DialogueBox" with the text at child 0, 2 "Tobrik" (body,
    // animator; child 0 "TobrikArms" holds the three poses), 3 "TutorialContinueButton" (label child 0).
    static GameObject* BuildDialoguePanel(World& world, Transform* parent);
    // 0 "Background" (dim, takes taps), 1 "TapTapMessage" with "TapTapText" at child 0, 2 "TapTapPointer".
    static GameObject* BuildTapTapPanel(World& world, Transform* parent);
};

} // namespace brivex
