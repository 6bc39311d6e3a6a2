#pragma once
// A level card of the academy menu ("AcademyLevel1Button"...), 540x660 canvas units: the front
// (track and pilot pictures, level badge, stars, challenges and play buttons, the locked cover)
// and the back (the three challenges and the way back), with the animator that turns it.
namespace brivex {

class GameObject;
class HomeSelectAcademyLevelButton;

class MenuLevelCardBuilder {
public:
    static constexpr float WIDTH = 540;
    static constexpr float HEIGHT = 660;
    static constexpr float TURN_SECONDS = 0.3f;

    // levelNumber from 1; the card is laid out by its parent's grid.
    static HomeSelectAcademyLevelButton* Build(GameObject& parent, int levelNumber);
};

} // namespace brivex
