/*
 * Turns the screen size into a scale and lays out every active canvas tree from it. Canvases enter
 * a list shared through the World in Awake and leave it in OnDestroy; UpdateAllLayouts walks that
 * list and lets each active root place itself. A nested canvas is not a starting point of its own,
 * but is laid out as part of its root's tree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace brivex {
namespace {
// The world's canvases, in the order they woke.
struct LiveCanvases {
    std::vector<Canvas*> list;
};

void LayoutTree(GameObject& object) {
    // Works from the top down: the group arranges its children before each child syncs to its
    // parent and lays out its own subtree.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->ApplyLayout();
    for (Transform* child : object.transform().children()) {
        GameObject& c = child->gameObject();
        // An inactive child is left out with everything below it.
        if (!c.activeSelf()) continue;
        if (auto* rt = c.GetComponent<RectTransform>()) rt->SyncToParent();
        LayoutTree(c);
    }
}
} // namespace

void Canvas::Awake() {
    world().Shared<LiveCanvases>().list.push_back(this);
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnDestroy() {
    if (auto* live = world().FindShared<LiveCanvases>()) std::erase(live->list, this);
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

Vector2 Canvas::screenSize() const { return ScreenSizeOf(world()); }

Vector2 Canvas::ScreenSizeOf(const World& world) {
    if (const Screen* screen = world.Service<Screen>()) {
        return {static_cast<float>(screen->width), static_cast<float>(screen->height)};
    }
    if (const RenderPipeline* pipeline = world.Service<RenderPipeline>(); pipeline && pipeline->device()) {
        return {static_cast<float>(pipeline->device()->width()), static_cast<float>(pipeline->device()->height())};
    }
    return {1920, 1080};
}

// The last canvas met on the way up becomes the root, so a CanvasScaler on a nested canvas has no
// effect.
float Canvas::scaleFactor() const {
    const Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    }
    const CanvasScaler* scaler = root->gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(root->screenSize()) : 1.0f;
}

Vector2 Canvas::canvasSize() const {
    const float scale = scaleFactor();
    const Vector2 screen = screenSize();
    // A 2560×1440 screen at scale 2 is 1280×720 canvas units; the test avoids dividing by zero.
    return scale > 0 ? screen / scale : screen;
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    const Vector2 screen = screenSize();
    const float scale = scaleFactor();
    // A 1920×1080 screen puts the root at (960, 540), the middle of the screen, and keeps its z.
    transform().SetLocalPosition({screen.x / 2, screen.y / 2, transform().localPosition().z});
    transform().SetLocalRotation(0);
    transform().SetLocalScale({scale, scale, 1});
    LayoutTree(gameObject());
}

std::vector<Canvas*> Canvas::All(const World& world) {
    const auto* live = world.FindShared<LiveCanvases>();
    // A copy, so a canvas that wakes during a caller's loop does not invalidate that loop.
    return live ? live->list : std::vector<Canvas*>{};
}

void Canvas::UpdateAllLayouts(const World& world) {
    for (Canvas* c : All(world)) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateLayout();
    }
}

} // namespace brivex
