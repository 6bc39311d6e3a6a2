#pragma once
// Loads the selected track's pictures into the layer renderers, holds the track elements and places
// the finish line: once per lap in the endless race, where the academy layout says in the academy.
#include <map>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class SpriteRenderer;
struct Sprite;

class BGSpawnerController : public Component {
public:
    static constexpr float FINISH_LINE_AHEAD = 24 - 5.81f;
    static constexpr float FINISH_LINE_Y = -1.18f;
    static constexpr int FINISH_LINE_LAYER = 2;

    // Scene references, set when the scene is authored.
    std::vector<Ref<SpriteRenderer>> _bgBack;
    std::vector<Ref<SpriteRenderer>> _bgBorderTop;
    std::vector<Ref<SpriteRenderer>> _bgBorderBot;
    std::vector<Ref<SpriteRenderer>> _bgRoadBorders; // six, in the fixed order of the road edges
    std::vector<Ref<SpriteRenderer>> _bgRoads;       // the road tiles

    void Awake() override;

    Routine LoadBGSpawner();
    Routine LoadMap();
    GameObject* SpawnFinishLine();
    GameObject* SpawnFinishLineAtPos(float xPos);
    const Sprite* GetRandomBgSprite();

    const std::string& mapCode() const { return _mapCode; }
    std::vector<Transform*> bgLayers() const { return LiveTargets(_bgLayers); }
    bool mapLoaded() const { return _mapLoaded; }

private:
    Ref<Transform> _mainCamera;
    float _cameraLenght = 24;
    std::string _mapCode;
    bool _mapLoaded = false;
    std::vector<Ref<Transform>> _bgLayers;
    std::vector<const Sprite*> _bgSprites;
    std::map<std::string, const ObjectTemplate*> _mapElements;
    std::vector<AssetHandle<Sprite>> _spriteHandles;
    std::vector<AssetHandle<ObjectTemplate>> _templateHandles;
};

} // namespace brivex
