/*
 * Registers the builders for the two finish lines. Register stores one small function per address,
 * and both lead to BuildFinishLine, which makes a root object with the art and the collider as
 * separate children. The two lines differ in address and in collider width.
 */
#include "scenes/TrackElementTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "race/RaceLayers.h"
#include "scenes/RaceArt.h"

namespace brivex {
namespace {

constexpr int kFinishLineOrder = -25; // over the road, under the lower road edge

GameObject* BuildFinishLine(World& world, Transform* parent, const std::string& address, float width) {
    GameObject* root = world.CreateObject(address, parent);
    root->SetLayer(RaceLayers::TrackElements);
    RaceArt::CreateSprite(world, address + "_art", &root->transform(), RaceArt::FindSprite(address), kFinishLineOrder);
    // The last argument is a bit mask, not a layer index like the one before it: only the Vehicle
    // bit is set.
    RaceArt::CreateColliderChild(world, &root->transform(), {width, 6.4f}, RaceLayers::TrackElements,
                                  1u << RaceLayers::Vehicle);
    return root;
}

} // namespace

void TrackElementTemplates::Register(TemplateRegistry& registry) {
    registry.Register("map_finish_line", {LABEL},
                      [](World& w, Transform* p) { return BuildFinishLine(w, p, "map_finish_line", 1.2f); });
    registry.Register("academy_map_finish_line", {LABEL},
                      [](World& w, Transform* p) { return BuildFinishLine(w, p, "academy_map_finish_line", 2.0f); });
}

} // namespace brivex
