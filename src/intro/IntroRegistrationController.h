#pragma once
// The first-run registration: four panels in a row (language, terms, pilot, vehicle), each left
// once through its continue button with an exit animation. The choices go to the save file as
// they are made; the file is synced when the language is confirmed, when the pilot panel opens,
// when the pilot is confirmed and when the vehicle is confirmed. Then the intro's touch-to-start
// prompt takes over.
#include <array>
#include <string>

#include "platform/engine/Component.h"

namespace brivex {

class Button;
class GameObject;
class Text;

class IntroRegistrationController : public Component {
public:
    static constexpr float PANEL_EXIT_SECONDS = 0.15f;
    static constexpr const char* EXIT_ANIM = "IntroExitAnim";
    static constexpr std::array<const char*, 11> PILOTS{
        "pilot_model_2", "pilot_model_3", "pilot_model_4",  "pilot_model_5",  "pilot_model_6", "pilot_model_7",
        "pilot_model_8", "pilot_model_9", "pilot_model_10", "pilot_model_11", "pilot_model_14"};
    static constexpr std::array<const char*, 2> VEHICLES{"player_go_kart_skin_1", "player_brivex_car_skin_1"};

    GameObject* _selectLanguagePanel = nullptr;
    Button* _language1Button = nullptr; // Italian; child 1 is its mark
    Button* _language2Button = nullptr; // English; child 1 is its mark
    Button* _languageContinueButton = nullptr;
    GameObject* _termsPanel = nullptr;
    Text* _termsLinkText = nullptr;
    Button* _termsAcceptButton = nullptr; // child 0 is the tick
    Button* _termsContinueButton = nullptr;
    GameObject* _selectPilotPanel = nullptr;
    Transform* _pilotsButtonsPanel = nullptr; // one child per pilot, in PILOTS order
    Button* _pilotsContinueButton = nullptr;
    GameObject* _selectVehiclePanel = nullptr;
    Transform* _vehiclesButtonsPanel = nullptr; // one child per vehicle, in VEHICLES order
    Button* _vehiclesContinueButton = nullptr;

    Text* _trad_languageTitleText = nullptr;
    Text* _trad_continue1Text = nullptr;
    Text* _trad_continue2Text = nullptr;
    Text* _trad_continue3Text = nullptr;
    Text* _trad_continue4Text = nullptr;
    Text* _trad_termsTitleText = nullptr;
    Text* _trad_termsLinkText = nullptr;
    Text* _trad_termsDeclareText = nullptr;
    Text* _trad_pilotsTitleText = nullptr;
    Text* _trad_vehiclesTitleText = nullptr;

    void Awake() override;

    void SetItalian();
    void SetEnglish();
    void ShowTermsPanel();
    void ToggleAcceptTerms();
    void ShowPilotsPanel();
    void ShowVehiclesPanel();
    void SaveRegistrationAndStartGame();
    void DeselectAllPilotsAndActivateContinueButton();
    void DeselectAllVehiclesAndActivateContinueButton();
    // The panels' own texts in that language, all at once.
    void LoadTraductions(const std::string& language);

    bool termsAccepted() const { return _termsAccepted; }

private:
    void SetLanguage(const std::string& language, bool italian);
    void LoadPilots();
    void LoadVehicles();
    Routine ShowTermsPanelAnim();
    Routine ShowPilotsPanelAnim();
    Routine ShowVehiclesPanelAnim();
    Routine LoadGame();
    // The exit animation of one panel, then the next panel in its place.
    Routine SwitchPanels(GameObject* from, GameObject* to);

    bool _termsAccepted = true;
};

} // namespace brivex
