#pragma once
// The panel that shows the player what was won at the home (an academy reward granted at the
// home's start): the vehicle, pilot or helmet in its picture, under the line that names it. It
// passes over the home one at a time: a level-up the same grant brings waits until it is closed,
// and so does a second reward. Closing it destroys it.
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class GameObject;
class Image;
class Text;

class HomeRewardPanelController : public Component {
public:
    static constexpr const char* ADDRESS = "HomeRewardPanel";

    Ref<Text> _rewardText;               // the line naming the reward
    Ref<Text> _closeText;
    Ref<Image> _pictureImage;         // a pilot's or a helmet's picture
    Ref<GameObject> _vehicleModelPanel; // a vehicle's model, drawn in the canvas
    Ref<Button> _closeButton;

    void Awake() override;
    void OnEnable() override;

    // Fills the panel for a reward of `kind` ("vehicle", "pilot" or "helmet") and puts it in turn.
    void ShowReward(const std::string& kind, const std::string& code, const std::string& text);
    void ClosePanel();

private:
    void LoadModelWhenShown();

    std::string _vehicleCode; // the vehicle to show, if the reward is one

    AssetHandle<ObjectTemplate> _vehicleLoadOp; // gives the template back when the panel goes
};

} // namespace brivex
