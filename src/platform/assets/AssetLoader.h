#pragma once
// Loads sprites and object templates by address or label, asynchronously: a request completes at
// the start of a later frame, as a real streaming loader would, so callers wait on it
// (co_await WaitForAsset(handle)). A missing address or label completes the request as failed
// with one error line naming it.
//
//   auto handle = AssetLoader::Current()->LoadAssetsAsync<Sprite>("map_Map1");
//   co_await WaitForAsset(handle);
//   renderer->sprite = handle.Find("BG1");
//
// A request is given back when the last copy of its handle goes (or is assigned another load):
// keep the handle in the component that uses the assets and it goes with it; nothing else
// releases.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManifest.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/World.h"

namespace brivex {

class AssetLoader : public WorldService {
public:
    // Reads the manifests of the default asset folder; templates from the shared registry.
    AssetLoader();
    AssetLoader(std::unique_ptr<AssetManifest> manifest, const TemplateRegistry* templates);

    // One asset by its address (a sprite set's first sprite, or the template).
    template <typename T>
    AssetHandle<T> LoadAssetAsync(const std::string& address) {
        return AssetHandle<T>(Request(KindOf<T>(), address, false));
    }
    // Every asset carrying that label, or every sprite of that address (a set such as "map_Map1").
    template <typename T>
    AssetHandle<T> LoadAssetsAsync(const std::string& labelOrAddress) {
        return AssetHandle<T>(Request(KindOf<T>(), labelOrAddress, true));
    }
    // Completes the requests made before this frame.
    void BeginFrame() override;

    int LiveHandleCount() const { return *live_; }
    // How many requests asked for that address or label so far (what loads at most once checks).
    int RequestCount(const std::string& key) const {
        const auto it = requests_.find(key);
        return it == requests_.end() ? 0 : it->second;
    }
    int PendingCount() const { return static_cast<int>(pending_.size()); }
    const AssetManifest& manifest() const { return *manifest_; }
    // The registry given at construction, else the current world's.
    const TemplateRegistry& templates() const;

    // The one way to the loader: the current world's, or null when no world is current or the
    // world runs without one.
    static AssetLoader* Current();

private:
    template <typename T>
    static constexpr AssetKind KindOf() {
        return std::is_same_v<T, Sprite> ? AssetKind::Sprite : AssetKind::Template;
    }
    std::shared_ptr<AssetRequest> Request(AssetKind kind, const std::string& key, bool many);
    void Complete(AssetRequest& request) const;

    std::unique_ptr<AssetManifest> manifest_;
    const TemplateRegistry* templates_; // null: the current world's
    std::vector<std::weak_ptr<AssetRequest>> pending_; // a request whose handles all went is dropped
    std::shared_ptr<int> live_ = std::make_shared<int>(0);
    std::map<std::string, int> requests_;
};

} // namespace brivex
