#pragma once
// The object templates of the race items ("items_coin" ... "items_death", label "gameplay_items")
// and of their collected effects ("fx_coin_collected", "fx_fuel_collected"). Each item carries its
// art as first child and its collider, which passes the vehicle's contacts up, as a direct child.
namespace brivex {

class TemplateRegistry;

class RaceItemTemplates {
public:
    static constexpr const char* LABEL = "gameplay_items";
    static void Register(TemplateRegistry& registry);
};

} // namespace brivex
