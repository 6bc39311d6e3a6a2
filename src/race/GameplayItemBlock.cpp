#include "race/GameplayItemBlock.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

// The block breaks, sounds and vibrates even when the vehicle is shielded or on a turbo.
void GameplayItemBlock::ApplyItemEffect(Collider2D& other) {
    if (GameplayPlayerController* vehicle = VehicleOf(other)) vehicle->ActivateRoadBlockEffect();
    Vibrate();
    if (Transform* intact = transform().GetChild(0)) {
        if (auto* renderer = intact->gameObject().GetComponent<SpriteRenderer>()) renderer->SetEnabled(false);
        if (Transform* broken = intact->GetChild(0)) broken->gameObject().SetActive(true);
    }
    PlayEffect(world().random().Range(0, 2) == 0 ? "GameplayRoadBlockSFX1" : "GameplayRoadBlockSFX2", 0.6f);
}

} // namespace brivex
