/*
 * Gives the autopilots their lane choices and their hold on the vehicle. Only TakesTheWheel keeps
 * state, the answer of its last call; the rest work from their arguments and the lane tables.
 */
#include "race/AutopilotSteering.h"

#include <cmath>

#include "core/AutopilotSwitch.h"
#include "platform/engine/GameObject.h"
#include "race/GameplayPlayerController.h"
#include "race/ItemsSpawnerController.h"

namespace brivex {

bool AutopilotSteering::TakesTheWheel(GameplayPlayerController& player) {
    const bool driving = AutopilotSwitch::enabled(player.world()) && player.isPlaying();
    // Only on the change from driving to not driving; on every step it would undo the player's own
    // braking.
    if (!driving && _wasDriving) player.SetBraking(false);
    _wasDriving = driving;
    return driving;
}

int AutopilotSteering::ItemLaneAt(float y) {
    const auto& laneY = ItemsSpawnerController::LANES_ITEM_Y;
    int best = 0;
    for (int lane = 1; lane < static_cast<int>(laneY.size()); ++lane) {
        // A strict comparison, so on a tie the lower lane index wins.
        if (std::abs(laneY[static_cast<size_t>(lane)] - y) < std::abs(laneY[static_cast<size_t>(best)] - y)) best = lane;
    }
    return best;
}

bool AutopilotSteering::Settled(const GameplayPlayerController& player, float tolerance) {
    const float laneY = GameplayPlayerController::LANES_PLAYER_Y[static_cast<size_t>(player.currentLane())];
    return std::abs(player.transform().localPosition().y - laneY) < tolerance;
}

void AutopilotSteering::ChangeLaneTo(GameplayPlayerController& player, int next) {
    // Only the direction counts: the move is one lane however far next lies, and an equal lane
    // would go down.
    if (next > player.currentLane()) {
        player.GoToUpperLane();
    } else {
        player.GoToLowerLane();
    }
}

} // namespace brivex
