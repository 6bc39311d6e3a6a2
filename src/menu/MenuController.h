#pragma once
// The home scene's controller: shows the chosen pilot, vehicle and helmet, fills the player
// panel, has every section and the options panel load, runs at most one start-up event (a flash
// offer may roll when none ran), and opens and closes the sections and overlays of the home. The
// hub every race returns to.
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "menu/MenuEventCheck.h"
#include "platform/engine/Ref.h"
#include "presentation/PanelStack.h"

namespace brivex {

class Button;
class HomeAcademyMenuController;
class HomeChangeHelmetPanelController;
class HomeFlashOfferStartup;
class HomeFreeCoinsButton;
class HomeLuckyWheelPanelController;
class HomeMapsMenuController;
class HomeModeSelectionMenuController;
class HomeOptionsPanelController;
class HomePilotsMenuController;
class HomeSectionController;
class HomeShopMenuController;
class HomeVehiclesMenuController;
class Image;
class Text;
class Transform;
struct ObjectTemplate;
struct Sprite;

class MenuController : public Component {
public:
    // Labels filled by LoadTraductions.
    Ref<Text> _trad_playButton1Text, _trad_playButton2Text, _trad_pilotsButton1Text, _trad_pilotsButton2Text,
        _trad_vehiclesButton1Text, _trad_vehiclesButton2Text, _trad_helmetsButtonText, _trad_optionsButtonText,
        _trad_shopButtonText;

    const ObjectTemplate* _changeHelmetPanelPrefab = nullptr;
    Ref<Button> _playButton, _pilotsButton, _vehiclesButton, _shopButton, _changeHelmetButton;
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
    Ref<HomeOptionsPanelController> _optionsPanel;   // on this object
    Ref<HomeFlashOfferStartup> _flashOfferStartup; // on this object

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

    // Every label of the home in the current language: its own, the sections', the options'.
    void LoadTraductions();
    // Runs the one start-up event that is due; which one it was.
    MenuEventCheck::Event CheckEvents();

    // Button handlers.
    void OpenModeSelectionPanel();
    void OpenPilotsSection();
    void OpenVehiclesSection();
    // The helmet panel over the home: every helmet, or those of helmetsInfo (the shop's four).
    void ShowChangeHelmetPanel(const std::string& helmetsInfo = "");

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
    Routine LoadPlayerPilot();
    Routine LoadPlayerVehicle();
    Routine LoadPlayerHelmet();
    void OpenSection(GameObject* section, const char* sound);
    void GrantUnlockables(const std::string& unlockables);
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
};

} // namespace brivex
