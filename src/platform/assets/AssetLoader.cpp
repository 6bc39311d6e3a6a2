/*
 * Turns queued requests into lists of asset pointers. Request only records what is wanted and
 * keeps a weak reference; BeginFrame takes the queue and has Complete look up each request that
 * still has an owner, in the manifest or in the template registry. The results point into those
 * two, so they must outlive whoever reads a result.
 */
#include "platform/assets/AssetLoader.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

namespace brivex {
namespace {

template <typename T>
void AppendUnique(std::vector<const T*>& out, const std::vector<const T*>& more) {
    for (const T* item : more) {
        if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
    }
}

} // namespace

AssetLoader::AssetLoader()
    : AssetLoader(std::make_unique<AssetManifest>(AssetManifest::DefaultAssetDir()), nullptr) {}

AssetLoader::AssetLoader(std::unique_ptr<AssetManifest> manifest, const TemplateRegistry* templates)
    : manifest_(std::move(manifest)), templates_(templates) {
    if (!manifest_) manifest_ = std::make_unique<AssetManifest>();
}

AssetLoader* AssetLoader::Current() { return World::HasCurrent() ? World::Current().Service<AssetLoader>() : nullptr; }

const TemplateRegistry& AssetLoader::templates() const {
    return templates_ ? *templates_ : TemplateRegistry::Of(World::Current());
}

std::shared_ptr<AssetRequest> AssetLoader::Request(AssetKind kind, const std::string& key, bool many) {
    auto request = std::make_shared<AssetRequest>(kind, key, many);
    // The request lowers this shared count in its destructor through a weak pointer, so it may
    // outlive the loader; the increment below is the matching half.
    request->liveCount_ = live_;
    pending_.push_back(request);
    ++*live_;
    ++requests_[key];
    return request;
}

void AssetLoader::BeginFrame() {
    std::vector<std::weak_ptr<AssetRequest>> batch;
    // Emptying pending_ before the loop means a request added while this batch completes waits for
    // the next call and cannot disturb the iteration.
    batch.swap(pending_);
    for (const auto& weak : batch) {
        if (auto request = weak.lock()) Complete(*request);
    }
}

void AssetLoader::Complete(AssetRequest& request) const {
    const std::string& key = request.key_;
    if (request.kind_ == AssetKind::Sprite) {
        std::vector<const Sprite*> found = manifest_->WithAddress(key);
        if (request.many_) {
            // Address matches come first, and a sprite that carries the key both as address and as
            // label is listed once.
            AppendUnique(found, manifest_->WithLabel(key));
        } else if (found.size() > 1) {
            // One sprite of a set: the one named like the address, else the first.
            auto named = std::find_if(found.begin(), found.end(), [&](const Sprite* s) { return s->name == key; });
            found = {named != found.end() ? *named : found.front()};
        }
        request.sprites_ = std::move(found);
    } else {
        std::vector<const ObjectTemplate*> found;
        if (const ObjectTemplate* t = templates().Find(key)) found.push_back(t);
        if (request.many_) AppendUnique(found, templates().WithLabel(key));
        request.templates_ = std::move(found);
    }
    // Only the list of the request's own kind was filled above, so either one being non-empty
    // means success.
    request.succeeded_ = !request.sprites_.empty() || !request.templates_.empty();
    request.done_ = true;
    if (!request.succeeded_) {
        const char* what = request.kind_ == AssetKind::Sprite ? "sprite" : "object template";
        Log::Error(std::string("no ") + what + (request.many_ ? " address or label " : " address ") + "\"" + key +
                   "\"");
    }
}

} // namespace brivex
