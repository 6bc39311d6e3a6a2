/*
 * Hands out slot ids and keeps a static list of the registries that exist. Acquire and Release
 * each raise a slot's generation by one, so the first holder gets 1, the free slot shows 2 and the
 * next holder gets 3.
 */
#include "platform/engine/ObjectRegistry.h"

#include <algorithm>
#include <utility>

namespace brivex {
namespace {
// Registries alive now, with their serials; objects live on the main loop only.
std::vector<std::pair<const ObjectRegistry*, uint64_t>>& LiveRegistries() {
    static std::vector<std::pair<const ObjectRegistry*, uint64_t>> live;
    return live;
}
uint64_t g_nextRegistrySerial = 1;
} // namespace

ObjectRegistry::ObjectRegistry() : serial_(g_nextRegistrySerial++) { LiveRegistries().emplace_back(this, serial_); }

ObjectRegistry::~ObjectRegistry() {
    std::erase_if(LiveRegistries(), [this](const auto& r) { return r.first == this; });
}

bool ObjectRegistry::Exists(const ObjectRegistry* registry, uint64_t serial) {
    for (const auto& [r, s] : LiveRegistries()) {
        // Only addresses are compared, so a dead pointer is never followed; the serial tells apart
        // a new registry built at the same address.
        if (r == registry) return s == serial;
    }
    return false;
}

ObjectId ObjectRegistry::Acquire() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(generations_.size());
        generations_.push_back(0);
    }
    ++generations_[index]; // odd: held
    return {index, generations_[index]};
}

void ObjectRegistry::Release(ObjectId id) {
    // A stale id or a second release stops here, which keeps a slot from entering free_ twice.
    if (!IsAlive(id)) return;
    ++generations_[id.index]; // even: free
    free_.push_back(id.index);
}

} // namespace brivex
