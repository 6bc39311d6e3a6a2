#pragma once
// What the race's and the academy's autopilots do to the player's vehicle in the same way: find
// the lane an item lies in, tell whether the vehicle has settled in its lane, move it one lane
// towards a target, and take and give back the wheel as the automation switch says.
namespace brivex {

class GameplayPlayerController;

class AutopilotSteering {
public:
    // Whether the autopilot drives this step: the switch is on and the race is running. On the
    // first step it does not, it lets go of the brake it may have been holding.
    bool TakesTheWheel(GameplayPlayerController& player);

    // The item lane whose height is nearest to y.
    static int ItemLaneAt(float y);
    // Within `tolerance` of its lane's height: a glide is over and the next may start.
    static bool Settled(const GameplayPlayerController& player, float tolerance);
    // The lane beside `current` on the way to `target` (which differs from it).
    static int NextLaneTowards(int current, int target) { return current + (target > current ? 1 : -1); }
    // Starts the glide to `next`, a lane beside the current one.
    static void ChangeLaneTo(GameplayPlayerController& player, int next);

private:
    bool _wasDriving = false;
};

} // namespace brivex
