#pragma once
// The player panel of the home screen and its sections: the coin balance, the level badge and the
// experience bar towards the next level, read from the save store on Reload.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brivex {

class PlayerPanel : public Component {
public:
    Ref<Text> _coinsText;
    Ref<Text> _levelText;
    Ref<Image> _experienceBar; // a filled image

    // Coins with their thousands dots, the level, and "player.exp" over the level's need.
    void Reload();
    // The bar's fill for some experience at a level: 0..1 (a need of 0 or less reads as full).
    static float ExperienceFill(int experience, int needed);
};

} // namespace brivex
