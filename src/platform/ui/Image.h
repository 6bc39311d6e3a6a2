#pragma once
// A picture on a canvas: a sprite drawn whole, nine-sliced or partly filled (bars), or a plain
// colour rectangle when it has no sprite.
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace brivex {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const Sprite* sprite = nullptr;
    // Shown instead of sprite while set (a button's pressed or disabled look).
    const Sprite* overrideSprite = nullptr;
    Type type = Type::Simple;
    float fillAmount = 1; // Filled: 0..1 of the picture shown, from the left
    bool preserveAspect = false;

    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rectangle to the sprite's own size in canvas units.
    void SetNativeSize();

    void Draw(const UiDrawContext& context) override;
    // A solid fill or an opaque picture, unturned and whole, over all of the output.
    bool HidesScreen(const UiDrawContext& context) const override;

private:
    // The part of the rectangle the picture covers, keeping the sprite's shape when asked.
    Rect DrawnRect() const;
};

} // namespace brivex
