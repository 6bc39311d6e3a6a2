/*
 * Keeps templates in a map by address, beside a list of addresses in registration order. Register
 * fills both, Find reads the map, and WithLabel walks the list so that its result follows
 * registration order. Addresses and Labels return sorted sets instead.
 */
#include "platform/assets/TemplateRegistry.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/World.h"

namespace brivex {

TemplateRegistry& TemplateRegistry::Of(World& world) { return world.Shared<TemplateRegistry>(); }

void TemplateRegistry::Register(const std::string& address, std::vector<std::string> labels,
                                ObjectTemplate::Builder builder) {
    auto& slot = templates_[address];
    // Only a new address joins the order list, so a replaced template keeps its original place and
    // isn't listed twice.
    if (slot) {
        Log::Warning("template " + address + " registered twice; the later builder wins");
    } else {
        order_.push_back(address);
    }
    // Replacing destroys the old template: pointers obtained earlier for this address must not be
    // used afterwards, while those for other addresses stay valid.
    slot = std::make_unique<ObjectTemplate>();
    slot->address = address;
    slot->name = address;
    slot->labels = std::move(labels);
    slot->builder = std::move(builder);
}

const ObjectTemplate* TemplateRegistry::Find(const std::string& address) const {
    auto it = templates_.find(address);
    return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<const ObjectTemplate*> TemplateRegistry::WithLabel(const std::string& label) const {
    std::vector<const ObjectTemplate*> out;
    for (const auto& address : order_) {
        const ObjectTemplate* t = Find(address);
        if (t && std::find(t->labels.begin(), t->labels.end(), label) != t->labels.end()) out.push_back(t);
    }
    return out;
}

// Builds the full label list on each call, so the cost grows with the number of templates.
bool TemplateRegistry::HasLabel(const std::string& label) const { return !WithLabel(label).empty(); }

std::set<std::string> TemplateRegistry::Addresses() const {
    std::set<std::string> out;
    for (const auto& [address, t] : templates_) out.insert(address);
    return out;
}

std::set<std::string> TemplateRegistry::Labels() const {
    std::set<std::string> out;
    for (const auto& [address, t] : templates_) out.insert(t->labels.begin(), t->labels.end());
    return out;
}

} // namespace brivex
