#include "scenes/AcademyTemplates.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "race/RaceLayers.h"
#include "scenes/RaceArt.h"

namespace brivex {
namespace {

constexpr int ITEM_ORDER = 5;      // as the coins
constexpr int FLAT_ITEM_ORDER = 3; // marks lie flat on the asphalt
constexpr int MARKER_ORDER = 30;   // over every car part
constexpr float MARKER_GAP = 0.55f; // world units between the helmet and the marker's tip

// Like the coin: a turning visual that pops when taken, and the hit box as second child (hidden
// on pick-up); only the player's car meets it.
GameObject* BuildStar(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("items_star", parent);
    root->SetLayer(RaceLayers::Items);
    GameObject* visual = RaceArt::CreateSprite(world, "items_star_visual", &root->transform(),
                                                RaceArt::FindSprite("items_star"), ITEM_ORDER);
    auto* anim = visual->AddComponent<Animator>();
    AnimationClip spin{"ItemIdleAnim", 1.6f, true, {}};
    spin.Track("", AnimProperty::ScaleX, {{0, 1}, {0.4f, 0.2f, Ease::InOut}, {0.8f, 1, Ease::InOut}, {1.6f, 1}});
    spin.Track("", AnimProperty::PositionY, {{0, 0}, {0.8f, 0.1f, Ease::InOut}, {1.6f, 0, Ease::InOut}}, true);
    anim->AddState(spin);
    anim->AddState(RaceArt::Pop("ItemCollectedAnim", 1.6f, 0.45f));
    anim->defaultState = "ItemIdleAnim";
    anim->Play("ItemIdleAnim");
    RaceArt::CreateColliderChild(world, &root->transform(), {0.8f, 0.8f}, RaceLayers::Items, 1u << RaceLayers::Vehicle);
    return root;
}

// The arrow (first child, flipped for a down mark) and a hit box that both the teacher and the
// player meet: the teacher turns on it, and whoever comes first takes it off the road.
GameObject* BuildTeacherDirection(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("items_teacher_direction", parent);
    root->SetLayer(RaceLayers::Items);
    GameObject* holder = world.CreateObject("Arrow", &root->transform()); // the one the direction flips
    GameObject* arrow = RaceArt::CreateSprite(world, "items_teacher_direction_art", &holder->transform(),
                                               RaceArt::FindSprite("items_teacher_direction"), FLAT_ITEM_ORDER);
    auto* anim = arrow->AddComponent<Animator>();
    anim->AddState(RaceArt::Pulse("ItemIdleAnim", 0.9f, 1.1f, 0.8f));
    anim->defaultState = "ItemIdleAnim";
    anim->Play("ItemIdleAnim");
    RaceArt::CreateColliderChild(world, &root->transform(), {0.8f, 0.8f}, RaceLayers::Items,
                                 (1u << RaceLayers::Vehicle) | (1u << RaceLayers::Teacher));
    return root;
}

// Over the teacher's helmet, in the body's space but at its own world size, bobbing so the eye
// finds the teacher at once.
GameObject* BuildMarker(World& world, Transform* parent, const std::string& address) {
    GameObject* root = world.CreateObject(address, parent);
    float bodyScale = parent ? std::abs(parent->localScale().y) : 1.0f;
    if (bodyScale < 0.01f) bodyScale = 1;
    Vector3 helmet{0, 1.2f, 0};
    if (parent) {
        Transform* h = parent->Find("Helmet");
        if (!h) h = parent->Find("PilotBody/Helmet");
        if (h) helmet = h->localPosition();
        if (h && h->parent() != parent) helmet = {helmet.x + h->parent()->localPosition().x, helmet.y + h->parent()->localPosition().y, 0};
    }
    root->transform().SetLocalPosition({helmet.x, helmet.y + MARKER_GAP / bodyScale, 0});
    root->transform().SetLocalScale(1 / bodyScale);
    GameObject* art = RaceArt::CreateSprite(world, address + "_art", &root->transform(), RaceArt::FindSprite(address), MARKER_ORDER);
    auto* anim = art->AddComponent<Animator>();
    anim->AddState(RaceArt::Bob("MarkerBobAnim", 0.18f, 0.9f));
    anim->defaultState = "MarkerBobAnim";
    anim->Play("MarkerBobAnim");
    return root;
}

} // namespace

void RegisterAcademyTemplates(TemplateRegistry& templates) {
    templates.Register("items_star", {"gameplay_items"}, BuildStar);
    templates.Register("items_teacher_direction", {"gameplay_items"}, BuildTeacherDirection);
    for (const char* address : {"master_pointer_m1", "master_pointer_m2"}) {
        const std::string a = address;
        templates.Register(a, {}, [a](World& w, Transform* p) { return BuildMarker(w, p, a); });
    }
}

} // namespace brivex
