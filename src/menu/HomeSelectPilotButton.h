#pragma once
// One pilot of the pilots section: the standing pilot and the name, and by what the player owns
// the in-use mark, the use button, or the buy button with the price or the hint. Buying a pilot
// also grants the helmets tied to it and, from the tenth pilot on, the ten-pilots helmet, with one
// experience grant for all of it.
#include "menu/HomeCollectionButton.h"

namespace brivex {

class HomePilotsMenuController;

class HomeSelectPilotButton : public HomeCollectionButton {
public:
    static constexpr const char* MODEL_SUFFIX = "_menu";

    void SetButton(HomePilotsMenuController* controller, const std::string& pilotCode);
    void UsePilot() { UseItem(); }
    void BuyPilot() { BuyItem(); }
    void ConfirmBuyPilot() { ConfirmBuyItem(); }

    static std::string PilotName(const std::string& pilotCode);

protected:
    const Keys& keys() const override;
    bool GrantPurchase() override;
    void TellSelected() override;
    void GoToShop() override;
    void ReloadHome() override;
    std::string ModelAddress() const override { return code() + MODEL_SUFFIX; }
    void PlaceModel(GameObject& model) const override;
    const char* NamePrefix() const override { return "Pilot"; }

private:
    Ref<HomePilotsMenuController> _controller;
};

} // namespace brivex
