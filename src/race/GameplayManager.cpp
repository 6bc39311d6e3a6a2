/*
 * Runs a race scene from loading to leaving. Start launches a routine that waits for the track and
 * the items, lifts the fade and plays the start lights; at the last light _isPlaying turns true,
 * and from then on FixedUpdate moves the clock and, in endless mode, the laps. A pause works
 * through the time scale and leaves _isPlaying alone, while the end of a race clears the flag and
 * tells the subscribers. Panels are opened and closed through OpenPanel and ClosePanel, which keep
 * the panel stack in step with what is on the screen.
 */
#include "race/GameplayManager.h"

#include <cstdio>

#include "core/GameSaveManager.h"
#include "core/MainCanvas.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"
#include "presentation/ScreenFadeFx.h"
#include "race/BGSpawnerController.h"
#include "race/GameplayPlayerController.h"
#include "race/GameplayRaceBanners.h"
#include "race/IRaceActionsPanel.h"
#include "race/IRaceFillBar.h"
#include "race/IRaceInfoPanel.h"
#include "race/IRaceSpriteImage.h"
#include "race/IRaceText.h"
#include "race/ItemsSpawnerController.h"

namespace brivex {

GameplayManager* GameplayManager::Instance() { return SingleInstance<GameplayManager>::Get(); }

namespace {
// In seconds. The start sequence waits it twice before the first light and once after each light:
// with five lights the race starts 7 x 0.5 = 3.5 s after the panel appears.
constexpr float kSequenceWait = 0.5f;
constexpr int kLightCount = 5;

using ui::IsShown;
using ui::SetActive;
using ui::SetText;

std::string Localized(const std::string& key, const std::string& fallback) {
    return GameSaveManager::LoadLocalizedString(key, fallback);
}
} // namespace

// Cuts to whole seconds: 75.9 gives "01:15". Zero and negative times give "00:00". The 02 is a
// least width, so 6000 s prints as "100:00".
std::string GameplayManager::FormatRaceTime(float seconds) {
    const long long s = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", s / 60, s % 60);
    return buffer;
}

void GameplayManager::PlayEffect(const std::string& name) {
    if (auto* music = MusicManager::Instance()) music->PlayEffect(name, 0.6f);
}

void GameplayManager::Awake() {
    SingleInstance<GameplayManager>::Set(*this);
    // Read before the steps below, which choose their texts and lap settings by it. Without a
    // GameManagerScript the mode stays Endless, its initial value.
    if (GameManagerScript::Instance()) _gameMode = GameManagerScript::Instance()->GetGameMode();
    // Looked up once. With no camera CountChunksAndLaps takes x as 0, so no chunk is ever counted.
    if (Camera* camera = Camera::main()) _mainCamera = &camera->transform();
    _cameraLenght = CHUNK_LENGTH;
    if (auto* music = MusicManager::Instance()) music->StopMusic();
    // Shown when the lights have turned green.
    SetActive(_pauseButton.Get(), false);
    SetActive(_fuelGauge.Get(), false);
    LoadTraductions();
    SetCommandsScheme();
    BindButtons();
    if (_gameMode == GameMode::Endless) {
        _canContinue = true;
        _lapTotalChunks = ENDLESS_LAP_CHUNKS;
    } else {
        _canContinue = false;
    }
    // Has to follow LoadTraductions, which fills the prefix.
    SetText(_lapsText.Get(), _trad_lapsText + "0");
}

void GameplayManager::LoadTraductions() {
    const bool endless = _gameMode == GameMode::Endless;
    // The same text element counts laps in endless mode and stars in the academy. The prefix is
    // kept because the whole line is rebuilt at each change.
    _trad_lapsText = endless ? Localized("gameplay.hud.laps", "giri: ") : Localized("gameplay.hud.trophies", "stelle: ");
    _trad_timeText = Localized("gameplay.hud.time", "tempo: ");
    if (auto* banners = _raceBanners.Get()) banners->LoadTraductions();
    SetText(_pauseTitleText.Get(), Localized("gameplay.pause.title1", "pausa"));
    SetText(_pauseQuitText.Get(), Localized("gameplay.pause.quit", "abbandona"));
    SetText(_pauseResumeText.Get(), Localized("gameplay.pause.resume", "continua"));
    SetText(_quitTitleText.Get(), Localized("gameplay.pause.title2", "abbandonare?"));
    SetText(_quitWarningText.Get(),
             Localized("gameplay.pause.alert", "se abbandoni perderai tutte le monete ottenute durante la corsa"));
    SetText(_confirmQuitText.Get(), Localized("gameplay.pause.quit", "abbandona"));
    SetText(_cancelQuitText.Get(), Localized("generic.cancel", "indietro"));
    // The continue offer belongs to endless mode, so the academy stops here and leaves those
    // labels alone.
    if (!endless) return;
    SetText(_continueTitleText.Get(), Localized("gameplay.continue.title", "carburante esaurito"));
    SetText(_continueDescrText.Get(),
             Localized("gameplay.continue.descr", "guarda un breve video per continuare subito la partita !"));
    const bool adsRemoved = SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::AdsRemoved));
    SetText(_continueVideoText.Get(), adsRemoved ? Localized("gameplay.endGamePanel.freeWithPass", "free with pass!")
                                            : Localized("gameplay.continue.recharge1", "guarda un video !"));
    SetText(_continueVideoSubText.Get(), Localized("gameplay.continue.recharge2", "ricarica la benzina !"));
    SetText(_continueEndRaceText.Get(), Localized("gameplay.endGame", "termina corsa"));
}

