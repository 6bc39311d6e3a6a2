#pragma once
// A flash offer: a bundle on sale until its expiry moment, with a live countdown at its child 2.
// Taken or expired, it is removed for good. In the pop-up over the home it also closes the pop-up.
#include <string>

#include "menu/ShopOfferBaseButton.h"

namespace brivex {

class ShopOfferFlashButton : public ShopOfferBaseButton {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void SetInOfferPanel() { _isInOfferPanel = true; }
    void DeleteActiveOffer();
    double timeLeft() const { return _timeLeft; }

protected:
    void SetOfferButton() override;
    void BuyOfferCallback() override;

private:
    void ReadTimeLeft();
    void ReadDurationTexts();
    void ShowCountdown();

    Ref<Text> _durationText;
    bool _isInOfferPanel = false;
    std::string _offerInfo;
    std::string _expiresInText = "expires in [value]";
    std::string _daysText = "g";
    std::string _hoursText = "h";
    std::string _minsText = "m";
    double _timeLeft = 0;
    bool _isTimerStarted = false;
    bool _durationTextsRead = false;
};

} // namespace brivex
