#include "presentation/ScreenSafeAreaController.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace brivex {

void ScreenSafeAreaController::ApplyTotalSafeArea() {
    Screen* screen = world().Service<Screen>();
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (screen) _screenVersion = screen->sizeVersion;
    if (!screen || !rect || screen->width <= 0 || screen->height <= 0) return;
    const Rect safe = screen->safeArea;
    const float w = static_cast<float>(screen->width), h = static_cast<float>(screen->height);
    // The panels inside keep their offsets from their anchors: read them before the safe area
    // moves and lay them out again after, or they would stay where the whole screen put them.
    std::vector<RectTransform*> inside;
    gameObject().GetComponentsInChildren<RectTransform>(inside, true);
    std::vector<Vector2> offsets;
    offsets.reserve(inside.size());
    for (RectTransform* r : inside) offsets.push_back(r->anchoredPosition());
    rect->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
    for (size_t i = 0; i < inside.size(); ++i) {
        if (inside[i] != rect) inside[i]->SetAnchoredPosition(offsets[i]);
    }
}

void ScreenSafeAreaController::Update() {
    const Screen* screen = world().Service<Screen>();
    if (!screen || screen->sizeVersion == _screenVersion) return;
    ApplyTotalSafeArea();
}

} // namespace brivex
