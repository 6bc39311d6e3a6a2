#pragma once
// The player panel of the home screen and its sections: the coin balance, the level badge and the
// experience bar towards the next level, read from the save store on Reload.
#include "platform/engine/Component.h"

namespace brivex {

class Image;
class Text;

class PlayerPanel : public Component {
public:
    Text* _coinsText = nullptr;
    Text* _levelText = nullptr;
    Image* _experienceBar = nullptr; // a filled image

    // Coins with their thousands dots, the level, and "player.exp" over the level's need.
    void Reload();
    // The bar's fill for some experience at a level: 0..1 (a need of 0 or less reads as full).
    static float ExperienceFill(int experience, int needed);
};

} // namespace brivex
