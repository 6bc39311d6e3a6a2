#pragma once
// One vehicle of the vehicles section: its model, name and stars, and by what the player owns the
// in-use mark, the use button, or the buy button with the price or the "obtained elsewhere" hint.
// The stats button opens the stats panel in every state.
#include "menu/HomeCollectionButton.h"

namespace brivex {

class HomeVehiclesMenuController;

class HomeSelectVehicleButton : public HomeCollectionButton {
public:
    Ref<Text> _trad_vehicleInfoText;
    Ref<GameObject> _starsPanel; // five stars, children 0 to 4
    Ref<Button> _showStatsButton;

    void SetButton(HomeVehiclesMenuController* controller, const std::string& vehicleCode);
    void LoadTraductions() override;
    void UseVehicle() { UseItem(); }
    void BuyVehicle() { BuyItem(); }
    void ConfirmBuyVehicle() { ConfirmBuyItem(); }
    void ShowStatsPanel();

    // Stars of a vehicle: star i of the five is shown when i < stars.
    static void ShowStars(GameObject* starsPanel, const std::string& vehicleCode);
    // Where a model sits on a panel: the car ("m1") and the kart ("m2") stand at their own height.
    struct Placement {
        Vector3 position;
        float scale;
    };
    static void PlaceVehicleModel(GameObject& model, const std::string& vehicleCode, Placement car, Placement kart);
    // Waits for the vehicle's template (`load`, kept and released by the caller), then stands its
    // model in `panel` as PlaceVehicleModel does; nothing when the panel went meanwhile.
    static Routine ShowVehicleModel(AssetHandle<ObjectTemplate> load, Ref<GameObject> panel, std::string vehicleCode,
                                    Placement car, Placement kart);
    static std::string VehicleName(const std::string& vehicleCode);

protected:
    const Keys& keys() const override;
    bool GrantPurchase() override;
    void TellSelected() override;
    void GoToShop() override;
    void ReloadHome() override;
    std::string ModelAddress() const override { return code(); }
    void PlaceModel(GameObject& model) const override;
    const char* NamePrefix() const override { return "Vehicle"; }

private:
    Ref<HomeVehiclesMenuController> _controller;
    bool _statsListening = false;
};

} // namespace brivex
