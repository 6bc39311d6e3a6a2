#pragma once
// A typed view of an asset request: AssetHandle<Sprite> or AssetHandle<ObjectTemplate>. Copies
// share the request, which is given back when the last copy goes (keep the handle in the
// component that uses the assets, and it goes with it).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/AssetRequest.h"
#include "platform/engine/Routine.h"

namespace brivex {

template <typename T>
class AssetHandle {
    static_assert(std::is_same_v<T, Sprite> || std::is_same_v<T, ObjectTemplate>,
                  "the asset loader loads sprites and object templates");

public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetRequest> request) : request_(std::move(request)) {}

    bool valid() const { return request_ != nullptr; }
    bool IsDone() const { return request_ && request_->IsDone(); }
    bool Succeeded() const { return request_ && request_->Succeeded(); }
    const std::string& key() const {
        static const std::string none;
        return request_ ? request_->key() : none;
    }

    // Empty until done, and when the load failed.
    const std::vector<const T*>& Result() const {
        static const std::vector<const T*> none;
        if (!request_) return none;
        if constexpr (std::is_same_v<T, Sprite>) {
            return request_->sprites();
        } else {
            return request_->templates();
        }
    }
    // The first (for a single load: the only) asset, or nullptr.
    const T* First() const { return Result().empty() ? nullptr : Result().front(); }
    // An asset of the loaded set by its exact name, or nullptr.
    const T* Find(const std::string& name) const {
        for (const T* item : Result()) {
            if (item->name == name) return item;
        }
        return nullptr;
    }

    const std::shared_ptr<AssetRequest>& request() const { return request_; }
    bool operator==(const AssetHandle& o) const { return request_ == o.request_; }

private:
    std::shared_ptr<AssetRequest> request_;
};

// co_await WaitForAsset(handle): resumes once the load has completed (succeeded or not).
struct WaitForAsset : WaitUntil {
    template <typename T>
    explicit WaitForAsset(const AssetHandle<T>& handle)
        : WaitUntil(Owned{}, [request = handle.request()] { return !request || request->IsDone(); }),
          ready(!handle.valid() || handle.IsDone()) {}
    // A load that is already over does not cost the routine a frame.
    bool await_ready() const noexcept { return ready; }
    bool ready;
};

} // namespace brivex