// The chosen control scheme is shown and its buttons wired by the controls of the race screen.
void GameplayManager::SetCommandsScheme() {}

// The panel buttons are bound to the handlers below by the race screen when it is authored.
void GameplayManager::BindButtons() {}

void GameplayManager::Start() { StartRoutine(SceneStart()); }

// Update no longer runs after this, so the screen flag is dropped here; leaving in mid-race would
// otherwise keep the screen on.
void GameplayManager::OnDestroy() {
    SingleInstance<GameplayManager>::Clear(*this);
    if (Screen* screen = world().Service<Screen>()) screen->keepOn = false;
}

// The order matters: track, then items, then the fade, so the road is laid before the player sees
// it. Each spawner runs its own loading routine and this one only waits for it. A missing spawner
// is passed over.
Routine GameplayManager::SceneStart() {
    if (_bgSpawnerController) {
        RoutineHandle bg = _bgSpawnerController->StartRoutine(_bgSpawnerController->LoadBGSpawner());
        co_await WaitForRoutine(bg);
    }
    if (_gameMode == GameMode::Endless) {
        if (_itemSpawnerController) {
            RoutineHandle items = _itemSpawnerController->StartRoutine(_itemSpawnerController->LoadItemsSpawner());
            co_await WaitForRoutine(items);
        }
    } else if (_academyItemsSpawnerLoader) {
        co_await _academyItemsSpawnerLoader();
    }
    // Captures nothing and looks the controller up again, because the fade calls it later and the
    // scene may be gone by then.
    auto begin = [] {
        if (!Instance()) return;
        if (Instance()->_gameMode == GameMode::Endless) {
            Instance()->StartEndlessGame();
        } else {
            Instance()->StartAcademyGame();
        }
    };
    if (ScreenFadeFx::Instance()) {
        ScreenFadeFx::Instance()->StartFadeOutFx(begin, true);
    } else {
        begin();
    }
}

void GameplayManager::StartEndlessGame() {
    // Step 1 puts the info pages before the lights; StartGameAfterTutorial then stores 2.
    if (GameSaveManager::LoadValueFromFile(SaveKeys::TutorialStep) == 1) {
        StartRoutine(OpenTutorialInfoPages());
    } else {
        _startSequenceRoutine = StartRoutine(StartGameSequence());
    }
}

