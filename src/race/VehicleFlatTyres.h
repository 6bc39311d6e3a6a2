#pragma once
// A spike strip's hit reads on the vehicle: its tyres go flat (the wheels squash onto the road,
// their bottoms staying on it, so the rims sink) and sparks fly back from both rims while it
// coasts to a halt. The tyres are whole again when the race goes on (a continue).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameObject;
class GameplayPlayerController;
struct Sprite;

class VehicleFlatTyres : public Component {
public:
    static constexpr float SAG = 0.7f; // a flat wheel's height against a whole one
    static constexpr const char* SPARKS = "FlatTyreSparks";

    Ref<GameplayPlayerController> _player;
    const Sprite* _sparksSprite = nullptr;

    void Puncture();
    void Update() override;
    bool isFlat() const { return _flat; }

private:
    void AddSparks(GameObject& body, Vector3 at);
    void Repair();

    bool _flat = false;
    Ref<GameObject> _wheels;
    Vector3 _wholeScale{1, 1, 1};
    Vector3 _wholePosition{};
    std::vector<Ref<GameObject>> _sparks;
};

} // namespace brivex
