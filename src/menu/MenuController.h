#pragma once
// The home scene's controller: shows the chosen pilot, vehicle and helmet, fills the player
// panel, has every section load, applies the stored options, runs at most one start-up event,
// and opens and closes the sections and overlays of the home. The hub every race returns to.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "menu/MenuEventCheck.h"
#include "platform/engine/Ref.h"
#include "presentation/PanelStack.h"

namespace brivex {

class Animator;
class Button;
class HomeAcademyMenuController;
class HomeChangeHelmetPanelController;
class HomeFreeCoinsButton;
class HomeLuckyWheelPanelController;
class HomeMapsMenuController;
class HomeModeSelectionMenuController;
class HomePilotsMenuController;
class HomeSectionController;
class HomeShopMenuController;
class HomeVehiclesMenuController;
class Image;
class Slider;
class Text;
class Transform;
struct ObjectTemplate;
struct Sprite;

class MenuController : public Component {
public:
    static constexpr int SCHEMES = 5;
    static constexpr float OPTIONS_ANIM_TIME = 0.167f;

    // Labels filled by LoadTraductions.
    Ref<Text> _trad_playButton1Text, _trad_playButton2Text, _trad_pilotsButton1Text, _trad_pilotsButton2Text,
        _trad_vehiclesButton1Text, _trad_vehiclesButton2Text, _trad_helmetsButtonText, _trad_optionsButtonText,
        _trad_shopButtonText, _trad_optionsEffectsText, _trad_optionsMusicText, _trad_optionsVibrationText,
        _trad_optionsLanguageText, _trad_optionsCreditsText, _trad_optionsOptionsText, _trad_commandSchemeText,
        _trad_commandSchemeTitleText;
    std::array<Ref<Text>, SCHEMES> _trad_schemeTexts;

    const ObjectTemplate* _changeHelmetPanelPrefab = nullptr;
    Ref<Button> _playButton, _pilotsButton, _vehiclesButton, _shopButton, _changeHelmetButton, _optionsButton;
    Ref<HomeFreeCoinsButton> _freeCoinsButton;
    Ref<Text> _playerNameText, _playerCoinsText, _playerLevelText;
    Ref<Image> _playerExpImage;
    Ref<Image> _homePlayerHelmet;
    Ref<GameObject> _homePanel;
    Ref<GameObject> _luckyWheelPanel;
    Ref<GameObject> _playerPanel; // parent of the pilot and vehicle models
    Ref<HomeModeSelectionMenuController> _modeSelectionPanel;
    Ref<HomeAcademyMenuController> _academySectionPanel;
    Ref<HomeMapsMenuController> _mapsSectionPanel;
    Ref<HomePilotsMenuController> _pilotsSectionPanel;
    Ref<HomeVehiclesMenuController> _vehiclesSectionPanel;
    Ref<HomeShopMenuController> _shopSectionPanel;
    Ref<Animator> _pilotNamePanelAnim, _optionsPanelAnim;
    Ref<Slider> _musicSlider, _sfxSlider;
    Ref<Button> _vibrationButtonOn, _vibrationButtonOff;
    Ref<Button> _showSelectCommandsPanelButton;
    Ref<GameObject> _selectCommandsPanel;
    Ref<Button> _selectCommandsPanelBackButton;
    std::array<Ref<Button>, SCHEMES> _selectControlsSchemeButtons; // child 1 of each: its tick
    Ref<Button> _setItalianButton, _setEnglishButton;               // child 1 of each: its tick
    Ref<GameObject> _creditsPanel;
    Ref<Button> _creditsButton, _closeCreditButton;
    Ref<Button> _closeOptionsButton;

    void Awake() override;

    // Called by the sections.
    void ReloadHome();
    void BackToHome();
    void ForceHomeReload();
    void OpenShopSection();
    void SetSelectedPilot(const std::string& selectedPilot);
    void SetSelectedVehicle(const std::string& selectedVehicle) { _selectedVehicleCode = selectedVehicle; }
    void SetSelectedHelmet(const std::string& selectedHelmet) { _selectedHelmetCode = selectedHelmet; }
    void ReloadPilotsMenu();
    void ReloadVehiclesMenu();

    void LoadTraductions();
    void LoadOptions();
    // Runs the one start-up event that is due; which one it was.
    MenuEventCheck::Event CheckEvents();
    // Makes a new flash offer active when one is due and shows it in a pop-up over the home.
    void RollFlashOffer();

    // Button handlers.
    void OpenModeSelectionPanel();
    void OpenPilotsSection();
    void OpenVehiclesSection();
    // The helmet panel over the home: every helmet, or those of helmetsInfo (the shop's four).
    void ShowChangeHelmetPanel(const std::string& helmetsInfo = "");
    void OpenOptionsPanel();
    void CloseOptionsPanel();
    void SelectVibrationOn();
    void SelectVibrationOff();
    void ShowCommandsPanel();
    void CloseCommandsPanel();
    void SelectControlsScheme(int scheme); // 1..5
    void SetItalianLanguage();
    void SetEnglishLanguage();
    void ShowCredits();
    void CloseCredits();

    const std::string& selectedPilotCode() const { return _selectedPilotCode; }
    const std::string& selectedVehicleCode() const { return _selectedVehicleCode; }
    const std::string& selectedHelmetCode() const { return _selectedHelmetCode; }
    const std::map<std::string, Ref<GameObject>>& playerPilots() const { return _playerPilots; }
    const std::map<std::string, Ref<GameObject>>& playerVehicles() const { return _playerVehicles; }
    GameObject* helmetPanel() const;

    // A vehicle model stands still on the home panel; its place depends on its model.
    static void PlaceHomeVehicle(GameObject& model, const std::string& vehicleModel);

private:
    void WireButtons();
    void LoadPilotAndVehicleAndHelmet();
    Routine ShowFlashOfferPopup(std::string offerCode);
    Routine LoadPlayerPilot();
    Routine LoadPlayerVehicle();
    Routine LoadPlayerHelmet();
    Routine OpenOptionsRoutine();
    Routine CloseOptionsRoutine();
    void OpenSection(GameObject* section, const char* sound);
    void GrantUnlockables(const std::string& unlockables);
    void ShowSchemeTick(int scheme);
    void ShowLanguageTick(bool italian);
    void SetLanguage(const std::string& code);
    void SetVibration(bool on);
    // The chosen vibration: its button cannot be pressed and carries the tick.
    void ShowVibrationChoice(bool on);
    void PlaySound(const char* sound);
    void ShowAlert(const std::string& text);
    // A reward won at the start-up, in its panel with its picture (or, without the panel, as a notice).
    void ShowReward(const MenuEventCheck::Unlockable& reward, const std::string& text);
    // Overlays go on the scene's panel stack with their close action while they show.
    void PushPanel(GameObject* panel, std::function<void()> close, PanelStack::Kind kind = PanelStack::Kind::Screen);
    void RemovePanel(GameObject* panel);

    std::map<std::string, Ref<GameObject>> _playerPilots;
    std::map<std::string, Ref<GameObject>> _playerVehicles;
    std::map<std::string, const Sprite*> _playerHelmets;
    std::string _selectedPilotCode, _selectedVehicleCode, _selectedHelmetCode;
    Ref<HomeChangeHelmetPanelController> _helmetPanel;
    bool _optionsMoving = false;
};

} // namespace brivex