// The panel pointer stays null when the loader, the template, the created object or its component
// is missing, so all four cases end in the same fallback: the race starts without the pages.
Routine GameplayManager::OpenTutorialInfoPages() {
    IRaceInfoPanel* panel = nullptr;
    if (AssetLoader* loader = AssetLoader::Current()) {
        auto handle = loader->LoadAssetAsync<ObjectTemplate>("GameInfoPanel");
        // The local handle goes away with this routine; the copy in the member stays as long as
        // the controller does.
        _loadOperations.push_back(handle);
        co_await WaitForAsset(handle);
        GameObject* canvas = MainCanvas::Of(world());
        if (handle.First()) {
            if (GameObject* created = handle.First()->Instantiate(world(), canvas ? &canvas->transform() : nullptr)) {
                panel = created->GetComponentInChildren<IRaceInfoPanel>(true);
            }
        }
    }
    if (panel) {
        panel->LoadInfoImagePanel("gameplay_info_1", [] {
            if (auto* self = Instance()) self->StartGameAfterTutorial();
        });
    } else {
        // Without its pages the tutorial must not hold the race back.
        Log::Warning("the race info panel is missing; the race starts without it");
        StartGameAfterTutorial();
    }
}

// The step is stored before the lights run, so a player who leaves during them has still finished
// the tutorial.
void GameplayManager::StartGameAfterTutorial() {
    PlayerState::Set(SaveKeys::TutorialStep, 2);
    _startSequenceRoutine = StartRoutine(StartGameSequence());
}

void GameplayManager::StartAcademyGame() { _startSequenceRoutine = StartRoutine(StartGameSequence()); }

// Null when there is no image to be had for that slot; both callers test for it.
IRaceSpriteImage* GameplayManager::LightImage(int index) const {
    return ui::ComponentOfChild<IRaceSpriteImage>(ui::Child(_startGamePanel.Get(), index), 0);
}

// Needed before a second start, since the first one left all the lights green.
void GameplayManager::SetLightsSprite(const Sprite* sprite) {
    for (int i = 0; i < kLightCount; ++i) {
        if (IRaceSpriteImage* image = LightImage(i)) image->SetSprite(sprite);
    }
}

// Runs at the first start and again after a continue. It resets neither time, laps nor coins, so a
// continued race goes on from its old tallies, and the start subscribers are called a second time.
Routine GameplayManager::StartGameSequence() {
    SetActive(_startGamePanel.Get(), true);
    // Up to the green light on the fixed-step clock: the race starts between two steps.
    co_await WaitForFixedSeconds(kSequenceWait);
    co_await WaitForFixedSeconds(kSequenceWait);
    for (int i = 0; i < kLightCount; ++i) {
        if (IRaceSpriteImage* image = LightImage(i)) image->SetSprite(_greenLightSprite);
        // The last light says "go": a higher, longer note, and the horn.
        const bool go = i == kLightCount - 1;
        PlayEffect(go ? "GameplayTrafficLightGoSFX" : "GameplayTrafficLightSFX");
        if (go) PlayEffect("GameplayStartSFX");
        co_await WaitForFixedSeconds(kSequenceWait);
    }
    if (_startGamePanel) {
        if (auto* anim = _startGamePanel->GetComponent<Animator>()) anim->Play("StartGamePanelHideAnim");
    }
    SetActive(_fuelGauge.Get(), true);
    // Set before the callbacks, so a subscriber that asks isPlaying() already gets true.
    _isPlaying = true;
    // Walks a copy: a callback that subscribes another would grow the vector and invalidate the
    // loop's iterators. One added this way is first called at the next start.
    for (const auto& callback : std::vector<std::function<void()>>(_onGameStarted)) callback();
    if (auto* music = MusicManager::Instance()) music->PlayMusic("GameplayST");
    // Leaves the hide animation half a second before the panel is switched off; the race is
    // already running meanwhile.
    co_await WaitForSeconds(kSequenceWait);
    SetActive(_startGamePanel.Get(), false);
    // CanPause asks for this button to be shown, so until now the Back key does not pause.
    SetActive(_pauseButton.Get(), true);
}

