#pragma once
// A fresh world with a screen, input, the UI services and a recording device, and helpers that
// press fingers the way the backend would (screen pixels, top-left origin).
#include <memory>

#include "RecordingRenderDevice.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiFactory.h"

namespace brivex::test {

struct UiTestWorld {
    World world;
    Screen* screen;
    Input* input;
    RenderPipeline* pipeline;
    RecordingRenderDevice* device;
    GameObject* canvas;

    explicit UiTestWorld(int w = 1920, int h = 1080, float match = 0) {
        screen = world.SetService(std::make_unique<Screen>());
        screen->SetSize(w, h);
        input = world.SetService(std::make_unique<Input>());
        pipeline = world.SetService(std::make_unique<RenderPipeline>());
        auto dev = std::make_unique<RecordingRenderDevice>(w, h);
        device = dev.get();
        pipeline->SetDevice(std::move(dev));
        pipeline->drawEveryFrame = false;
        canvas = ui::CreateCanvas(world, "MainCanvas", 0, match);
    }
    void Frame() { world.Step(1.0f / 60.0f); }
    void Pointer(int id, PointerPhase phase, Vector2 at) {
        input->QueuePointer({id, phase, at});
        Frame();
    }
    void Tap(Vector2 at, int id = 1) {
        input->QueuePointer({id, PointerPhase::Down, at});
        input->QueuePointer({id, PointerPhase::Up, at});
        Frame();
    }
};

} // namespace brivex::test
