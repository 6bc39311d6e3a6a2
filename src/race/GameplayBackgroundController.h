#pragma once
// One parallax layer of the track: it follows a share of the camera's movement and moves its first
// tile behind its last one when the camera nears the end of the strip, so the road never ends.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class BGSpawnerController;

class GameplayBackgroundController : public Component {
public:
    static constexpr float TILE_LENGTH = 24;
    static constexpr float RECYCLE_MARGIN = 2;

    // Scene settings.
    float _movementSpeed = 0; // 1: fixed on screen; 0: fixed in the world
    bool _isMapBG = false;

    void Awake() override;
    void FixedUpdate() override;

    std::vector<Transform*> tiles() const { return LiveTargets(_bgs); }
    bool moves() const { return _move; }

private:
    Ref<BGSpawnerController> _bgController;
    Ref<Transform> _mainCamera;
    std::vector<Ref<Transform>> _bgs;
    float _startPos = 0;
    bool _move = false;
};

} // namespace brivex