void GameplayManager::Update() {
    // A running race keeps the phone's screen on; the pause panel and the end let it sleep.
    if (Screen* screen = world().Service<Screen>()) screen->keepOn = _isPlaying && Time::timeScale() != 0;
    // A race left for another window or app pauses itself, so nothing is lost while away.
    if (_isPlaying && Time::timeScale() != 0) {
        // Opening the panel sets the time scale to 0, which closes the block around this line, so
        // a lasting loss of focus does not open it again.
        if (const Input* input = world().Service<Input>(); input && input->FocusLost()) ShowPausePanel();
    }
}

// Laps and the race clock go with the road, in fixed steps: a lap (which changes what the item
// spawner lays) and the time shown at the end are the same at any refresh rate.
void GameplayManager::FixedUpdate() {
    if (!_isPlaying) return;
    if (_gameMode == GameMode::Endless) CountChunksAndLaps();
    _playTime += Time::deltaTime();
    SetText(_timeText.Get(), _trad_timeText + FormatRaceTime(_playTime));
}

// A chunk counts when the camera passes its end: the first at 24, and with one lap done the next
// at 24 x (0 + 10 + 1) = 264. At most one is counted per step; if the camera jumped further, the
// following steps catch up.
void GameplayManager::CountChunksAndLaps() {
    const float cameraX = _mainCamera ? _mainCamera->position().x : 0;
    if (cameraX > _cameraLenght * static_cast<float>(_chunksCount + _lapTotalChunks * _lapsCount + 1)) {
        ++_chunksCount;
        // Inside the increment, so it happens once per lap. With 10 chunks the line is ordered
        // when the ninth is counted, past x = 216, one chunk before the lap closes at 240.
        if (_chunksCount == _lapTotalChunks - 1 && _bgSpawnerController) _bgSpawnerController->SpawnFinishLine();
    }
    if (_chunksCount == _lapTotalChunks) {
        // Clearing the chunks while adding a lap leaves the sum in the test above unchanged (10 +
        // 0 becomes 0 + 10), so the next threshold does not jump.
        _chunksCount = 0;
        ++_lapsCount;
        if (_itemSpawnerController) _itemSpawnerController->IncrementCurrentLap();
        if (auto* banners = _raceBanners.Get()) banners->ShowNewLapAlert();
        SetText(_lapsText.Get(), _trad_lapsText + std::to_string(_lapsCount));
    }
}

// Does not look at _isPlaying, so a coin taken while the vehicle coasts after the end still
// counts.
void GameplayManager::AddCoins(int value) {
    _coinsCollectedValue += value;
    SetText(_coinsText.Get(), "x " + std::to_string(_coinsCollectedValue));
}

void GameplayManager::AddAcademyTrophy() {
    _academyTrophiesCollectedValue += 1;
    SetText(_lapsText.Get(), _trad_lapsText + std::to_string(_academyTrophiesCollectedValue));
}

void GameplayManager::SetFuelBar(float value) {
    if (_fuelBar) _fuelBar->SetFill(value);
}

// The flag falls first, so subscribers see a stopped race. They may be called twice in one race:
// at the empty tank, and again at the end after a continue. No panel opens here; that is left to
// ShowEndGame.
void GameplayManager::EndGame() {
    _isPlaying = false;
    for (const auto& callback : std::vector<std::function<void()>>(_onGameFinished)) callback();
}

void GameplayManager::SetGameVictory() {
    _isPlaying = false;
    for (const auto& callback : std::vector<std::function<void()>>(_onGameFinished)) callback();
    if (_playerController) _playerController->StopPlayerForVictory();
}

