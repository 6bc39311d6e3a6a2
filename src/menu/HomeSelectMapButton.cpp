/*
 * Draws one track button from the save and starts an endless race when it is pressed. SetButton
 * fills the labels and picks one of three views through MapButtonView; the locked view returns
 * early with the button disabled. The master view also needs a helmet picture, which loads in a
 * routine started by SetButton if the card is active, or by OnEnable when it next shows. The
 * _loadHelmet flag links the two and stays set until that routine has run to its end.
 */
#include "menu/HomeSelectMapButton.h"

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "menu/MapButtonView.h"
#include "menu/MenuLabels.h"
#include "menu/MenuRaceStart.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brivex {
namespace {

using L = MenuLabels;

// Shows or hides one child by position. A missing parent or an index past the last child is
// ignored, but a negative index is not checked, so callers must pass zero or more.
void ShowChild(const Ref<GameObject>& parent, int index, bool visible) {
    GameObject* p = parent.Get();
    if (!p || index >= p->transform().childCount()) return;
    p->transform().GetChild(index)->gameObject().SetActive(visible);
}

} // namespace

// The button is wired once the whole card is built and first shown.
void HomeSelectMapButton::Start() {
    if (Button* button = _mapButton.Get()) button->onClick.AddListener(this, &HomeSelectMapButton::SetMapAndStartGame);
}

void HomeSelectMapButton::OnEnable() {
    // This is also where a load cut short by hiding the card starts again, since the flag is still
    // set then.
    if (_loadHelmet && !_mapCode.empty()) StartRoutine(LoadHelmet());
}

void HomeSelectMapButton::SetButton(const std::string& mapCode, int /*mapIndex*/) {
    _mapCode = mapCode;
    L::SetLocalized(_mapNameText, "maps.names." + mapCode, "map_name");
    const int record = GameSaveManager::LoadValueFromFile(SaveKeys::LapsRecord.For(mapCode));
    // The translated text carries a [val] mark where the number goes, so a record of 7 puts "7"
    // there and each language can place it where it likes.
    L::Set(_lapsRecordText, L::Replace(L::Localized("maps.record.laps", "text"), "[val]", std::to_string(record)));

    const MapButtonView::Progress p = MapButtonView::Load(mapCode);
    const MapButtonView::Kind view = MapButtonView::ViewOf(p);
    if (view == MapButtonView::Kind::Locked) {
        L::SetLocalized(_trad_lockedMapText, "maps.locked.title", "pista bloccata");
        L::SetLocalized(_trad_howToUnlockText, "maps.locked.howTo", "per sbloccare la pista");
        L::Set(_trad_unlockNeedsText,
               L::Replace(L::Localized("maps.locked.trophies", "ottieni [val]"), "[val]", std::to_string(p.neededTrophies)));
        // A disabled button keeps a press from reaching SetMapAndStartGame, which does not itself
        // check whether the track is locked.
        if (Button* button = _mapButton.Get()) button->SetInteractable(false);
        L::Show(_missionsPanel, false);
        L::Show(_masterMissionPanel, false);
        L::Show(_lockedMapPanel, true);
        return;
    }

    for (int k = 0; k < 3; ++k) {
        if (MapButtonView::ChallengeDone(p, k)) L::Show(_missionTrophyImages[k], true);
    }
    if (view == MapButtonView::Kind::Master) {
        const std::string name = L::Localized("maps.quests.names.quest_" + mapCode, "'Maestro Pista 1'");
        L::SetLocalized(_trad_missionsCompletedText, "maps.quests.master.completed", "sfide iniziali completate");
        std::string master = L::Localized("maps.quests.master", "[val1] <br> fai almeno [val2] giri di fila");
        // The name goes in first and the target second. With the fallback texts and a target of 10
        // this gives "'Maestro Pista 1' <br> fai almeno 10 giri di fila".
        L::Set(_trad_masterMissionText, L::Replace(L::Replace(master, "[val1]", name), "[val2]", std::to_string(p.masterTarget)));
        const bool masterDone = MapButtonView::MasterDone(p);
        // The caption follows the master challenge's state every time, so a done master never
        // shows the "still to do" caption, and a language change relabels it.
        if (masterDone) {
            L::SetLocalized(_trad_unlockHelmetText, "maps.quests.master.helmet.done", "sfida maestro completata");
            L::Show(_missionTrophyImages[3], true);
        } else {
            L::SetLocalized(_trad_unlockHelmetText, "maps.quests.master.helmet", "completa sfida maestro");
        }
        ShowHelmetState(masterDone);
        // An inactive card skips the load here and leaves it to OnEnable.
        if (_loadHelmet && isActiveAndEnabled()) StartRoutine(LoadHelmet());
        L::Show(_missionsPanel, false);
        L::Show(_masterMissionPanel, true);
    } else {
        L::Set(_trad_mission1Text,
               L::Replace(L::Localized("maps.quests.1.title", "fai almeno [val] giri di fila"), "[val]", std::to_string(p.targets[0])));
        // The second and third challenges show progress against target, and the arrays count from
        // 0, so index 1 is the second challenge. Progress 12 of 50 reads "giri completati 12/50";
        // the fallback label ends in a space for this reason.
        L::Set(_trad_mission2Text, L::Localized("maps.quests.2.title", "giri completati ") + std::to_string(p.progress[1]) + "/" +
                                       std::to_string(p.targets[1]));
        L::Set(_trad_mission3Text, L::Localized("maps.quests.3.title", "monete raccolte ") + std::to_string(p.progress[2]) + "/" +
                                       std::to_string(p.targets[2]));
        L::Show(_missionsPanel, true);
        L::Show(_masterMissionPanel, false);
    }
    // A card filled earlier as locked was left disabled under its cover, so both are undone here
    // for the two open views.
    if (Button* button = _mapButton.Get()) button->SetInteractable(true);
    L::Show(_lockedMapPanel, false);
}

