#pragma once
// The first-run registration: four panels in a row (language, terms, pilot, vehicle), each left
// once through its continue button with an exit animation. The choices go to the save file as
// they are made; the file is synced when the language is confirmed, when the pilot panel opens,
// when the pilot is confirmed and when the vehicle is confirmed. Then the intro's touch-to-start
// prompt takes over.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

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

    Ref<GameObject> _selectLanguagePanel;
    Ref<Button> _language1Button; // Italian; child 1 is its mark
    Ref<Button> _language2Button; // English; child 1 is its mark
    Ref<Button> _languageContinueButton;
    Ref<GameObject> _termsPanel;
    Ref<Text> _termsLinkText;
    Ref<Button> _termsAcceptButton; // child 0 is the tick
    Ref<Button> _termsContinueButton;
    Ref<GameObject> _selectPilotPanel;
    Ref<Transform> _pilotsButtonsPanel; // one child per pilot, in PILOTS order
    Ref<Button> _pilotsContinueButton;
    Ref<GameObject> _selectVehiclePanel;
    Ref<Transform> _vehiclesButtonsPanel; // one child per vehicle, in VEHICLES order
    Ref<Button> _vehiclesContinueButton;

    Ref<Text> _trad_languageTitleText;
    Ref<Text> _trad_continue1Text;
    Ref<Text> _trad_continue2Text;
    Ref<Text> _trad_continue3Text;
    Ref<Text> _trad_continue4Text;
    Ref<Text> _trad_termsTitleText;
    Ref<Text> _trad_termsLinkText;
    Ref<Text> _trad_termsDeclareText;
    Ref<Text> _trad_pilotsTitleText;
    Ref<Text> _trad_vehiclesTitleText;

    void Awake() override;
    void OnEnable() override;

    void SetItalian();
    void SetEnglish();
    void ShowTermsPanel();
    void ToggleAcceptTerms();
    Button* TermsLabelButton() const; // the sentence beside the box, which ticks it too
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
