#pragma once
// The vehicles collection section of the home menu: the thirteen vehicles as a row of buttons in
// a fixed order, revealed one at a time each time the section shows, the owned count, and the
// stats panel.
#include <string>
#include <vector>

#include "menu/HomeCollectionSection.h"

namespace brivex {

class HomeSelectVehicleButton;
class HomeVehicleStatsPanelController;
class ScrollRect;
struct ObjectTemplate;

class HomeVehiclesMenuController : public HomeCollectionSection {
public:
    static constexpr float REVEAL_STEP = 0.1f;
    static const std::vector<std::string>& VehicleCodes();

    const ObjectTemplate* _selectVehiclesButtonPrefab = nullptr;
    Ref<HomeVehicleStatsPanelController> _vehicleStatsPanelController;
    Ref<GameObject> _vehiclesSelectionButtonsPanel; // parent of the buttons, in list order
    Ref<ScrollRect> _vehiclesScroll;                 // the row's scroll view, opened on the vehicle in use

    void OnEnable() override;

    // Creates the buttons once, then sets every button from the save file.
    void LoadVehicles();
    void LoadTraductions() override;
    void SelectPlayerVehicle(const std::string& vehicleCode);
    void ShowVehicleStatsPanel(const std::string& vehicleCode);
    // With the stats panel open, closes only the panel.
    void BackToHome() override;

    HomeSelectVehicleButton* Button(int index) const;
    bool isInitialized() const { return _isInitialized; }

protected:
    const std::vector<std::string>& Codes() const override { return VehicleCodes(); }
    PlayerState::Collection Collection() const override { return PlayerState::Collection::Vehicles; }

private:
    Routine PlayVehiclesAnim();
    // The row's position of the vehicle in use, or -1.
    int IndexInUse() const;
    void ScrollToVehicleInUse();

    std::vector<Ref<HomeSelectVehicleButton>> _selectVehiclesButtons;
    bool _isInitialized = false;
    bool _setUp = false;
};

} // namespace brivex
