#include "intro/TutorialDialoguePanelController.h"

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/MusicManager.h"

namespace brivex {

void TutorialDialoguePanelController::Awake() {
    GameObject* tobrik = ui::Child(gameObject(), 2);
    _dialogueText = ui::ComponentOfChild<Text>(ui::Child(gameObject(), 1), 0);
    _tobrikAnimator = ui::ComponentOf<Animator>(tobrik);
    if (GameObject* arms = ui::Child(tobrik, 0)) _tobrikArmsImagesPanel = &arms->transform();
    _continueButton = ui::ComponentOfChild<Button>(&gameObject(), 3);
    if (Button* button = _continueButton.Get()) {
        ui::SetText(ui::ComponentOfChild<Text>(&button->gameObject(), 0),
                    GameSaveManager::LoadLocalizedString("generic.continue", "continua"));
        button->onClick.AddListener(this, &TutorialDialoguePanelController::CheckNextStep);
    }
}

void TutorialDialoguePanelController::LoadDialogue(const std::string& dialogueCode, std::function<void()> endCallback) {
    _endDialogueCallback = std::move(endCallback);
    _dialogueCode = dialogueCode;
    _dialogueStep = 0;
    _dialogueStepsCount = GameSaveManager::LoadValueFromFile(SaveKeys::DialogueLines.For(dialogueCode));
    // Whoever asks for a dialogue wants to see it.
    gameObject().SetActive(true);
    LoadCurrentStep();
}

void TutorialDialoguePanelController::LoadCurrentStep() {
    const std::string line = std::to_string(_dialogueStep);
    ui::SetText(_dialogueText, GameSaveManager::LoadLocalizedString("dialogues." + _dialogueCode + "." + line, "dialogue_text"));
    const int pose = GameSaveManager::LoadValueFromFile(SaveKeys::DialoguePose.For(_dialogueCode + ".step." + line));
    Transform* arms = _tobrikArmsImagesPanel.Get();
    if (!arms) return;
    // Only the image whose index equals the pose stays on; a pose outside the children's range
    // turns them all off, and shownPose then returns -1.
    for (int i = 0; i < static_cast<int>(arms->childCount()); ++i) ui::SetActive(ui::Child(&arms->gameObject(), i), i == pose);
}

void TutorialDialoguePanelController::CheckNextStep() {
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuButtonSFX", 0.6f);
    ++_dialogueStep;
    // With 3 lines, the presses make the step 1, 2 and 3: the first two draw a line, the third
    // ends the dialogue.
    if (_dialogueStep < _dialogueStepsCount) {
        if (Animator* animator = _tobrikAnimator.Get()) animator->Play("TobrikBumpAnim");
        LoadCurrentStep();
        return;
    }
    // The callback may start the next dialogue on this same panel: hide first, so it can show it.
    std::function<void()> callback = std::move(_endDialogueCallback);
    // A moved-from std::function has no specified content, so the member is emptied explicitly.
    // The callback runs from the local, which stays intact if it calls LoadDialogue and fills the
    // member again.
    _endDialogueCallback = nullptr;
    gameObject().SetActive(false);
    if (callback) callback();
}

int TutorialDialoguePanelController::shownPose() const {
    Transform* arms = _tobrikArmsImagesPanel.Get();
    if (!arms) return -1;
    for (int i = 0; i < static_cast<int>(arms->childCount()); ++i) {
        const GameObject* image = ui::Child(&arms->gameObject(), i);
        if (image && image->activeSelf()) return i;
    }
    return -1;
}

} // namespace brivex
