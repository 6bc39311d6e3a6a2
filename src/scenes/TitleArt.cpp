#include "scenes/TitleArt.h"

#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace brivex {

void TitleArt::Start() {
    const AssetLoader* loader = world().Service<AssetLoader>();
    if (!loader) return;
    for (const auto& address : candidates) {
        if (loader->manifest().HasAddress(address)) {
            StartRoutine(Load(address));
            return;
        }
    }
}

Routine TitleArt::Load(std::string address) {
    auto handle = AssetLoader::Get().LoadAssetAsync<Sprite>(address);
    co_await WaitForAsset(handle);
    // The title's picture stays for the scene; the loader keeps sprites for the whole run.
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = handle.First();
    AssetLoader::Get().Release(handle);
}

} // namespace brivex
