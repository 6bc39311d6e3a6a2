/*
 * Builds the race items and their pick-up flashes as object trees and registers a builder under
 * each address. An item builder makes the root on the Items layer, then the art, then the
 * collider, so the art stays the first child and the collider the second. Vehicle contacts reach
 * the root's behaviours through the collider child's relay. Animators sit on the art objects, so
 * their clips move the picture and leave the root and the collider as they are.
 */
#include "scenes/RaceItemTemplates.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "race/RaceLayers.h"
#include "scenes/RaceArt.h"

namespace brivex {
namespace {

constexpr unsigned int kVehicleMask = 1u << RaceLayers::Vehicle;
constexpr int kItemOrder = 5;
constexpr int kFlatItemOrder = 3; // oil and turbo stripes lie flat on the asphalt

// No child exists when the layer is set, so this call covers the root alone; the collider child
// gets the Items layer through its own argument.
GameObject* ItemRoot(World& world, const std::string& code, Transform* parent) {
    GameObject* root = world.CreateObject(code, parent);
    root->SetLayer(RaceLayers::Items);
    return root;
}

// Coin and fuel can: a spinning or bobbing visual that pops when taken, and the collider (hidden
// on pick-up) as second child.
GameObject* BuildCollectible(World& world, Transform* parent, const std::string& code, bool spins) {
    GameObject* root = ItemRoot(world, code, parent);
    GameObject* visual = RaceArt::CreateSprite(world, code + "_visual", &root->transform(), RaceArt::FindSprite(code), kItemOrder);
    auto* anim = visual->AddComponent<Animator>();
    if (spins) {
        AnimationClip spin{"ItemIdleAnim", 1.2f, true, {}};
        // The width closes to 0.15 at 0.3 s and is back to 1 at 0.6 s, then holds until 1.2 s, so
        // the coin shows its full face for half of the loop. First and last keys are equal, which
        // keeps the loop free of a jump.
        spin.Track("", AnimProperty::ScaleX, {{0, 1}, {0.3f, 0.15f, Ease::InOut}, {0.6f, 1, Ease::InOut}, {1.2f, 1}});
        anim->AddState(spin);
    } else {
        anim->AddState(RaceArt::Bob("ItemIdleAnim", 0.12f, 1.4f));
    }
    anim->AddState(RaceArt::Pop("ItemCollectedAnim", 1.5f, 0.45f));
    anim->defaultState = "ItemIdleAnim";
    anim->Play("ItemIdleAnim");
    RaceArt::CreateColliderChild(world, &root->transform(), {0.8f, 0.8f}, RaceLayers::Items, kVehicleMask);
    return root;
}

GameObject* BuildSimple(World& world, Transform* parent, const std::string& code, Vector2 colliderSize, int order,
                        const char* idleState = nullptr) {
    GameObject* root = ItemRoot(world, code, parent);
    GameObject* art = RaceArt::CreateSprite(world, code + "_art", &root->transform(), RaceArt::FindSprite(code), order);
    // Oil and death pass no state name and get no animator; the shield passes one and pulses
    // between 0.94 and 1.06 of its size.
    if (idleState) {
        auto* anim = art->AddComponent<Animator>();
        anim->AddState(RaceArt::Pulse(idleState, 0.94f, 1.06f, 1.0f));
        anim->defaultState = idleState;
        anim->Play(idleState);
    }
    RaceArt::CreateColliderChild(world, &root->transform(), colliderSize, RaceLayers::Items, kVehicleMask);
    return root;
}

GameObject* BuildTurbo(World& world, Transform* parent, int level) {
    const std::string code = "items_turbo_" + std::to_string(level);
    GameObject* root = ItemRoot(world, code, parent);
    // The art's name carries the level ("turbo_t3_art"): the stripe reads it to pick the flames.
    GameObject* art = RaceArt::CreateSprite(world, "turbo_t" + std::to_string(level) + "_art", &root->transform(),
                                             RaceArt::FindSprite(code), kFlatItemOrder);
    auto* anim = art->AddComponent<Animator>();
    AnimationClip glow{"ItemIdleAnim", 0.6f, true, {}};
    glow.Track("", AnimProperty::Alpha, {{0, 1}, {0.3f, 0.7f, Ease::InOut}, {0.6f, 1, Ease::InOut}});
    anim->AddState(glow);
    anim->defaultState = "ItemIdleAnim";
    anim->Play("ItemIdleAnim");
    RaceArt::CreateColliderChild(world, &root->transform(), {3.0f, 0.7f}, RaceLayers::Items, kVehicleMask);
    return root;
}

GameObject* BuildBlock(World& world, Transform* parent) {
    const std::string code = "items_block";
    GameObject* root = ItemRoot(world, code, parent);
    GameObject* intact = RaceArt::CreateSprite(world, "block_intact", &root->transform(), RaceArt::FindSprite(code), kItemOrder + 1);
    // A child of the intact picture, not of the root: it follows that picture's place and scale,
    // and the collider stays the root's second child.
    GameObject* broken = RaceArt::CreateSprite(world, "block_broken", &intact->transform(),
                                                RaceArt::FindSprite("items_block_broken"), kItemOrder + 1);
    auto* anim = broken->AddComponent<Animator>();
    AnimationClip shake{"ItemBrokenAnim", 0.4f, false, {}};
    // The swings shrink from -12 through 9 and -5 to 0 while the scale settles from 1.15 to 1, so
    // the clip, which does not loop, ends on the resting pose.
    shake.Track("", AnimProperty::Rotation, {{0, 0}, {0.08f, -12}, {0.16f, 9}, {0.26f, -5}, {0.4f, 0, Ease::Out}});
    shake.Track("", AnimProperty::Scale, {{0, 1.15f}, {0.4f, 1, Ease::Out}});
    anim->AddState(shake);
    anim->defaultState = "ItemBrokenAnim";
    broken->SetActive(false);
    RaceArt::CreateColliderChild(world, &root->transform(), {0.9f, 0.8f}, RaceLayers::Items, kVehicleMask);
    return root;
}

GameObject* BuildCollectedEffect(World& world, Transform* parent, const std::string& address) {
    // The burst's art is two units wide: shown at this scale it flashes around the item without
    // hiding the vehicle that picked it up.
    constexpr float kBurstScale = 0.6f;
    GameObject* fx = world.CreateObject(address, parent);
    // The scale goes on the holder because the pop clip scales the burst itself: its peak of 1.3
    // comes out as 1.3 * 0.6 = 0.78 of the art's size.
    fx->transform().SetLocalScale({kBurstScale, kBurstScale, 1});
    GameObject* burst = RaceArt::CreateSprite(world, "Burst", &fx->transform(), RaceArt::FindSprite(address), kItemOrder + 2);
    auto* anim = burst->AddComponent<Animator>();
    anim->AddState(RaceArt::Pop("FxCollectedAnim", 1.3f, 0.5f));
    anim->defaultState = "FxCollectedAnim";
    anim->Play("FxCollectedAnim");
    // The pop lasts 0.5 s, so it ends before the object goes at 0.6 s. The effect removes itself;
    // a caller must not keep the pointer past that.
    world.Destroy(fx, 0.6f);
    return fx;
}

} // namespace

void RaceItemTemplates::Register(TemplateRegistry& registry) {
    const std::vector<std::string> labels{LABEL};
    registry.Register("items_coin", labels, [](World& w, Transform* p) { return BuildCollectible(w, p, "items_coin", true); });
    registry.Register("items_fuel", labels, [](World& w, Transform* p) { return BuildCollectible(w, p, "items_fuel", false); });
    registry.Register("items_oil", labels,
                      [](World& w, Transform* p) { return BuildSimple(w, p, "items_oil", {1.0f, 0.6f}, kFlatItemOrder); });
    registry.Register("items_shield", labels, [](World& w, Transform* p) {
        return BuildSimple(w, p, "items_shield", {0.8f, 0.8f}, kItemOrder, "ItemIdleAnim");
    });
    registry.Register("items_death", labels,
                      [](World& w, Transform* p) { return BuildSimple(w, p, "items_death", {1.1f, 0.6f}, kFlatItemOrder); });
    registry.Register("items_block", labels, [](World& w, Transform* p) { return BuildBlock(w, p); });
    // The builders run after Register has returned, so the level is captured by value; a reference
    // to the loop variable would dangle.
    for (int level = 1; level <= 5; ++level) {
        registry.Register("items_turbo_" + std::to_string(level), labels,
                          [level](World& w, Transform* p) { return BuildTurbo(w, p, level); });
    }
    for (const char* fx : {"fx_coin_collected", "fx_fuel_collected"}) {
        const std::string address = fx;
        // No label here, so a lookup by the items' label does not bring up the effects.
        registry.Register(address, {}, [address](World& w, Transform* p) { return BuildCollectedEffect(w, p, address); });
    }
}

} // namespace brivex
