#pragma once
// Something a canvas draws: a colour (with alpha), whether it takes taps, and how it draws.
// The colour the player sees is color times the tint that a button's transition sets.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tintable.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

class RectTransform;

// What a graphic needs to draw itself: the device, output pixels per screen pixel, the screen
// height (to flip y) and the alpha of the canvas groups above it.
struct UiDrawContext {
    RenderDevice& device;
    float pixelScale = 1;
    float screenHeight = 0;
    float alpha = 1;
};

class Graphic : public Component, public Tintable {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Awake() override;
    RectTransform& rectTransform() const;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    Color tint() const { return tint_; }
    void SetTint(Color t) { tint_ = t; }
    // color × tint, with the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;

    virtual void Draw(const UiDrawContext& context) = 0;
    // True when drawing it now covers the whole output with solid pixels, so nothing drawn
    // before it shows.
    virtual bool HidesScreen(const UiDrawContext& /*context*/) const { return false; }
    virtual bool IsRaycastHit(Vector2 screenYUp) const;

protected:
    // Where a rectangle of this object's own space lands in output pixels (before rotation),
    // with the rotation about the object's pivot.
    SpriteDraw Placement(const UiDrawContext& context, const Rect& local) const;

private:
    Color tint_ = Color::White();
};

} // namespace brivex
