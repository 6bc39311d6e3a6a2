#pragma once
// One load from the asset loader: what was asked for, and once it completes (on a later frame)
// the sprites or templates found. Owned by the handles that wait on it: when the last one goes
// (with its owner), the request is given back to the loader by itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ObjectTemplate.h"
#include "platform/render/Sprite.h"

namespace brivex {

enum class AssetKind { Sprite, Template };

class AssetRequest {
public:
    AssetRequest(AssetKind kind, std::string key, bool many) : kind_(kind), key_(std::move(key)), many_(many) {}
    AssetRequest(const AssetRequest&) = delete;
    AssetRequest& operator=(const AssetRequest&) = delete;
    ~AssetRequest() { GiveBack(); }

    AssetKind kind() const { return kind_; }
    const std::string& key() const { return key_; } // the address or label asked for
    bool many() const { return many_; }             // a whole set (label or address) or one asset
    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && succeeded_; }
    bool released() const { return released_; }

    const std::vector<const Sprite*>& sprites() const { return sprites_; }
    const std::vector<const ObjectTemplate*>& templates() const { return templates_; }

private:
    friend class AssetLoader;
    void GiveBack() {
        if (released_) return;
        released_ = true;
        if (auto live = liveCount_.lock()) --*live;
    }
    std::weak_ptr<int> liveCount_; // the loader's count of live requests, while it exists
    AssetKind kind_;
    std::string key_;
    bool many_;
    bool done_ = false;
    bool succeeded_ = false;
    bool released_ = false;
    std::vector<const Sprite*> sprites_;
    std::vector<const ObjectTemplate*> templates_;
};

} // namespace brivex
