/*
 * Requests a pick-up effect early and, on collection, spawns it, plays a sound and starts the
 * timed removal. Subclasses call LoadEffect from Awake and Collect from their contact effect.
 */
#include "race/GameplayItemCollectible.h"

#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace brivex {

void GameplayItemCollectible::LoadEffect(const std::string& address) {
    if (auto* loader = AssetLoader::Current()) _effect = loader->LoadAssetAsync<ObjectTemplate>(address);
}

void GameplayItemCollectible::SpawnEffect() {
    const ObjectTemplate* effect = _effect.First();
    if (!effect) return;
    // Spawned without a parent, so it is not tied to an item about to go.
    if (GameObject* fx = effect->Instantiate(world(), nullptr)) fx->transform().SetPosition(transform().position());
}

void GameplayItemCollectible::Collect(const std::string& sound, float volumeScale) {
    SpawnEffect();
    PlayEffect(sound, volumeScale);
    StartRoutine(DisappearWithAnimation());
}

} // namespace brivex
