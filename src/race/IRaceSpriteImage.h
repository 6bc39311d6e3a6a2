#pragma once
// A picture of the race screen whose sprite the race controller swaps (the start lights).
namespace brivex {

struct Sprite;

class IRaceSpriteImage {
public:
    virtual ~IRaceSpriteImage() = default;
    virtual void SetSprite(const Sprite* sprite) = 0;
};

} // namespace brivex
