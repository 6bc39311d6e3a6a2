#pragma once
// One vehicle of the registration's choice. Child 0 holds the two looks (0 unselected, 1
// selected); the vehicle's model, once loaded, stands on the card as child 1.
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class IntroRegistrationController;
struct ObjectTemplate;

class SelectVehicleButton : public Component {
public:
    void SetButton(IntroRegistrationController* controller, const std::string& vehicleCode);
    void SelectVehicle();
    void SetButtonSelected(bool selected);
    const std::string& vehicleCode() const { return _vehicleCode; }

private:
    Routine LoadVehicle(std::string vehicleCode);

    Ref<IntroRegistrationController> _controller;
    std::string _vehicleCode;
    AssetHandle<ObjectTemplate> _modelHandle;
    AssetHandle<Sprite> _pilotsHandle;
};

} // namespace brivex
