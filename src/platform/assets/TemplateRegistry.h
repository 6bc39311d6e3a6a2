#pragma once
// The object templates of the game by address and label. The scene code registers its builders
// at start-up into the world's registry (Of(world)); tests may fill a registry of their own.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/ObjectTemplate.h"

namespace brivex {

class World;

class TemplateRegistry {
public:
    // The world's registry, made on first use: a fresh world has no templates.
    static TemplateRegistry& Of(World& world);

    // A second registration of an address replaces the first (and says so in the log).
    void Register(const std::string& address, std::vector<std::string> labels, ObjectTemplate::Builder builder);
    const ObjectTemplate* Find(const std::string& address) const;
    std::vector<const ObjectTemplate*> WithLabel(const std::string& label) const;
    bool HasLabel(const std::string& label) const;
    std::set<std::string> Addresses() const;
    std::set<std::string> Labels() const;
    size_t size() const { return templates_.size(); }
    void Clear() {
        templates_.clear();
        order_.clear();
    }

private:
    // Node-based, so the pointers handed out stay valid while others are registered.
    std::map<std::string, std::unique_ptr<ObjectTemplate>> templates_;
    std::vector<std::string> order_; // registration order, so label sets come out in a fixed order
};

} // namespace brivex
