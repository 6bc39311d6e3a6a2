/*
 * Reports victory to the race manager when the touching collider's own object, not a parent of it,
 * carries the player's controller.
 */
#include "race/GameplayFinishLine.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "race/GameplayManager.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

void GameplayFinishLine::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().GetComponent<GameplayPlayerController>()) return;
    if (auto* race = GameplayManager::Instance()) race->SetGameVictory();
}

} // namespace brivex
