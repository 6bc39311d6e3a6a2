#include "presentation/ScreenSafeAreaController.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

void ScreenSafeAreaController::ApplyTotalSafeArea() {
    Screen* screen = world().Service<Screen>();
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (screen) _screenVersion = screen->sizeVersion;
    if (!screen || !rect || screen->width <= 0 || screen->height <= 0) return;
    const Rect safe = screen->safeArea;
    const float w = static_cast<float>(screen->width), h = static_cast<float>(screen->height);
    rect->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

void ScreenSafeAreaController::Update() {
    const Screen* screen = world().Service<Screen>();
    if (!screen || screen->sizeVersion == _screenVersion) return;
    ApplyTotalSafeArea();
}

} // namespace brivex
