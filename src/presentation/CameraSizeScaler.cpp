/*
 * Fits the orthographic camera and the canvas scaling to the screen's shape, once on Awake and
 * again whenever the Screen service reports a new sizeVersion. AdjustCamera stores the version it
 * handled, so Update costs one comparison on other frames.
 */
#include "presentation/CameraSizeScaler.h"

#include "core/MainCanvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace brivex {

float CameraSizeScaler::SizeForAspect(float aspect) {
    float size = 8.0f;
    // Shrink in steps of 0.1 until the view fits the art's 2400 × 1536 pixel frame.
    for (int guard = 0; guard < 200; ++guard) {
        // At 16:9, size 6.8 gives 1360 by about 2418, still too wide; 6.7 gives 1340 by about 2382
        // and is taken. Narrow screens stop at about 7.6, where the height drops to 1520.
        const float h = size * 200;
        const float w = aspect * h;
        if (h < 1536 && w < 2400) break;
        size += -0.1f;
    }
    return size;
}

void CameraSizeScaler::AdjustCamera() {
    if (const Screen* screen = world().Service<Screen>()) _screenVersion = screen->sizeVersion;
    Camera* camera = Camera::main();
    if (!camera) return;
    const float aspect = camera->aspect();
    camera->orthographicSize = SizeForAspect(aspect);
    if (GameObject* canvas = MainCanvas::Of(world())) {
        if (auto* scaler = canvas->GetComponent<CanvasScaler>()) scaler->matchWidthOrHeight = aspect >= 1.7777778f ? 1.0f : 0.0f;
    }
}

void CameraSizeScaler::Update() {
    const Screen* screen = world().Service<Screen>();
    if (!screen || screen->sizeVersion == _screenVersion) return;
    AdjustCamera();
}

} // namespace brivex
