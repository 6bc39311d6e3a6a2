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
    // A frame-by-frame check rather than WaitUntil(lambda): GCC 12 destroys a temporary argument
    // of a co_await expression twice, and the lambda's copy of the operation with it, which freed
    // the operation of a failed load while this controller still held it.
    while (!_loadOperation->isDone) co_await NextFrame();
}

} // namespace brivex
