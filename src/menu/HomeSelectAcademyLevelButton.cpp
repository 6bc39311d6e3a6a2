/*
 * Fills and runs one academy level card. LoadButton stores the codes, works out from the save
 * whether the level is open and sets the stars, while OnEnable turns the card front up and starts
 * the routine that loads its pictures. Pressing play goes through LoadLevel, which starts the
 * fade, and then LoadGame, which stores the chosen track and level and asks for the race. The
 * stored codes link these steps, so LoadButton has to come first.
 */
#include "menu/HomeSelectAcademyLevelButton.h"

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "menu/AcademyUnlockRules.h"
#include "menu/MenuLabels.h"
#include "menu/MenuRaceStart.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiNullSafe.h"

namespace brivex {
namespace {

using L = MenuLabels;

} // namespace

void HomeSelectAcademyLevelButton::Awake() {
    _currentButtonFace = 0;
    LoadTraductions();
}

// The buttons are wired once the whole card is built and first shown.
void HomeSelectAcademyLevelButton::Start() {
    ui::Listen(_playButton, [this] { LoadLevel(); });
    ui::Listen(_challengesButton, [this] { SwitchButtonFace(); });
    ui::Listen(_backToFrontButton, [this] { SwitchButtonFace(); });
}

void HomeSelectAcademyLevelButton::OnEnable() {
    // The section opened again: the card greets the player front up.
    ShowFrontFace();
    // A card enabled before LoadButton has no level code yet, so no picture is asked for here.
    if (!_levelCode.empty()) StartRoutine(SetButtonGraphics());
}

void HomeSelectAcademyLevelButton::LoadTraductions() {
    L::SetLocalized(_trad_challengesFrontText, "home.academy.levelButton.challenges", "sfide");
    L::SetLocalized(_backTitleText, "home.academy.levelButton.challenges", "sfide");
    L::SetLocalized(_trad_challengesBackText, "generic.cancel", "indietro");
    L::SetLocalized(_trad_unlockText, "home.academy.levelButton.unlock", "completa il livello precedente per sbloccare");
    L::SetLocalized(_trad_playText, "home.buttons.play.1", "gioca");
}

void HomeSelectAcademyLevelButton::LoadButton(const std::string& trackCode, const std::string& levelCode) {
    _trackCode = trackCode;
    _levelCode = levelCode;
    L::Set(_levelCodeText, levelCode);
    L::SetLocalized(_trackNameText, "maps.academy.names." + trackCode, "map_name");
    const auto level = SaveEncoding::ParseAcademyLevel(levelCode);
    if (!level) Log::Warning("academy level card given " + QuotedText::Of(levelCode) + ", not a level code; it stays locked");
    // The test on level comes first, so an unreadable code counts as locked and the empty optional
    // is never dereferenced.
    _unlocked = level && AcademyUnlockRules::IsLevelUnlocked(*level, AcademyUnlockRules::LastLevelDone());
    ShowFrontFace();
    L::Show(_lockedPanel, !_unlocked);
    L::Show(_playablePanel, _unlocked);
    // A locked level has no stars, whatever the level shown before had.
    GameObject* stars = _starsPanel.Get();
    for (int k = 1; k <= 3; ++k) {
        // Challenges are numbered from 1 in the save and from 0 in the arrays: for k = 2 the key
        // is the level code followed by ".2", and the star and text are those at index 1. On a
        // locked level the save is not read at all.
        const bool done = _unlocked && SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(
            SaveKeys::AcademyChallenge.For(levelCode + "." + std::to_string(k))));
        L::SetLocalized(_trad_challengeTexts[k - 1], "home.academy.challenges." + std::to_string(k), "sfida " + std::to_string(k));
        L::Show(_challengeStars[k - 1], done);
        // The front's stars are children of a scene panel, so a panel with fewer than three
        // children is filled only as far as it goes.
        if (stars && k - 1 < stars->transform().childCount()) stars->transform().GetChild(k - 1)->gameObject().SetActive(done);
    }
}

void HomeSelectAcademyLevelButton::ShowFrontFace() {
    // A turn under way stops where it is; the card stands flat with its front up.
    if (Animator* anim = _buttonAnim.Get()) anim->Stop();
    _currentButtonFace = 0;
    Vector3 scale = transform().localScale();
    // Only x is reset, so the card keeps whatever height and depth scale it was given.
    scale.x = 1;
    transform().SetLocalScale(scale);
    if (Transform* front = transform().Find("Front")) front->gameObject().SetActive(true);
    if (Transform* back = transform().Find("Back")) back->gameObject().SetActive(false);
}

void HomeSelectAcademyLevelButton::Load(AssetHandle<Sprite>& handle, const std::string& address) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) return;
    handle = loader->LoadAssetAsync<Sprite>(address);
}

// The two pictures load one after the other: the pilot's is not asked for until the wait for the
// map's is over. Both handles are members, so they outlast the routine.
Routine HomeSelectAcademyLevelButton::SetButtonGraphics() {
    Load(_mapHandle, "menu_academy_" + _trackCode);
    co_await WaitForAsset(_mapHandle);
    if (Image* image = _mapImage.Get()) image->sprite = _mapHandle.First();
    // The pilot is not passed to the card; it is looked up in the save by level code.
    const std::string pilot =
        GameSaveManager::LoadValueFromFile(SaveKeys::AcademyLevelPilot.For(_levelCode));
    Load(_pilotHandle, "menu_academy_" + pilot);
    co_await WaitForAsset(_pilotHandle);
    if (Image* image = _pilotImage.Get()) image->sprite = _pilotHandle.First();
}

void HomeSelectAcademyLevelButton::SwitchButtonFace() {
    Animator* anim = _buttonAnim.Get();
    // The clip's number is the face being left: from the front (0) it plays "SwitchFace0" and the
    // face becomes 1. The number changes at once, without waiting for the clip, so a press during
    // a turn already asks for the opposite one.
    if (_currentButtonFace == 0) {
        if (anim) anim->Play("SwitchFace0");
        _currentButtonFace = 1;
    } else {
        if (anim) anim->Play("SwitchFace1");
        _currentButtonFace = 0;
    }
}

void HomeSelectAcademyLevelButton::LoadLevel() {
    // The flag is not cleared again in this class, so further presses during the fade cannot start
    // a second race.
    if (_starting || !_unlocked) return;
    _starting = true;
    // The fade may outlast the card, so the callback holds a Ref and does nothing if the card has
    // gone.
    MenuRaceStart::FadeThen([self = Ref<HomeSelectAcademyLevelButton>(this)] {
        if (HomeSelectAcademyLevelButton* button = self.Get()) button->LoadGame();
    });
}

void HomeSelectAcademyLevelButton::LoadGame() {
    {
        // The braces end the transaction before LoadRace is called, with both the track and the
        // level set inside it.
        SaveTransaction choice;
        PlayerState::Set(SaveKeys::TrackSelected, _trackCode);
        PlayerState::Set(SaveKeys::AcademyLevel, _levelCode);
    }
    MenuRaceStart::LoadRace(GameManagerScript::GameMode::Academy, "AcademyGameplay");
}

} // namespace brivex
