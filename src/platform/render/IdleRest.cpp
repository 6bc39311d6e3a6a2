#include "platform/render/IdleRest.h"

#include "platform/assets/AssetLoader.h"
#include "platform/render/RenderPipeline.h"

namespace brivex {

double IdleRest::SecondsToRest(const World& world) {
    const auto* pipeline = world.Service<RenderPipeline>();
    if (!pipeline || !pipeline->skipUnchangedFrames || pipeline->unchangedFrames() < kUnchangedFramesBeforeRest) return 0;
    // Loads finish on later frames: a still loading screen must keep stepping.
    if (world.sceneLoadPending()) return 0;
    if (const auto* loader = world.Service<AssetLoader>(); loader && loader->PendingCount() > 0) return 0;
    return world.SecondsToNextTimedWait(kLongestRest);
}

} // namespace brivex
