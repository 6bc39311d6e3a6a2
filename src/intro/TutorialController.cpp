/*
 * Leads the player through the menus in two parts, chosen by the saved tutorial step: 0 runs the
 * first and 2 the second. Each part is a chain of methods, where every link shows a dialogue or a
 * hint and names the method to run next. Dialogues use one loaded panel; hints share another, with
 * a pointer that is moved onto the button to press. A missing panel or target does not stop the
 * chain, which moves on to the next link. While the tour runs it keeps itself on top of the panel
 * stack.
 */
#include "intro/TutorialController.h"

#include "core/GameSaveManager.h"
#include "core/MainCanvas.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "intro/TutorialDialoguePanelController.h"
#include "platform/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiNullSafe.h"
#include "platform/ui/UiQuery.h"
#include "presentation/PanelStack.h"

namespace brivex {
namespace {

constexpr const char* kDialogueTemplate = "TutorialDialoguePanel";
constexpr const char* kTapTapTemplate = "TapTapTextPanel";
constexpr Vector2 kPointerSize{200, 200};

// A fresh copy of a template under the scene's "MainCanvas", or nullptr.
GameObject* CreateUnderCanvas(World& world, const ObjectTemplate* from) {
    GameObject* canvas = MainCanvas::Of(world);
    if (!from || !canvas) return nullptr;
    return from->Instantiate(world, &canvas->transform());
}

} // namespace

std::function<void()> TutorialController::Next(Operation operation) {
    // The callback keeps a Ref instead of a plain this, so a press that comes after the tour is
    // gone finds nothing and does nothing.
    Ref<TutorialController> self(this);
    return [self, operation] {
        if (TutorialController* tour = self.Get()) (tour->*operation)();
    };
}

void TutorialController::Start() {
    const int step = GameSaveManager::LoadValueFromFile(SaveKeys::TutorialStep);
    // Part one ends by storing 1 and part two by storing 3. Neither starts a tour here, so a
    // finished part is not played again.
    if (step != 0 && step != 2) return;
    _running = true;
    // Taken before the templates load, so the Back key is already held while the first dialogue is
    // on its way.
    HoldBackKey();
    StartRoutine(step == 0 ? LoadMenuTutorialDialogue1() : LoadMenuTutorialDialogue2());
}

void TutorialController::Update() {
    // A section or panel opened by the last press went on the stack over the tour.
    if (_running) HoldBackKey();
}

void TutorialController::OnDestroy() {
    // Leaves no entry for a destroyed object on the stack, whether or not the tour reached its
    // end.
    if (PanelStack* stack = PanelStack::Of(world())) stack->Remove(&gameObject());
}

void TutorialController::HoldBackKey() {
    PanelStack* stack = PanelStack::Of(world());
    // Update calls this each frame, so it pushes only when something else is on top.
    if (stack && stack->Top() != &gameObject()) stack->Push(&gameObject());
}

TutorialDialoguePanelController* TutorialController::dialogue() const {
    // Null until the panel has loaded, and still null if it could not be; ShowDialogue checks for
    // that.
    return ui::ComponentOf<TutorialDialoguePanelController>(_dialoguePanel.Get());
}

// ---- templates ----

Routine TutorialController::LoadDialoguePanel() {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    auto handle = loader->LoadAssetAsync<ObjectTemplate>(kDialogueTemplate);
    co_await WaitForAsset(handle);
    // The controller component is added here, to the fresh copy. If there is no copy,
    // _dialoguePanel stays empty and the chain continues without dialogues.
    if (GameObject* panel = CreateUnderCanvas(world(), handle.First())) {
        panel->AddComponent<TutorialDialoguePanelController>();
        _dialoguePanel = panel;
    } else {
        Log::Warning(std::string("the tour's dialogue panel \"") + kDialogueTemplate + "\" is missing");
    }
}

Routine TutorialController::LoadTapTapPanelTemplate() {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    auto handle = loader->LoadAssetAsync<ObjectTemplate>(kTapTapTemplate);
    co_await WaitForAsset(handle);
    if (GameObject* panel = CreateUnderCanvas(world(), handle.First())) {
        _tapTapPanel = panel;
        // Kept apart from the panel because PlacePointer moves it under the target. From then on
        // it could not be found again as the panel's child 2.
        _tapTapPointer = ui::Child(panel, 2);
    } else {
        Log::Warning(std::string("the tour's hint panel \"") + kTapTapTemplate + "\" is missing");
    }
}

// ---- part one ----

Routine TutorialController::LoadMenuTutorialDialogue1() {
    co_await LoadDialoguePanel();
    // The panel must be loaded first: ShowDialogue looks for it once and, finding none, goes
    // straight to the next link.
    ShowDialogue("tut_dial_1", &TutorialController::ShowTapTapPanel);
}

void TutorialController::ShowTapTapPanel() { StartRoutine(LoadTapTapPanel()); }

Routine TutorialController::LoadTapTapPanel() {
    // The hint panel is loaded only now, after the first dialogue, and then serves the remaining
    // hints of this part.
    co_await LoadTapTapPanelTemplate();
    SetTapTapPanel("PlayButton", "dialogues.tut_dial_2.0", true, &TutorialController::ShowTapTapForModeSelection);
}

void TutorialController::ShowTapTapForModeSelection() {
    // Follows the previous hint without hiding it, since the same panel and pointer are simply
    // aimed at the new button.
    SetTapTapPanel("SelectModeButton2", "dialogues.tut_dial_2.5.0", true, &TutorialController::ShowMapsDialogue);
}

void TutorialController::ShowMapsDialogue() {
    // A dialogue that follows a hint first clears the highlight and the pointer, so nothing still
    // points at the button just pressed.
    HideTapTapPanel();
    ShowDialogue("tut_dial_3", &TutorialController::ShowTapTapForMap);
}

void TutorialController::ShowTapTapForMap() {
    // Pressing the first track starts the race through its own action.
    SetTapTapPanel("Map1Button", "dialogues.tut_dial_4.0", false, &TutorialController::SaveFirstPartDone);
    // The first track stays where the pointer shows it.
    if (auto* scroll = ui::ComponentOf<ScrollRect>(world().Find("ButtonsScrollbar"))) scroll->horizontal = false;
}

// The value 1 is neither 0 nor 2, so Start stays idle until the save holds 2.
void TutorialController::SaveFirstPartDone() { PlayerState::Set(SaveKeys::TutorialStep, 1); }

// ---- part two ----

Routine TutorialController::LoadMenuTutorialDialogue2() {
    // Part two begins from its own Start, so it loads the dialogue panel, and later the hint
    // panel, for itself.
    co_await LoadDialoguePanel();
    ShowDialogue("tut_dial_5", &TutorialController::ShowTapTapPanel2);
}

void TutorialController::ShowTapTapPanel2() { StartRoutine(LoadTapTapPanel2()); }

Routine TutorialController::LoadTapTapPanel2() {
    co_await LoadTapTapPanelTemplate();
    SetTapTapPanel("PilotsButton", "dialogues.tut_dial_6.0", true, &TutorialController::ShowPilotsDialogue);
}

void TutorialController::ShowPilotsDialogue() {
    HideTapTapPanel();
    ShowDialogue("tut_dial_7", &TutorialController::ShowPilotsTapTap);
}

void TutorialController::ShowPilotsTapTap() {
    // The same message serves the three hints for leaving a section: this one, the one after the
    // vehicles and the one for the helmet panel.
    SetTapTapPanel("BackButton", "dialogues.tut_dial_8.0", false, &TutorialController::ShowVehicleButtonTapTap);
}

void TutorialController::ShowVehicleButtonTapTap() {
    // The target is looked up by name at this moment, so the button must exist in the world by the
    // time the previous press calls this.
    SetTapTapPanel("VehiclesButton", "dialogues.tut_dial_9.0", true, &TutorialController::ShowVehiclesDialogue);
}

void TutorialController::ShowVehiclesDialogue() {
    HideTapTapPanel();
    ShowDialogue("tut_dial_10", &TutorialController::ShowVehiclesTapTap);
}

void TutorialController::ShowVehiclesTapTap() {
    SetTapTapPanel("BackButton", "dialogues.tut_dial_8.0", false, &TutorialController::ShowHelmetsButtonTapTap);
}

void TutorialController::ShowHelmetsButtonTapTap() {
    SetTapTapPanel("ChangeHelmetButton", "dialogues.tut_dial_11.0", true, &TutorialController::ShowHelmetSelectionDialogue);
}

void TutorialController::ShowHelmetSelectionDialogue() {
    HideTapTapPanel();
    ShowDialogue("tut_dial_12", &TutorialController::ShowHelmetSelectionTapTap);
}

void TutorialController::ShowHelmetSelectionTapTap() {
    SetTapTapPanel("CloseButton", "dialogues.tut_dial_8.0", true, &TutorialController::ShowTutorialEndingDialogue);
}

void TutorialController::ShowTutorialEndingDialogue() {
    // The hint has nothing left to point at (the helmet panel closed); the farewell goes on a clear menu.
    HideTapTapPanel();
    ShowDialogue("tut_dial_13", &TutorialController::EndTutorial);
}

void TutorialController::EndTutorial() {
    PlayerState::Set(SaveKeys::TutorialStep, 3);
    HideTapTapPanel();
    // Cleared along with the stack entry: while it is true, the next Update would push the tour
    // back on top and keep the Back key.
    _running = false;
    if (PanelStack* stack = PanelStack::Of(world())) stack->Remove(&gameObject());
}

// ---- the dialogue and the hint ----

void TutorialController::ShowDialogue(const std::string& code, Operation next) {
    // The press that led here may have opened a panel, so the top of the stack is taken again
    // without waiting for Update.
    HoldBackKey();
    if (TutorialDialoguePanelController* panel = dialogue()) {
        panel->LoadDialogue(code, Next(next));
        return;
    }
    // Without its panel the tour goes on with its hints.
    (this->*next)();
}

void TutorialController::SetTapTapPanel(const std::string& tutorialTarget, const std::string& message, bool invertPointer,
                                        Operation next) {
    HoldBackKey();
    GameObject* target = world().Find(tutorialTarget);
    GameObject* panel = _tapTapPanel.Get();
    // The highlight is tried only when both the target and the panel exist, and it carries the
    // next link as its press callback.
    if (!target || !panel || !_highlight.Set(*target, HIGHLIGHT_SORTING_ORDER, Next(next))) {
        Log::Warning("the tour's hint found no \"" + tutorialTarget + "\" to point at; it moves on");
        // Hidden before moving on, because the next link may show the same panel for its own
        // target. If the hint panel never loaded, a miss on "PlayButton" leads at once to
        // "SelectModeButton2", which misses too, and then to the maps dialogue, all within one
        // call.
        HideTapTapPanel();
        (this->*next)();
        return;
    }
    panel->SetActive(true);
    ui::SetActive(_tapTapPointer, true);
    PlacePointer(*target, invertPointer);
    // The message box is the panel's child 1 and its text is that box's child 0.
    ui::SetText(ui::ComponentOfChild<Text>(ui::Child(panel, 1), 0), GameSaveManager::LoadLocalizedString(message, message));
    PlaceMessage(*target);
}

void TutorialController::PlacePointer(GameObject& target, bool invertPointer) {
    GameObject* pointer = _tapTapPointer.Get();
    if (!pointer) return;
    // Beside the target's side edge, facing it: the hand points left, mirrored it points right.
    pointer->transform().SetParent(&target.transform(), false);
    // With invertPointer true, the anchor is x = 0, the left edge, and the offset is negative, so
    // the hand stands outside on the left. With false, the anchor is x = 1 and the offset
    // positive, which puts it on the right.
    const float side = invertPointer ? 0.0f : 1.0f;
    const float offset = invertPointer ? -POINTER_OFFSET : POINTER_OFFSET;
    ui::Place(*pointer, {{side, 0.5f}, {side, 0.5f}, {offset, 0}, kPointerSize, {0.5f, 0.5f}});
    // Scale and rotation are written for both cases, since the same pointer still has what the
    // last hint gave it.
    pointer->transform().SetLocalScale({invertPointer ? -1.0f : 1.0f, 1, 1});
    pointer->transform().SetLocalRotation(0);
}

void TutorialController::PlaceMessage(GameObject& target) {
    GameObject* box = ui::Child(_tapTapPanel.Get(), 1);
    const auto rect = ui::ScreenRectOf(target);
    // Without a box or a screen rectangle, the message stays where the last hint left it.
    if (!box || !rect) return;
    // The message always sits on the half of the screen away from the target.
    const float centre = rect->x + rect->w / 2;
    // On a screen 1920 wide the middle is 960. A target at x 1200 and 200 wide has its centre at
    // 1300, so it counts as right and the message goes left. A centre of exactly 960 also counts
    // as right.
    const bool targetOnRight = centre >= Canvas::ScreenSizeOf(world()).x / 2;
    if (auto* rt = box->GetComponent<RectTransform>()) {
        rt->SetAnchoredPosition({targetOnRight ? -MESSAGE_OFFSET : MESSAGE_OFFSET, 0});
    }
}

void TutorialController::HideTapTapPanel() {
    // Safe to call with no hint up or before the panel has loaded, as missing parts are skipped.
    _highlight.Remove();
    GameObject* panel = _tapTapPanel.Get();
    // The pointer comes home, so it never goes with a target that is destroyed.
    if (GameObject* pointer = _tapTapPointer.Get()) {
        if (panel) pointer->transform().SetParent(&panel->transform(), false);
        pointer->SetActive(false);
    }
    ui::SetActive(panel, false);
}

} // namespace brivex
