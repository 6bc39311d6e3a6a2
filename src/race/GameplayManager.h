#pragma once
// The conductor of one race scene: waits for the track and item loaders, uncovers the screen,
// runs the five start lights, counts time, chunks and laps, keeps the coin and star tallies,
// owns the pause panel and the continue offer, chooses the end screen and leaves the scene.
// Every race object reaches it through `Instance()`.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/GameManagerScript.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "presentation/PanelStack.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Animator;
class BGSpawnerController;
class GameObject;
class GameplayPlayerController;
class GameplayRaceBanners;
class IRaceActionsPanel;
class IRaceFillBar;
class IRaceSpriteImage;
class IRaceText;
class ItemsSpawnerController;
struct Sprite;

class GameplayManager : public Component {
public:
    using GameMode = GameManagerScript::GameMode;
    static GameplayManager* Instance(); // nullptr when absent
    static constexpr float CHUNK_LENGTH = 24;
    static constexpr int ENDLESS_LAP_CHUNKS = 10;

    // Scene references, wired when the scene is authored. Any of them may be missing (a test
    // scene, a scene still without its screen); the race then simply has nothing to show there.
    Ref<ItemsSpawnerController> _itemSpawnerController;
    // The academy spawner runs through this loader so that the race controller needs no academy
    // header; the academy scene sets it.
    std::function<Routine()> _academyItemsSpawnerLoader;
    Ref<BGSpawnerController> _bgSpawnerController;
    Ref<GameplayPlayerController> _playerController;
    Ref<GameObject> _commandsSchemePanel;
    Ref<GameObject> _pauseButton;
    Ref<GameObject> _startGamePanel; // five light slots, each with its image as first child
    const Sprite* _greenLightSprite = nullptr;
    const Sprite* _redLightSprite = nullptr;
    Ref<IRaceFillBar> _fuelBar;
    Ref<GameObject> _fuelGauge; // the bar's parent, hidden until the race starts
    Ref<IRaceText> _coinsText;
    Ref<IRaceText> _lapsText;
    Ref<IRaceText> _timeText;
    Ref<IRaceActionsPanel> _actionsPanelController;
    Ref<GameplayRaceBanners> _raceBanners; // on this object
    Ref<GameObject> _pausePanel;
    Ref<GameObject> _pauseMainView;
    Ref<GameObject> _pauseConfirmView;
    Ref<IRaceText> _pauseDescriptionText;
    Ref<GameObject> _continuePanel;
    Ref<GameObject> _endlessEndGamePanel;
    Ref<GameObject> _academyEndGamePanel;
    Ref<GameObject> _academyLosePanel;
    // Label elements, filled with the localized texts at creation.
    Ref<IRaceText> _pauseTitleText;
    Ref<IRaceText> _pauseQuitText;
    Ref<IRaceText> _pauseResumeText;
    Ref<IRaceText> _quitTitleText;
    Ref<IRaceText> _quitWarningText;
    Ref<IRaceText> _confirmQuitText;
    Ref<IRaceText> _cancelQuitText;
    Ref<IRaceText> _continueTitleText;
    Ref<IRaceText> _continueDescrText;
    Ref<IRaceText> _continueVideoText;
    Ref<IRaceText> _continueVideoSubText;
    Ref<IRaceText> _continueEndRaceText;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void SubscribeForOnGameStarted(std::function<void()> callback) { _onGameStarted.push_back(std::move(callback)); }
    void SubscribeForOnGameFinished(std::function<void()> callback) { _onGameFinished.push_back(std::move(callback)); }
    GameMode GetGameMode() const { return _gameMode; }
    void AddCoins(int value);
    void AddAcademyTrophy();
    void SetFuelBar(float value);
    void EndGame();
    void SetGameVictory();
    void ShowEndGame(bool victory);
    void ShowActionPanel(const std::string& actionCode, const std::string& text, float duration);
    void InterruptActionPanel(const std::string& actionCode);
    void ShowTextActionPanel(const std::string& text);
    // Takes the message and the new-lap alert off the screen (a panel opens over the race).
    void HideRaceBanners();
    void ActivateTurbo(int turboIndex, float turboSpeed, float turboTime);
    void RefillFuel();

