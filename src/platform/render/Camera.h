#pragma once
// The orthographic camera of the world pass: its object's position sits at the centre of the
// screen, x right and y up, and orthographicSize world units span half the screen's height.
// Screen points are output pixels, origin top-left, y down (as Input and RenderDevice use).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace brivex {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.08f, 0.09f, 0.12f, 1};
    bool taggedMain = false; // main camera even when not named "Main Camera"

    float aspect() const;
    float pixelsPerUnit() const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // The part of the world the camera sees.
    Rect ViewRect() const;

    // The same mappings for a given camera position and screen size.
    static Vector2 WorldToScreen(Vector2 world, Vector2 cameraPos, float orthographicSize, Vector2 screenSize);
    static Vector2 ScreenToWorld(Vector2 screen, Vector2 cameraPos, float orthographicSize, Vector2 screenSize);

    // The first active camera named "Main Camera" or tagged main, in the current world; nullptr
    // when there is none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 ScreenSize() const;
};

} // namespace brivex
