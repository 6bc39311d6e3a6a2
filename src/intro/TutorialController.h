#pragma once
// The home tour of a new player, in two parts around the first race. Created by the home on its
// start-up with "player.tutorial.step" 0 (part one: play, endless race, the first track) or 2 (part
// two: pilots, vehicles, helmets, then the farewell); any other step does nothing. The manager speaks
// in the dialogue panel; each hint dims the menu, lifts the one control to press above the dim, points
// at it and says what to do. The control's own action runs, and the tour adds its next step on top.
// Escape does not skip a step: while the tour runs it is the top of the scene's panel stack and
// swallows Back. Leaving the game mid-part replays the part next time (only steps 1 and 3 are saved).
#include <functional>
#include <string>

#include "intro/TutorialHighlight.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class TutorialDialoguePanelController;

class TutorialController : public Component {
public:
    static constexpr int HIGHLIGHT_SORTING_ORDER = 101;
    // The pointer sits this far out from the target's side edge, facing it.
    static constexpr float POINTER_OFFSET = 110;
    // The message box sits this far from the screen's centre, on the half opposite the target.
    static constexpr float MESSAGE_OFFSET = 484;

    Ref<GameObject> _dialoguePanel; // from the template "TutorialDialoguePanel"
    Ref<GameObject> _tapTapPanel;   // from the template "TapTapTextPanel"
    Ref<GameObject> _tapTapPointer; // child 2 of the hint panel

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Part one.
    Routine LoadMenuTutorialDialogue1();
    void ShowTapTapPanel();
    Routine LoadTapTapPanel();
    void ShowTapTapForModeSelection();
    void ShowMapsDialogue();
    void ShowTapTapForMap();
    void SaveFirstPartDone();
    // Part two.
    Routine LoadMenuTutorialDialogue2();
    void ShowTapTapPanel2();
    Routine LoadTapTapPanel2();
    void ShowPilotsDialogue();
    void ShowPilotsTapTap();
    void ShowVehicleButtonTapTap();
    void ShowVehiclesDialogue();
    void ShowVehiclesTapTap();
    void ShowHelmetsButtonTapTap();
    void ShowHelmetSelectionDialogue();
    void ShowHelmetSelectionTapTap();
    void ShowTutorialEndingDialogue();
    void EndTutorial();

    // Shows the hint on `tutorialTarget` (an active object of that name with a button) with the
    // localized `message`; `next` runs when the target is pressed. A target that is not there ends
    // the hint and moves on, so the player is never left behind a dim with nothing to press.
    void SetTapTapPanel(const std::string& tutorialTarget, const std::string& message, bool invertPointer,
                        void (TutorialController::*next)());

    GameObject* highlightedTarget() const { return _highlight.target(); }
    bool running() const { return _running; }

private:
    using Operation = void (TutorialController::*)();
    // A callback that runs one operation of this tour, if the tour is still there.
    std::function<void()> Next(Operation operation);
    Routine LoadDialoguePanel();
    Routine LoadTapTapPanelTemplate();
    void ShowDialogue(const std::string& code, Operation next);
    void HideTapTapPanel();
    void PlacePointer(GameObject& target, bool invertPointer);
    void PlaceMessage(GameObject& target);
    // The tour sits on top of the panel stack, where Back does nothing.
    void HoldBackKey();
    TutorialDialoguePanelController* dialogue() const;

    TutorialHighlight _highlight;
    bool _running = false;
};

} // namespace brivex
