#pragma once
// The world's table of live objects and components. Each one holds a slot; the slot's
// generation moves on when its holder is destroyed, so an id taken earlier never names the
// object that later reuses the slot (or the memory) of a destroyed one.
#include <cstdint>
#include <vector>

namespace brivex {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0: no object
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
    friend auto operator<=>(const ObjectId&, const ObjectId&) = default;
};

class ObjectRegistry {
public:
    ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry();

    ObjectId Acquire();
    void Release(ObjectId id);
    bool IsAlive(ObjectId id) const {
        return id.generation != 0 && id.index < generations_.size() && generations_[id.index] == id.generation;
    }

    // False once the registry (its world) is gone: a reference that outlived its world reads as
    // empty instead of reaching into freed memory.
    static bool Exists(const ObjectRegistry* registry, uint64_t serial);
    uint64_t serial() const { return serial_; }

private:
    std::vector<uint32_t> generations_; // even: free, odd: held
    std::vector<uint32_t> free_;
    uint64_t serial_;
};

} // namespace brivex
