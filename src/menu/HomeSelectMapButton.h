#pragma once
// One track button of the tracks menu: the track's name, lap record and challenges, in one of
// three views (locked, the three first challenges, the master challenge with its reward helmet).
// Pressing an unlocked track fades the screen and starts an endless race on it.
#include <array>
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class Image;
class Text;

class HomeSelectMapButton : public Component {
public:
    // The card as drawn, canvas units before its scale.
    static constexpr float CARD_WIDTH = 560;
    static constexpr float CARD_HEIGHT = 800;

    // Scene references.
    Ref<Text> _trad_mission1Text, _trad_mission2Text, _trad_mission3Text;
    Ref<Text> _trad_missionsCompletedText, _trad_masterMissionText, _trad_unlockHelmetText;
    Ref<Text> _trad_lockedMapText, _trad_howToUnlockText, _trad_unlockNeedsText;
    Ref<Button> _mapButton;
    Ref<Text> _mapNameText, _lapsRecordText;
    std::array<Ref<GameObject>, 4> _missionTrophyImages; // challenges 1 to 3, then the master challenge
    Ref<GameObject> _missionsPanel, _masterMissionPanel, _lockedMapPanel;
    Ref<GameObject> _masterMissionHelmetPanel; // child 1: master still open; child 2: master done
    Ref<Image> _masterMissionHelmetImage;

    void Start() override;
    void OnEnable() override;

    // Fills every label and picks the view from the save file (the index is not used).
    void SetButton(const std::string& mapCode, int mapIndex);
    void SetMapAndStartGame();
    void LoadGame();

    const std::string& mapCode() const { return _mapCode; }

private:
    Routine LoadHelmet();
    void ShowHelmetState(bool masterDone);

    std::string _mapCode;
    bool _loadHelmet = true;
    bool _starting = false;
    AssetHandle<Sprite> _helmetHandle;
};

} // namespace brivex
