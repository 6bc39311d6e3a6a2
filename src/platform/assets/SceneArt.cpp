#include "platform/assets/SceneArt.h"

#include <set>

#include "platform/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/World.h"

namespace brivex {
namespace {
struct MissingSprites {
    std::set<std::string> names;
};
} // namespace

const Sprite* SceneSprite(const std::string& address, const std::string& name) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) return nullptr;
    for (const Sprite* s : loader->manifest().WithAddress(address)) {
        if (name.empty() || s->name == name) return s;
    }
    // Told once in a world, so a fresh world (a test, the next run) tells it again.
    if (!World::HasCurrent() || World::Current().Shared<MissingSprites>().names.insert(address + "/" + name).second) Log::Warning("no sprite \"" + address + (name.empty() ? "" : "/" + name) + "\" in the art");
    return nullptr;
}

} // namespace brivex
