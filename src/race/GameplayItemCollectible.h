#pragma once
// What a coin and a fuel can share: the collected-effect template they start loading when they
// are created, and their pop where they were taken (skipped when the effect is not in yet).
#include <string>

#include "platform/assets/AssetHandle.h"
#include "race/GameplayItemBase.h"

namespace brivex {

class GameplayItemCollectible : public GameplayItemBase {
public:

protected:
    void LoadEffect(const std::string& address);
    void SpawnEffect();
    void Collect(const std::string& sound, float volumeScale);

    AssetHandle<ObjectTemplate> _effect;
};

} // namespace brivex
