#pragma once
// Puts the first of a few pictures of the game's art that exists on its object's sprite
// renderer, so the title shows a car once the art is there and nothing (and no error) before.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace brivex {

class TitleArt : public Component {
public:
    std::vector<std::string> candidates{"player_brivex_car_skin_1_body", "items_coin"};
    void Start() override;

private:
    Routine Load(std::string address);
};

} // namespace brivex
