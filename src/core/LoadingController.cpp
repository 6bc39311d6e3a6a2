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
    // The member keeps the operation alive; the condition only looks at it.
    const SceneLoadOperation* op = _loadOperation.get();
    const auto loaded = [op] { return op->isDone; };
    co_await WaitUntil(loaded);
}

} // namespace brivex
