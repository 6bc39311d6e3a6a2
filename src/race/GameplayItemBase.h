#pragma once
// The behaviour of an item on the road. It acts once, when the player's vehicle touches it
// (contacts reach it from the collider on its child through a ParentTriggerRelay), and then looks
// after its own disappearance, sound and effect.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace brivex {

class Collider2D;
class GameObject;
class GameplayPlayerController;

class GameplayItemBase : public Component {
public:
    // The contact effect of this kind of item.
    virtual void ApplyItemEffect(Collider2D& other) = 0;
    void DisappearOnGameEnd();

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    const std::string& itemCode() const { return _itemCode; }
    bool used() const { return _used; }

    // Attaches the behaviour that the item code names; other codes give inert scenery (nullptr).
    static GameplayItemBase* AddItemClass(const std::string& itemCode, GameObject& item);
    // Oil, road blocks and spike strips: what a careful driver keeps clear of.
    static bool IsHazard(const std::string& itemCode);
    // The items on the road now, in creation order (the autopilot looks ahead through them).
    static const std::vector<GameplayItemBase*>& LiveItems();
    // The items stop their idle motion (a coin's spin, a can's bob) while the vehicle stands, so
    // the panels over a finished race rest; they move again when it restarts.
    static void HoldAllStill(bool still);

protected:
    static GameplayPlayerController* VehicleOf(Collider2D& other);
    static GameplayPlayerController* RaceVehicle();
    static void PlayEffect(const std::string& name, float volumeScale);
    static void Vibrate();
    // Coins and fuel cans: the first child plays its pick-up, the second hides, 2 s later it is gone.
    Routine DisappearWithAnimation();

private:
    std::string _itemCode;
    bool _used = false;
};

} // namespace brivex
