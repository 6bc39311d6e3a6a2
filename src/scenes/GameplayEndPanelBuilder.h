#pragma once
// The endless race's end panel "EndGamePanel": the pilot's portrait, the loot (coin figure, time,
// laps and coins), and the "ShareButton", "DoubleCoinsButton" and "ExitButton"; plus a hidden
// second share button for the story service. Inactive until the race ends.
namespace brivex {

class Button;
class GameObject;
class GameplayEndlessEndPanel;

struct EndlessEndPanelParts {
    GameObject* root = nullptr;
    GameplayEndlessEndPanel* panel = nullptr;
    Button* shareButton = nullptr;
    Button* storyShareButton = nullptr;
    Button* doubleCoinsButton = nullptr;
    Button* exitButton = nullptr;
};

class GameplayEndPanelBuilder {
public:
    static EndlessEndPanelParts BuildEndless(GameObject& parent);
};

} // namespace brivex
