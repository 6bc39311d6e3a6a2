/*
 * Looks the sprite renderer up on each call instead of caching it; without one, reads give white
 * and writes are dropped.
 */
#include "race/RaceSpriteTint.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace brivex {

SpriteRenderer* RaceSpriteTint::Renderer() const { return gameObject().GetComponent<SpriteRenderer>(); }

Color RaceSpriteTint::GetColor() const {
    const SpriteRenderer* r = Renderer();
    return r ? r->color : Color::White();
}

void RaceSpriteTint::SetColor(Color color) {
    if (SpriteRenderer* r = Renderer()) r->color = color;
}

} // namespace brivex
