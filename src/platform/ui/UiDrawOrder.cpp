/*
 * Walks the object tree of each active root canvas and collects its graphics into groups, one per
 * sorting canvas. Alpha, tap blocking and clip are passed down by value, so a change reaches the
 * children but not the siblings. Collect sorts the groups and joins them from back to front, and
 * TopmostAt searches that list from its end.
 */
#include "platform/ui/UiDrawOrder.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace brivex {
namespace {

struct Group {
    int sortingOrder;
    std::vector<UiDrawItem> items;
};

struct Walker {
    std::vector<Group> groups;

    void Visit(GameObject& object, size_t group, float alpha, bool blocks, std::optional<PixelRect> clip, bool isRoot) {
        // An inactive object cuts off its whole subtree.
        if (!object.activeSelf()) return;
        if (!isRoot) {
            // An overriding canvas changes only the order: alpha, blocking and clip from its
            // ancestors still apply.
            if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->overrideSorting) {
                groups.push_back({canvas->sortingOrder, {}});
                // An index rather than a reference, because adding groups deeper in the walk can
                // move the vector's contents.
                group = groups.size() - 1;
            }
        }
        for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once blocking is off, no group
            // further down turns it on again.
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
        }
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            if (auto* rt = object.GetComponent<RectTransform>()) {
                const PixelRect r = rt->ScreenRect();
                // Done before the graphics are collected, so a mask also clips those on its own
                // object.
                clip = clip ? UiDrawOrder::Intersect(*clip, r) : r;
            }
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled()) groups[group].items.push_back({graphic, alpha, blocks, clip});
        }
        for (Transform* child : object.transform().children()) Visit(child->gameObject(), group, alpha, blocks, clip, false);
    }
};

} // namespace

PixelRect UiDrawOrder::Intersect(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give size zero instead of a negative one: spans 0 to 10 and 20
    // to 30 yield start 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::vector<UiDrawItem> UiDrawOrder::Collect(const World& world) {
    Canvas::UpdateAllLayouts(world);
    Walker walker;
    for (Canvas* canvas : Canvas::All(world)) {
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
        walker.groups.push_back({canvas->sortingOrder, {}});
        walker.Visit(canvas->gameObject(), walker.groups.size() - 1, 1, true, std::nullopt, true);
    }
    // Must be stable: groups of equal order keep the order of the walk, so a nested canvas stays
    // above its parent's group.
    std::stable_sort(walker.groups.begin(), walker.groups.end(),
                     [](const Group& a, const Group& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<UiDrawItem> out;
    for (Group& g : walker.groups) out.insert(out.end(), g.items.begin(), g.items.end());
    return out;
}

GameObject* UiDrawOrder::TopmostAt(const World& world, Vector2 pos) {
    const std::vector<UiDrawItem> items = Collect(world);
    const Vector2 screen = Canvas::ScreenSizeOf(world);
    // Clips count y from the top and pos from the bottom: on a screen 1080 high, y 100 becomes
    // 980. IsRaycastHit below still gets the original pos.
    const Vector2 yDown{pos.x, screen.y - pos.y};
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Graphic* g = it->graphic;
        if (!it->blocksRaycasts || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (it->clip) {
            const PixelRect& c = *it->clip;
            if (yDown.x < c.x || yDown.x > c.x + c.w || yDown.y < c.y || yDown.y > c.y + c.h) continue;
        }
        if (g->IsRaycastHit(pos)) return &g->gameObject();
    }
    return nullptr;
}

} // namespace brivex