// Endless mode ignores the victory argument: while the continue is unused it is offered,
// afterwards the results come up. In the academy the argument chooses between the two end panels.
void GameplayManager::ShowEndGame(bool victory) {
    if (_gameMode == GameMode::Endless) {
        if (_canContinue) {
            OpenPanel(_continuePanel.Get(), nullptr, PanelStack::Kind::Passing);
        } else {
            ShowEndlessEndGamePanel();
        }
    } else if (victory) {
        ShowAcademyEndGamePanel();
    } else {
        PlayEffect("MenuBackButtonSFX");
        // From here on CanPause refuses, and so does a late fuel reward.
        _endScreenShown = true;
        OpenPanel(_academyLosePanel.Get());
    }
}

// ShowEndlessEndGamePanel and the endless results live in GameplayManagerResults.cpp.

// Saving the academy results and filling its end panel join here.
void GameplayManager::ShowAcademyEndGamePanel() {
    _endScreenShown = true;
    PlayEffect("MenuBackButtonSFX");
    OpenPanel(_academyEndGamePanel.Get());
}

void GameplayManager::ShowActionPanel(const std::string& actionCode, const std::string& text, float duration) {
    if (_actionsPanelController) _actionsPanelController->ShowActionPanel(actionCode, text, duration);
}

void GameplayManager::InterruptActionPanel(const std::string& actionCode) {
    if (_actionsPanelController) _actionsPanelController->InterruptActionPanel(actionCode);
}

void GameplayManager::ShowTextActionPanel(const std::string& text) {
    if (auto* banners = _raceBanners.Get()) banners->ShowTextActionPanel(text);
}

void GameplayManager::ActivateTurbo(int turboIndex, float turboSpeed, float turboTime) {
    if (_playerController) _playerController->ActivateTurboEffect(turboIndex, turboSpeed, turboTime);
}

void GameplayManager::RefillFuel() {
    if (_playerController) _playerController->ActivateFuelEffect();
}

// Does not ask CanPause itself: PauseFromBackKey does so first, and Update calls it only in a
// running race.
void GameplayManager::ShowPausePanel() {
    PlayEffect("MenuBackButtonSFX");
    if (auto* music = MusicManager::Instance()) music->DuckVehicle(true);
    Time::SetTimeScale(0);
    const int count = _gameMode == GameMode::Endless ? _lapsCount : _academyTrophiesCollectedValue;
    SetText(_pauseDescriptionText.Get(),
             _trad_lapsText + std::to_string(count) + "<br>" + _trad_timeText + FormatRaceTime(_playTime));
    // The panel stack keeps the callback, so it holds a Ref that is tested when Back is pressed
    // rather than a bare pointer.
    Ref<GameplayManager> self = this;
    OpenPanel(
        _pausePanel.Get(),
        [self] {
            if (self) self->BackFromPausePanel();
        },
        PanelStack::Kind::Passing);
}

// The button alone is not enough: opening one of these panels does not hide it.
bool GameplayManager::CanPause() const {
    if (IsShown(_pausePanel.Get()) || _endScreenShown || IsShown(_continuePanel.Get())) return false;
    return IsShown(_pauseButton.Get());
}

void GameplayManager::PauseFromBackKey() {
    if (CanPause()) ShowPausePanel();
}

void GameplayManager::BackFromPausePanel() {
    if (IsShown(_pauseConfirmView.Get())) {
        CancelQuitPausedGame();
    } else {
        ResumePausedGame();
    }
}

void GameplayManager::ResumePausedGame() {
    Time::SetTimeScale(1);
    if (auto* music = MusicManager::Instance()) music->DuckVehicle(false);
    ClosePanel(_pausePanel.Get());
    PlayEffect("MenuButtonSFX");
}

// Only swaps the two views inside the pause panel; the time scale stays 0 until the player resumes
// or leaves.
void GameplayManager::QuitPausedGame() {
    SetActive(_pauseMainView.Get(), false);
    SetActive(_pauseConfirmView.Get(), true);
    PlayEffect("MenuButtonSFX");
}

void GameplayManager::CancelQuitPausedGame() {
    SetActive(_pauseConfirmView.Get(), false);
    SetActive(_pauseMainView.Get(), true);
    PlayEffect("MenuButtonSFX");
}

