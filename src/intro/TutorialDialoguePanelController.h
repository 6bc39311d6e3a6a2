#pragma once
// One dialogue of the team manager, line after line: the line's text, the one arm pose the
// catalogue gives it, a bump of Tobrik at every new line, and the callback when the last line is
// continued (then the panel hides itself). Its parts are found by child position on the
// "TutorialDialoguePanel" it is added to.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Animator;
class Button;
class Text;
class Transform;

class TutorialDialoguePanelController : public Component {
public:
    static constexpr int POSES = 3;

    Ref<Text> _dialogueText;             // child 0 of child 1
    Ref<Animator> _tobrikAnimator;       // on child 2
    Ref<Transform> _tobrikArmsImagesPanel; // child 0 of child 2: the three poses
    Ref<Button> _continueButton;         // child 3; its child 0 is the label
    std::function<void()> _endDialogueCallback;
    std::string _dialogueCode;
    int _dialogueStepsCount = 1;
    int _dialogueStep = 0;

    void Awake() override;

    // Starts a dialogue ("tut_dial_1") from its first line; `endCallback` may be empty.
    void LoadDialogue(const std::string& dialogueCode, std::function<void()> endCallback);
    void LoadCurrentStep();
    // The continue button: the next line, or the end of the dialogue.
    void CheckNextStep();

    // The pose index shown now, or -1 for none.
    int shownPose() const;
};

} // namespace brivex
