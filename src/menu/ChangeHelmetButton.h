#pragma once
// One slot of the helmet panel. By the helmet's unlock rule it shows the name (owned), a padlock
// with a hint (helmets that come with a pilot or a challenge), a price in coins, or the pack that
// holds it. The slot's parts are its children: 0 the picture (an effect may hang under it),
// 1 the name or hint, 2 the in-use mark, 3 the buy panel (0 coin icon, 1 cost), 4 the padlock.
#include <string>

#include "menu/HelmetUnlockRule.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Animator;
class Button;
class GameObject;
class HomeChangeHelmetPanelController;
class Image;
class Text;
struct Sprite;

class ChangeHelmetButton : public Component {
public:
    static constexpr const char* UNLOCK_ANIM = "HelmetLockUnlockAnim";
    static constexpr const char* LOCKED_ANIM = "HelmetLockIdleAnim";
    static constexpr float SELECT_DELAY = 0.5f;

    void Awake() override;

    void SetHelmetButton(HomeChangeHelmetPanelController* controller, const std::string& helmetCode, const Sprite* sprite,
                         bool selected);
    void CheckAndSetHelmetUnlockState();
    void ShowCantBuyAlert();
    void BuyHelmetWithCoins();
    void ConfirmHelmetCoinsPurchase();
    // The grant: the padlock opens, the helmet joins the owned ones, and half a second later it
    // goes in use.
    void ConfirmHelmetPurchase();
    void SelectHelmet();
    void SetHelmetDeselected();
    void SetHelmetSelected();

    const std::string& helmetCode() const { return _helmetCode; }
    bool isUnlocked() const { return _isUnlocked; }
    HelmetUnlockKind kind() const { return _rule.kind(); }

private:
    enum class Action { None, Select, Hint, BuyWithCoins, Grant };
    void SetAction(Action action);
    void OnClick();
    void ShowOwned();
    void ShowPadlock(bool shown);
    Routine SelectHelmetAfterPurchase(std::string helmetCode);
    Routine LoadHelmetFX(std::string address);

    Ref<HomeChangeHelmetPanelController> _controller;
    Ref<Button> _helmetButton;
    Ref<Image> _helmetImage;
    Ref<Text> _helmetNameText;
    Ref<GameObject> _selectedImage;
    Ref<GameObject> _buyPanel;
    Ref<Animator> _lockAnim;
    Ref<Text> _costText;
    std::string _helmetCode;
    bool _isUnlocked = false;
    HelmetUnlockRule _rule;
    Action _action = Action::None;
    RoutineHandle _fxRoutine;
    AssetHandle<ObjectTemplate> _fxLoad;
};

} // namespace brivex