void GameplayManager::ConfirmQuitPausedGame() {
    if (auto* music = MusicManager::Instance()) music->StopVehicleEffects();
    BackToMenu();
}

// Carries the handler but not this object, so a reward that arrives when no race is present does
// nothing.
void GameplayManager::ShowRewardedAd(const std::string& adId, void (GameplayManager::*onReward)()) {
    if (!GameManagerScript::Instance()) return;
    GameManagerScript::Instance()->ShowRewardedAD(
        [onReward] {
            if (Instance()) (Instance()->*onReward)();
        },
        adId, true);
}

void GameplayManager::ShowAdForFuel() { ShowRewardedAd("gameplay_refill_fuel", &GameplayManager::RefillFuelAfterAd); }

void GameplayManager::RefillFuelAfterAd() {
    // One continue per race, however often the reward arrives, and none once the race has ended:
    // its results are saved and the end panel is up.
    if (!_canContinue || _endScreenShown) return;
    // Cleared before the lights start, so a second reward is turned away by the test above.
    _canContinue = false;
    ClosePanel(_continuePanel.Get());
    // The first start switched this panel off, and the sequence's images must be red again before
    // it runs.
    SetActive(_startGamePanel.Get(), true);
    SetLightsSprite(_redLightSprite);
    _startSequenceRoutine = StartRoutine(StartGameSequence());
}

// A null panel changes nothing, not even the banners. A shown one is pushed on the stack even
// without a back action, so that Back has an entry to stop at.
void GameplayManager::OpenPanel(GameObject* panel, std::function<void()> back, PanelStack::Kind kind) {
    if (!panel) return;
    HideRaceBanners();
    panel->SetActive(true);
    if (PanelStack* stack = PanelStack::Of(world())) stack->Push(panel, std::move(back), kind);
}

void GameplayManager::HideRaceBanners() {
    if (auto* banners = _raceBanners.Get()) banners->Hide();
}

// Counterpart of OpenPanel; a panel that is merely deactivated would remain on the stack and go on
// taking the Back key.
void GameplayManager::ClosePanel(GameObject* panel) {
    if (!panel) return;
    panel->SetActive(false);
    if (PanelStack* stack = PanelStack::Of(world())) stack->Remove(panel);
}

// The first call wins, so a double press or a second button cannot load another scene.
void GameplayManager::LeaveScene(const std::string& scene) {
    if (_stopButtonsInteraction) return;
    _stopButtonsInteraction = true;
    PlayEffect("MenuBackButtonSFX");
    // The time scale is global: leaving from the pause panel without this would start the next
    // scene frozen.
    Time::SetTimeScale(1);
    if (GameManagerScript::Instance()) {
        GameManagerScript::Instance()->LoadScene(scene);
    } else {
        world().LoadSceneAsync(scene);
    }
}

void GameplayManager::BackToMenu() { LeaveScene("Menu"); }

void GameplayManager::BackToAcademyMenu() {
    // Tested here as well as in LeaveScene, so a press after another exit has begun does not
    // change the section the menu opens on.
    if (_stopButtonsInteraction) return;
    PlayerState::Set(SaveKeys::MenuSectionToOpen, std::string("Academy"));
    LeaveScene("Menu");
}

void GameplayManager::RetryLevel() { LeaveScene("AcademyGameplay"); }

// The driving handlers test neither pause nor _isPlaying; GameplayKeyboardControls holds its own
// presses back while the pause panel is up.
void GameplayManager::PlayerUp() {
    if (_playerController) _playerController->GoToUpperLane();
}

void GameplayManager::PlayerDown() {
    if (_playerController) _playerController->GoToLowerLane();
}

// Braking is a state that lasts until PlayerStopBrake, so whoever sets it must also release it, as
// the keyboard controls do when they are disabled.
void GameplayManager::PlayerBrake() {
    if (_playerController) _playerController->SetBraking(true);
}

void GameplayManager::PlayerStopBrake() {
    if (_playerController) _playerController->SetBraking(false);
}

} // namespace brivex
