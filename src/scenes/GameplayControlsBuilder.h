#pragma once
// The race's five control schemes under one panel (child k - 1 is scheme k), for two thumbs on a
// landscape phone; the panel's GameplayControlsLayout keeps every button off the road ahead:
// 1 lane arrows on the left, brake pedals on the right; 2 the mirror of 1;
// 3 up on the left and down on the right, a pedal inside each; 4 the mirror of 3;
// 5 a swipe area over the screen with a pedal in each bottom corner.
// Schemes 1-4: children 0 "UpButton", 1 "DownButton", 2 "BrakeButton1", 3 "BrakeButton2".
// Scheme 5: 0 "SwipeArea", 1 "BrakeButton1", 2 "BrakeButton2".
namespace brivex {

class GameObject;
class GameplayCommandsScheme;
class GameplayPlayerController;

class GameplayControlsBuilder {
public:
    static constexpr float BUTTON_SIZE = 210;

    // The panel "CommandsSchemePanel" with its GameplayCommandsScheme; every scheme is hidden.
    static GameplayCommandsScheme* Build(GameObject& parent, GameplayPlayerController* player);
};

} // namespace brivex
