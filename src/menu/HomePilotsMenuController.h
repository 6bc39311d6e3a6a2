#pragma once
// The pilots collection section of the home menu: thirteen pilots on the circular list
// "PilotsScrollbar", the pilot in use centred each time the section shows.
#include <array>
#include <string>
#include <vector>

#include "menu/HomeCollectionSection.h"

namespace brivex {

class CircularList;
class HomeSelectPilotButton;

class HomePilotsMenuController : public HomeCollectionSection {
public:
    static constexpr int PILOTS = 13;
    static constexpr const char* SCROLLBAR = "PilotsScrollbar";
    // "pilot_model_2" to "pilot_model_14"; "pilot_model_1" has no button.
    static const std::vector<std::string>& PilotCodes();

    std::array<Ref<HomeSelectPilotButton>, PILOTS> _selectPilotButtons; // button i: pilot code i

    void OnEnable() override;

    void LoadPilots();
    void LoadTraductions() override;
    void SelectPlayerPilot(const std::string& pilotCode);

protected:
    const std::vector<std::string>& Codes() const override { return PilotCodes(); }
    PlayerState::Collection Collection() const override { return PlayerState::Collection::Pilots; }

private:
    void CentreSelectedPilot();

    std::vector<std::string> _allPilotsCodes;
    bool _setUp = false;
};

} // namespace brivex
