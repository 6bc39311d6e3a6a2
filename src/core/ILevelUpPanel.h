#pragma once
// The panel that announces a new player level, as the game manager drives it: the panel's
// template attaches its own controller, so the manager needs only this.
namespace brivex {

class ILevelUpPanel {
public:
    virtual ~ILevelUpPanel() = default;
    virtual void SetPlayerLevel(int playerLevel, int newPlayerLevel) = 0;
};

} // namespace brivex
