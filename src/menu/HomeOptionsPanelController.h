#pragma once
// The home's options panel: music and effects volume, vibration, language, and the two panels it
// opens, the control schemes and the credits. The home's options button and the pilot's name plate
// give way to the panel while it shows. Lives beside the home controller, which asks it for its
// labels and stored choices at start-up and to step aside when the home comes back.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Animator;
class Button;
class GameObject;
class MenuController;
class Slider;
class Text;

class HomeOptionsPanelController : public Component {
public:
    static constexpr int SCHEMES = 5;
    static constexpr float OPTIONS_ANIM_TIME = 0.167f;

    // Set in the scene.
    Ref<MenuController> _menuController; // relabels the whole home on a language change
    Ref<Button> _optionsButton;          // on the home: opens the panel
    Ref<Animator> _pilotNamePanelAnim, _optionsPanelAnim;
    // Labels filled by LoadTraductions.
    Ref<Text> _trad_optionsEffectsText, _trad_optionsMusicText, _trad_optionsVibrationText, _trad_optionsLanguageText,
        _trad_optionsCreditsText, _trad_optionsOptionsText, _trad_commandSchemeText, _trad_commandSchemeTitleText;
    std::array<Ref<Text>, SCHEMES> _trad_schemeTexts;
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

    void LoadTraductions();
    // Shows the stored vibration, scheme and language, and puts the volume sliders to work.
    void LoadOptions();
    // Hides the panel at once and gives the home its button and name plate back.
    void Dismiss();

    // Button handlers.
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

private:
    Routine OpenOptionsRoutine();
    Routine CloseOptionsRoutine();
    void ShowSchemeTick(int scheme);
    void ShowLanguageTick(bool italian);
    void SetLanguage(const std::string& code);
    void SetVibration(bool on);
    // The chosen vibration: its button cannot be pressed and carries the tick.
    void ShowVibrationChoice(bool on);
    // The panels this one opens go on the scene's panel stack with their close action.
    void PushPanel(GameObject* panel, std::function<void()> close);
    void RemovePanel(GameObject* panel);

    bool _optionsMoving = false;
};

} // namespace brivex
