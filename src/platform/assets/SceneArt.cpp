/*
 * Finds the first sprite in the current loader's manifest that fits an address and optional name,
 * or gives nullptr.
 */
#include "platform/assets/SceneArt.h"

#include <set>

#include "platform/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/World.h"

namespace brivex {

const Sprite* SceneSprite(const std::string& address, const std::string& name) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) return nullptr;
    for (const Sprite* s : loader->manifest().WithAddress(address)) {
        if (name.empty() || s->name == name) return s;
    }
    // Lives as long as the process, so an address and name pair warns once even across worlds.
    static std::set<std::string> reported;
    if (reported.insert(address + "/" + name).second) Log::Warning("no sprite \"" + address + (name.empty() ? "" : "/" + name) + "\" in the art");
    return nullptr;
}

} // namespace brivex