    // Button handlers.
    void ShowPausePanel();
    // The Back key with no panel open: pauses when the pause button itself could be pressed (from
    // the end of the start lights, not over the continue offer or an end panel).
    void PauseFromBackKey();
    bool CanPause() const;
    // The Back key over the pause panel: steps back from the quit question, else resumes.
    void BackFromPausePanel();
    void ResumePausedGame();
    void QuitPausedGame();
    void ConfirmQuitPausedGame();
    void CancelQuitPausedGame();
    void ShowAdForFuel();
    void RefillFuelAfterAd();
    void BackToMenu();
    void BackToAcademyMenu();
    void RetryLevel();
    void PlayerUp();
    void PlayerDown();
    void PlayerBrake();
    void PlayerStopBrake();

    // End of the race: results and end panels (saving, double coins, sharing) hang off these.
    void ShowEndlessEndGamePanel();
    void ShowAcademyEndGamePanel();
    // Endless results (GameplayManagerResults.cpp): saved once, when the end panel first shows.
    void SaveEndlessScore();
    void ShowAdForCoins();
    void DoubleCoinsAfterAd();
    void ShareEndGame1Screenshot();
    void ShareEndGame2Screenshot();

    // "{0:D2}:{1:D2}" of the whole seconds: minutes (not capped) and seconds.
    static std::string FormatRaceTime(float seconds);

    // Read-only state for the race screen, the autopilot and tests.
    bool isPlaying() const { return _isPlaying; }
    bool canContinue() const { return _canContinue; }
    // The race ends on the continue offer when it stops now (its title tells of the empty tank).
    bool OffersContinue() const { return _gameMode == GameMode::Endless && _canContinue; }
    float playTime() const { return _playTime; }
    int chunksCount() const { return _chunksCount; }
    int lapsCount() const { return _lapsCount; }
    int coinsCollected() const { return _coinsCollectedValue; }
    int academyTrophiesCollected() const { return _academyTrophiesCollectedValue; }
    bool endScreenShown() const { return _endScreenShown; }
    const std::string& lapsPrefix() const { return _trad_lapsText; }
    const std::string& timePrefix() const { return _trad_timeText; }

private:
    // Shows a rewarded video; its reward goes to the race that is current when it arrives.
    void ShowRewardedAd(const std::string& adId, void (GameplayManager::*onReward)());
    void LoadTraductions();
    void SetCommandsScheme();
    void BindButtons();
    void CountChunksAndLaps();
    void StartEndlessGame();
    void StartAcademyGame();
    void StartGameAfterTutorial();
    IRaceSpriteImage* LightImage(int index) const;
    void SetLightsSprite(const Sprite* sprite);
    void LeaveScene(const std::string& scene);
    // Shows a panel and puts it on the scene's panel stack (Back then runs `back`; none swallows it).
    // Passing panels (the pause, the continue offer) hold back a level-up until they close.
    void OpenPanel(GameObject* panel, std::function<void()> back = nullptr, PanelStack::Kind kind = PanelStack::Kind::Screen);
    void ClosePanel(GameObject* panel);
    static void PlayEffect(const std::string& name);
    Routine SceneStart();
    Routine StartGameSequence();
    Routine OpenTutorialInfoPages();

    GameMode _gameMode = GameMode::Endless;
    Ref<Transform> _mainCamera;
    float _cameraLenght = CHUNK_LENGTH;
    bool _isPlaying = false;
    bool _stopButtonsInteraction = false;
    bool _endScreenShown = false;
    std::vector<std::function<void()>> _onGameStarted;
    std::vector<std::function<void()>> _onGameFinished;
    RoutineHandle _startSequenceRoutine;
    float _playTime = 0;
    int _chunksCount = 0;
    int _lapTotalChunks = ENDLESS_LAP_CHUNKS;
    int _lapsCount = 0;
    int _coinsCollectedValue = 0;
    int _academyTrophiesCollectedValue = 0;
    bool _academyFirstTimeClear = false;
    bool _canContinue = false;
    std::string _trad_timeText;
    std::string _trad_lapsText;
    std::vector<AssetHandle<ObjectTemplate>> _loadOperations;
};

} // namespace brivex
