#pragma once
// The panel that announces a new player level and the larger fuel tank that comes with it. It
// shows in its turn on the scene's panel stack: never over another reward or the pause.
#include "core/ILevelUpPanel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Text;

class HomeLevelUpPanelController : public Component, public ILevelUpPanel {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void SetPlayerLevel(int playerLevel, int newPlayerLevel) override;
    void ClosePanel();

private:
    Routine PlaySFX();
    bool _fanfarePlayed = false;
    Ref<Text> _trad_title1Text;
    Ref<Text> _trad_title2Text;
    Ref<Text> _oldLevelText;
    Ref<Text> _newLevelText;
    Ref<Text> _oldFuelText;
    Ref<Text> _newFuelText;
};

} // namespace brivex
