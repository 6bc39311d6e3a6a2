#pragma once
// One level card of the academy menu. Its front shows the level's pilot and track pictures, the
// stars of the challenges met and the play button; its back lists the three challenges. A locked
// level shows its locked cover and no play button.
#include <array>
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Animator;
class Button;
class Image;
class Text;

class HomeSelectAcademyLevelButton : public Component {
public:
    // Scene references.
    Ref<Text> _trad_challengesFrontText, _trad_challengesBackText, _trad_playText, _trad_unlockText;
    std::array<Ref<Text>, 3> _trad_challengeTexts;
    Ref<Animator> _buttonAnim;
    Ref<Image> _pilotImage, _mapImage;
    Ref<GameObject> _playablePanel, _lockedPanel;
    Ref<GameObject> _starsPanel; // three stars, children 0 to 2
    std::array<Ref<GameObject>, 3> _challengeStars;
    Ref<Button> _challengesButton, _backToFrontButton, _playButton;
    Ref<Text> _levelCodeText;      // the level's code on the card's badge
    Ref<Text> _trackNameText;      // the academy track's name under the pictures
    Ref<Text> _backTitleText;      // the title of the back face

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void LoadButton(const std::string& trackCode, const std::string& levelCode);
    void LoadTraductions();
    Routine SetButtonGraphics();
    // The card as it is filled: front up, flat, whatever face or turn it had.
    void ShowFrontFace();
    void SwitchButtonFace();
    void LoadLevel();
    void LoadGame();

    const std::string& levelCode() const { return _levelCode; }
    int currentButtonFace() const { return _currentButtonFace; }
    bool unlocked() const { return _unlocked; }

private:
    static void Load(AssetHandle<Sprite>& handle, const std::string& address);

    int _currentButtonFace = 0;
    std::string _trackCode, _levelCode;
    bool _unlocked = false;
    bool _starting = false;
    AssetHandle<Sprite> _mapHandle, _pilotHandle;
};

} // namespace brivex
