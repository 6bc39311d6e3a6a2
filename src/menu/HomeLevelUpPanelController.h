#pragma once
// The panel that announces a new player level and the larger fuel tank that comes with it.
#include "platform/engine/Component.h"

namespace brivex {

class Text;

class HomeLevelUpPanelController : public Component {
public:
    void Awake() override;
    void SetPlayerLevel(int playerLevel, int newPlayerLevel);
    void ClosePanel();

private:
    Routine PlaySFX();
    Text* _trad_title1Text = nullptr;
    Text* _trad_title2Text = nullptr;
    Text* _oldLevelText = nullptr;
    Text* _newLevelText = nullptr;
    Text* _oldFuelText = nullptr;
    Text* _newFuelText = nullptr;
};

} // namespace brivex
