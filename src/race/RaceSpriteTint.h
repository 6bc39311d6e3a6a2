#pragma once
// Lets the animator tint and fade a sprite of the race (the blink on a hit, a pick-up fading out):
// colour and alpha go to the sprite renderer on the same object.
#include "platform/engine/Component.h"
#include "platform/engine/Tintable.h"

namespace brivex {

class SpriteRenderer;

class RaceSpriteTint : public Component, public Tintable {
public:
    Color GetColor() const override;
    void SetColor(Color color) override;

private:
    SpriteRenderer* Renderer() const;
};

} // namespace brivex
