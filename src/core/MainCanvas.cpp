/*
 * Finds the root canvas by name and keeps a per-world reference to it.
 */
#include "core/MainCanvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace brivex {
namespace {
struct HeldCanvas {
    Ref<GameObject> canvas;
};
} // namespace

GameObject* MainCanvas::Of(World& world) {
    Ref<GameObject>& held = world.Shared<HeldCanvas>().canvas;
    GameObject* canvas = held.Get();
    // An inactive canvas is looked up again too, and a failed search is retried on the next call.
    if (!canvas || !canvas->activeInHierarchy()) {
        canvas = world.Find(NAME);
        held = canvas;
    }
    return canvas;
}

} // namespace brivex
