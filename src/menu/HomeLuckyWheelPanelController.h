#pragma once
// The daily lucky wheel, shown over the home in place of the home panel when a spin is due. The
// prize is drawn when the panel is first shown; the spin button stamps the day's spin and the
// drawn prize together, turns the wheel for 9 s onto it, the result page shows it, the prize is
// paid, and the same button then closes the panel. Back does nothing while the wheel turns.
#include <array>
#include <functional>
#include <string>

#include "menu/LuckyWheelPrizes.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class GameObject;
class MenuController;

class HomeLuckyWheelPanelController : public Component {
public:
    // Set in the scene.
    Ref<MenuController> _menuController;
    Ref<GameObject> _wheelPanel;       // the wheel page
    Ref<GameObject> _whiteFlash;
    Ref<GameObject> _wheelArrow;       // the pointer; gets a WheelArrow
    Ref<GameObject> _wheel;            // child i: prize segment i, whose child 2 is its value text
    Ref<GameObject> _wheelResultPanel; // child 1: the prize image, whose child 0 is the value text
    Ref<Button> _spinWheelButton;
    std::function<float(float)> _spinCurve; // elapsed fraction 0..1 to rotation fraction 0..1

    void Awake() override;
    void StartSpin();
    // Back or Escape: closes the panel, except while the wheel turns.
    void Back();
    void SaveRewards();
    // Pays the prize drawn at the start of a spin and not paid yet (the game was closed during
    // the spin), with its "paid" mark in the same sync; false when none was waiting.
    static bool PayUnpaidPrize();
    void ShowResultPanel();
    // Back to the home panel, refreshed.
    void ClosePanel();

    int rolledGiftIndex() const { return _rolledGiftIndex; }
    int giftsCount() const { return _giftsCount; }
    float finalAngle() const { return _finalAngle; }

private:
    void LoadRewards();
    Routine Spin();
    void SetSpinButtonLabel(const std::string& key, const std::string& fallback);

    std::array<std::string, 2> _rolledRewardInfo; // kind, value
    int _giftsCount = 0;
    int _rolledGiftIndex = 0;
    float _rotationTime = LuckyWheelPrizes::ROTATION_TIME;
    float _rotationsCount = 3;
    float _totalDegrees = 360;
    float _rewardDegrees = 30;
    float _finalAngle = 0;
    bool _spinning = false; // from the spin's start until its prize is paid
    AssetHandle<Sprite> _prizeImage;
};

} // namespace brivex
