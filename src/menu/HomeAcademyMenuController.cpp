/*
 * Fills the academy section: a row of track buttons and three level cards for the track on show.
 * LoadAcademy sets up the buttons and then the first track's cards; after that a press goes from
 * the button to SelectTrack, which repaints the row and reloads the cards. The track on show is
 * remembered, so a language change reloads the same cards. At each showing both rows are fitted to
 * the space there is, then their children are revealed one by one.
 */
#include "menu/HomeAcademyMenuController.h"

#include <algorithm>

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "menu/AcademyGridFit.h"
#include "menu/AcademyUnlockRules.h"
#include "menu/HomeSelectAcademyLevelButton.h"
#include "menu/MenuLabels.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/PlayerPanel.h"

namespace brivex {
namespace {

using L = MenuLabels;

Image* ImageOf(GameObject& button) { return button.GetComponent<Image>(); }

const RectTransform* RectOf(const GameObject* o) { return o ? o->GetComponent<RectTransform>() : nullptr; }

// Spreads a row's cells by the fit: the row is scaled as a whole, so its gaps are set before it.
// A row that must also stand lower than drawn (its area is short) is fitted to the width it has
// at that height and scaled down as a whole.
void ApplyFit(GameObject* row, AcademyGridFit::Row fit, float heightScale = 1) {
    if (!row) return;
    fit.scale *= heightScale;
    // Spacing is measured inside the row and shrinks with it, so it is divided by the final scale.
    // A fit of scale 0.8 and spacing 20 with a heightScale of 0.5 gives a scale of 0.4 and a
    // spacing of 20 * 0.5 / 0.4 = 25, which is drawn as 10.
    if (auto* grid = row->GetComponent<GridLayoutGroup>()) grid->spacing = {fit.spacing * heightScale / fit.scale, 0};
    row->transform().SetLocalScale(fit.scale);
}

} // namespace

// ---- track buttons ----------------------------------------------------------------------------

void HomeAcademyMenuController::AcademySelectTrackButton::SetButton(HomeAcademyMenuController* controller,
                                                                    const std::string& trackCode, int trackIndex,
                                                                    bool locked) {
    // LoadTracksButtons reuses the component when it runs again, so the listener is added only the
    // first time; a second one would select the track twice for one press.
    if (!_wired) {
        _wired = true;
        if (transform().childCount() > 1) _selectedTick = &transform().GetChild(1)->gameObject();
        if (auto* button = gameObject().GetComponent<Button>()) button->onClick.AddListener(this, &AcademySelectTrackButton::SelectTrack);
    }
    _controller = controller;
    _trackCode = trackCode;
    _trackIndex = trackIndex;
    _isLocked = locked;
    LoadTraductions();
}

void HomeAcademyMenuController::AcademySelectTrackButton::LoadTraductions() {
    if (transform().childCount() == 0) return;
    if (auto* label = transform().GetChild(0)->gameObject().GetComponent<Text>()) {
        label->SetText(L::Localized("maps.academy.names." + _trackCode, "map_name"));
    }
}

void HomeAcademyMenuController::AcademySelectTrackButton::SetSelected(bool selected) { L::Show(_selectedTick, selected); }

void HomeAcademyMenuController::AcademySelectTrackButton::SelectTrack() {
    if (HomeAcademyMenuController* controller = _controller.Get()) controller->SelectTrack(_trackCode, _trackIndex);
}

// ---- the section ------------------------------------------------------------------------------

HomeAcademyMenuController::AcademySelectTrackButton* HomeAcademyMenuController::TrackButton(int index) const {
    // Null covers a missing row, an index out of range and a child that LoadTracksButtons has not
    // yet given its component, so callers test the result.
    GameObject* row = _tracksButtonsPanel.Get();
    if (!row || index < 0 || index >= row->transform().childCount()) return nullptr;
    return row->transform().GetChild(index)->gameObject().GetComponent<AcademySelectTrackButton>();
}

int HomeAcademyMenuController::TrackButtonCount() const {
    GameObject* row = _tracksButtonsPanel.Get();
    return row ? row->transform().childCount() : 0;
}

void HomeAcademyMenuController::OnEnable() {
    HomeSectionController::OnEnable(); // the texts, the first time
    // Laid out at every showing, so a window resized since the last one is filled again.
    ResizeButtonsSpacing();
    StartRoutine(PlayMapsAnim());
}

void HomeAcademyMenuController::LoadAcademy() {
    LoadTracksButtons();
    LoadLevelsButtons("Map1", 1);
}

void HomeAcademyMenuController::LoadTracksButtons() {
    L::Set(_playerStarsCountText, std::to_string(GameSaveManager::LoadValueFromFile(SaveKeys::AcademyStars)) + "/" +
                                      std::to_string(TOTAL_STARS));
    // Read once, so the whole row is judged by the same progress.
    const auto lastDone = AcademyUnlockRules::LastLevelDone();
    GameObject* row = _tracksButtonsPanel.Get();
    for (int i = 0; i < TrackButtonCount(); ++i) {
        GameObject& object = row->transform().GetChild(i)->gameObject();
        const bool locked = !AcademyUnlockRules::IsTrackUnlocked(i, lastDone);
        if (auto* button = object.GetComponent<Button>()) button->SetInteractable(!locked);
        if (locked) {
            // Only the locked look is set here; an unlocked button keeps its sprite until
            // SelectTrack repaints the row.
            if (Image* image = ImageOf(object)) image->sprite = _trackButtonSprites[2];
        }
        auto* track = object.GetComponent<AcademySelectTrackButton>();
        if (!track) track = object.AddComponent<AcademySelectTrackButton>();
        // The button keeps the index, counted from 0, while TrackCode takes the number, counted
        // from 1: the third child has index 2 and number 3.
        track->SetButton(this, AcademyUnlockRules::TrackCode(i + 1), i, locked);
    }
}

void HomeAcademyMenuController::SelectTrack(const std::string& trackCode, int trackIndex) {
    GameObject* row = _tracksButtonsPanel.Get();
    for (int i = 0; i < TrackButtonCount(); ++i) {
        AcademySelectTrackButton* track = TrackButton(i);
        if (!track) continue;
        track->SetSelected(i == trackIndex);
        // Sprite 1 is the selected look, 2 the locked one and 0 the plain one. Selection is tested
        // first, so it wins over the lock.
        const int look = i == trackIndex ? 1 : track->IsLocked() ? 2 : 0;
        if (Image* image = ImageOf(row->transform().GetChild(i)->gameObject())) image->sprite = _trackButtonSprites[look];
    }
    LoadLevelsButtons(trackCode, trackIndex + 1);
    // Comes after the cards have received their new levels, so the graphics routines do not start
    // on those of the previous track.
    LoadLevelsButtonsGraphics();
}

void HomeAcademyMenuController::LoadLevelsButtons(const std::string& trackCode, int trackNum) {
    _selectedTrack = trackCode;
    _selectedTrackNum = trackNum;
    for (int i = 0; i < 3; ++i) {
        if (HomeSelectAcademyLevelButton* level = _levelButtons[i].Get()) {
            level->LoadButton(trackCode, AcademyUnlockRules::LevelCode(trackNum, i + 1));
        }
    }
}

void HomeAcademyMenuController::LoadLevelsButtonsGraphics() {
    GameObject* row = _levelButtonsPanel.Get();
    if (!row) return;
    for (int i = 0; i < row->transform().childCount(); ++i) {
        auto* level = row->transform().GetChild(i)->gameObject().GetComponent<HomeSelectAcademyLevelButton>();
        // Cards that the reveal still keeps hidden are passed over. The routine is started on the
        // card itself, not on this section.
        if (level && level->isActiveAndEnabled()) level->StartRoutine(level->SetButtonGraphics());
    }
}

void HomeAcademyMenuController::LoadTraductions() {
    HomeSectionController::LoadTraductions();
    // The track names and the cards follow the language at once too.
    for (int i = 0; i < TrackButtonCount(); ++i) {
        if (AcademySelectTrackButton* track = TrackButton(i)) track->LoadTraductions();
    }
    for (const auto& card : _levelButtons) {
        if (HomeSelectAcademyLevelButton* level = card.Get()) level->LoadTraductions();
    }
    LoadLevelsButtons(_selectedTrack, _selectedTrackNum);
}

void HomeAcademyMenuController::ReloadPlayerPanel() {
    if (PlayerPanel* panel = _playerPanel.Get()) panel->Reload();
}

// The rows fill the width the section has inside the screen's safe area (a notch takes its share).
void HomeAcademyMenuController::ResizeButtonsSpacing() {
    GameObject* tracks = _tracksButtonsPanel.Get();
    Transform* area = tracks ? tracks->transform().parent() : nullptr;
    const RectTransform* rect = area ? RectOf(&area->gameObject()) : nullptr;
    if (!rect) return;
    const float width = rect->rect().width;
    ApplyFit(tracks, AcademyGridFit::FitTracks(width, TrackButtonCount()));
    GameObject* levels = _levelButtonsPanel.Get();
    Transform* levelsArea = levels ? levels->transform().parent() : nullptr;
    const RectTransform* levelsRect = levelsArea ? RectOf(&levelsArea->gameObject()) : nullptr;
    const RectTransform* row = RectOf(levels);
    // The tracks row is already fitted by now, so a missing levels row leaves only its own fit
    // undone.
    if (!levelsRect || !row) return;
    // Capped at 1, so a tall area never enlarges the row. The width is divided by this factor
    // because the row is shrunk by it afterwards: an area 300 high and a row 400 high give 0.75, a
    // width of 900 is fitted as 1200, and 1200 * 0.75 is 900 again.
    const float heightScale = std::min(1.0f, levelsRect->rect().height / row->rect().height);
    ApplyFit(levels, AcademyGridFit::FitLevels(width / heightScale), heightScale);
}

Routine HomeAcademyMenuController::PlayMapsAnim() {
    const Ref<GameObject> rows[] = {_tracksButtonsPanel, _levelButtonsPanel};
    for (const auto& row : rows) {
        // Both rows are hidden before the first wait, so that no button shows ahead of its turn.
        if (GameObject* r = row.Get()) {
            for (int i = 0; i < r->transform().childCount(); ++i) r->transform().GetChild(i)->gameObject().SetActive(false);
        }
    }
    co_await WaitForSeconds(REVEAL_DELAY);
    for (const auto& row : rows) {
        for (int i = 0;; ++i) {
            // The row and its child count are looked up again after each wait, since either may
            // have changed meanwhile; no plain pointer is carried across a wait.
            GameObject* r = row.Get();
            if (!r || i >= r->transform().childCount()) break;
            r->transform().GetChild(i)->gameObject().SetActive(true);
            // The wait also follows a row's last child, so the second row continues at the same
            // pace: with five tracks the first card appears REVEAL_DELAY plus five times
            // REVEAL_STEP after the start.
            co_await WaitForSeconds(REVEAL_STEP);
        }
    }
}

} // namespace brivex
