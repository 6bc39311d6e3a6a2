#pragma once
// Mode selection, opened by the home panel's play button: the academy and the endless race, each
// with the number of its tracks done out of 4. The endless button opens the tracks menu, the
// academy button the academy menu.
#include <string>

#include "menu/HomeSectionController.h"

namespace brivex {

class HomeModeSelectionMenuController : public HomeSectionController {
public:
    // Screens up to this height (pixels) play the small-screen entry animations.
    static constexpr int SMALL_SCREEN_HEIGHT = 1920;

    // Scene references.
    Ref<Text> _trad_button1TitleText, _trad_button2TitleText;
    Ref<Text> _trad_button1DescrText, _trad_button2DescrText;
    Ref<GameObject> _academyPanel, _endlessPanel;
    Ref<Button> _playAcademyButton, _playEndlessButton; // each with an animator
    Ref<Text> _academyButtonTrophiesText, _endlessButtonTrophiesText;

    void Awake() override;
    void OnEnable() override;

    void LoadTraductions() override;
    void LoadButtons();
    void OpenAcademySection();
    void OpenEndlessSection();

    // The entry animations chosen for a screen height.
    static std::string AcademyButtonAnim(int screenHeight);
    static std::string EndlessButtonAnim(int screenHeight);

    const std::string& academyButtonAnim() const { return _academyButtonAnim; }

private:
    void PlayEntry(const Ref<Button>& button, const std::string& state);

    bool _isInitialized = false;
    bool _shownOnce = false;
    std::string _academyButtonAnim, _endlessButtonAnim;
};

} // namespace brivex
