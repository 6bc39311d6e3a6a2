#pragma once
// A line of text centred on the screen at a height given as a fraction of it (0 top, 1 bottom).
// The title scene shows the game's name with it until the UI toolkit's labels take over.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

class World;

class TitleCard : public Component {
public:
    std::string text;
    float heightFraction = 0.5f; // of the screen's height
    float sizeFraction = 0.1f;   // letter size as a fraction of the screen's height
    FontStyle style = FontStyle::Bold;
    Color color = Color::White();

    void Draw(RenderDevice& device);
    // Draws every active title card of the world (a pass of the render pipeline).
    static void DrawAll(World& world, RenderDevice& device);

private:
    // Rasterised once per text, size and device, not every frame.
    std::unique_ptr<TextTexture> texture_;
    std::string textureText_;
    int textureSize_ = 0;
    const RenderDevice* textureDevice_ = nullptr;
};

} // namespace brivex
