#include "core/LoadingController.h"

#include "platform/engine/World.h"

namespace brivex {

void LoadingController::Load(const std::string& scene) {
    _sceneToLoad = scene;
    StartRoutine(LoadingScene(scene));
}

Routine LoadingController::LoadingScene(std::string scene) {
    // Memory is reclaimed as objects go; one frame lets the screen settle before the swap.
    co_await NextFrame();
    _loadOperation = world().LoadSceneAsync(scene);
    auto op = _loadOperation;
    // A named awaitable: GCC 12 destroys a capturing lambda made inside the co_await expression a
    // second time when the routine is destroyed while it waits (the scene swap does that).
    WaitUntil loaded([op] { return op->isDone; });
    co_await loaded;
}

} // namespace brivex
