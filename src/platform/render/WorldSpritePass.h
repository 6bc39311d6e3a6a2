#pragma once
// The world pass: every active sprite renderer seen by the main camera, in sorting order (then
// creation order), drawn at its transform's world position, rotation and scale. What lies off
// screen is skipped before it reaches the device.
#include <vector>

#include "platform/render/RenderDevice.h"

namespace brivex {

class Camera;
class RenderPipeline;
class SpriteRenderer;
class World;

class WorldSpritePass {
public:
    // Adds the pass to the pipeline, and lets the main camera's background be the clear colour.
    static void Install(RenderPipeline& pipeline, World& world);
    // Draws the world as the main camera sees it (nothing without a camera).
    static void Draw(World& world, RenderDevice& device);
    // The device call for one renderer through a camera; false when it is off screen.
    static bool MakeDraw(const SpriteRenderer& renderer, Vector2 cameraPos, float orthographicSize,
                         Vector2 screenSize, SpriteDraw& out);
};

} // namespace brivex
