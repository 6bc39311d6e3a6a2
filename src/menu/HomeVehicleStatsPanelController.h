#pragma once
// The stats panel of the vehicles section: a vehicle's model, name, stars and its six grades as
// lit pips out of eight. Its model is loaded when the panel opens and given back when it closes.
#include <array>
#include <string>

#include "menu/VehicleGrades.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class GameObject;
class Text;

class HomeVehicleStatsPanelController : public Component {
public:
    Ref<Text> _trad_titleText;
    std::array<Ref<Text>, VehicleGrades::COUNT> _trad_statTexts;
    Ref<GameObject> _vehicleModelPanel;
    Ref<Text> _vehicleNameText;
    Ref<GameObject> _vehicleStarsPanel;
    std::array<Ref<GameObject>, VehicleGrades::COUNT> _statsPanels; // 8 pips each, children 0 to 7
    Ref<Button> _closePanelButton;

    void OnEnable() override;

    void LoadVehicle(const std::string& vehicleCode);
    void LoadTraductions();
    void ClosePanel();

    const std::string& vehicleCode() const { return _vehicleCode; }
    bool isModelLoading() const { return _vehicleLoadOp.valid(); }

private:
    Routine LoadVehicleModel(std::string vehicleCode);
    void ReleaseModel();

    AssetHandle<ObjectTemplate> _vehicleLoadOp;
    RoutineHandle _modelRoutine;
    std::string _vehicleCode;
    bool _isInitialized = false;
};

} // namespace brivex
