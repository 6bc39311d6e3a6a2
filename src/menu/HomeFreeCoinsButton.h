#pragma once
// The free-coins button of the home panel: 500 coins for each rewarded video watched, three a UTC
// day, two minutes apart, with the wait counted down on its caption. Gone after the day's last.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class MenuController;
class Text;

class HomeFreeCoinsButton : public Component {
public:
    // Set in the scene.
    Ref<Button> _freeCoinsButton;
    Ref<Text> _trad_watchAdText;  // the caption: the watch-a-video text, or the countdown
    Ref<Text> _trad_freeCoinsText; // the label next to it
    Ref<MenuController> _menuController;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The captions in the current language; the home calls it with its own texts.
    void LoadTraductions();
    void WatchAdForCoins();
    // The video was watched to the end.
    void GetFreeCoins();

    bool inCooldown() const { return _inCooldown; }
    double timeLeft() const { return _timeLeft; }

private:
    void LoadFreeCoinsButton();
    void EndCooldown();
    void ShowWatchText();

    bool _inCooldown = false;
    double _timeLeft = 0;
};

} // namespace brivex