void HomeSelectMapButton::ShowHelmetState(bool masterDone) {
    ShowChild(_masterMissionHelmetPanel, 1, !masterDone);
    ShowChild(_masterMissionHelmetPanel, 2, masterDone);
}

// The picture counts as loaded only once it is on the button: a button hidden while it loaded (the
// menu's reveal hides them all first) loads it again when it shows.
Routine HomeSelectMapButton::LoadHelmet() {
    const std::string helmet =
        GameSaveManager::LoadValueFromFile(SaveKeys::TrackMasterHelmet.For(_mapCode));
    AssetLoader* loader = world().Service<AssetLoader>();
    // With no helmet named for the track, or no loader, the helmet panel is hidden and the flag
    // cleared, so later showings do not try again.
    if (helmet.empty() || !loader) {
        L::Show(_masterMissionHelmetPanel, false);
        _loadHelmet = false;
        co_return;
    }
    _helmetHandle = loader->LoadAssetAsync<Sprite>(helmet + "_menu");
    co_await WaitForAsset(_helmetHandle);
    if (Image* image = _masterMissionHelmetImage.Get()) {
        if (const Sprite* sprite = _helmetHandle.First()) {
            image->sprite = sprite;
            // White is the neutral tint: the sprite shows in its own colours, whatever colour the
            // empty image had.
            image->color = Color::White();
        }
    }
    _loadHelmet = false;
}

void HomeSelectMapButton::SetMapAndStartGame() {
    // Set on the first press and not cleared in this class, so pressing again during the fade does
    // nothing.
    if (_starting) return;
    _starting = true;
    // The callback holds a Ref, not a bare pointer, because the card may be destroyed before the
    // fade ends.
    MenuRaceStart::FadeThen([self = Ref<HomeSelectMapButton>(this)] {
        if (HomeSelectMapButton* button = self.Get()) button->LoadGame();
    });
}

void HomeSelectMapButton::LoadGame() {
    // The track is stored before the race is asked for, as LoadRace is given only the mode and the
    // scene name.
    PlayerState::Set(SaveKeys::TrackSelected, _mapCode);
    MenuRaceStart::LoadRace(GameManagerScript::GameMode::Endless, "Gameplay");
}

} // namespace brivex
