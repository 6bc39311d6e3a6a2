#include "scenes/AcademyTemplates.h"

#include "platform/anim/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"
#include "race/ParentTriggerRelay.h"
#include "race/RaceLayers.h"
#include "scenes/SceneArt.h"

namespace brivex {
namespace {

constexpr int ITEM_SORTING = 20;
constexpr float ITEM_SIZE = 1.0f; // the hit box of an item, in world units

GameObject* Sprite(World& world, Transform* parent, const char* name, const char* address, int order) {
    GameObject* object = world.CreateObject(name, parent);
    auto* renderer = object->AddComponent<SpriteRenderer>(SceneSprite(address));
    renderer->sortingOrder = order;
    return object;
}

// The hit box on a child, passing contacts with the given layers to the item's behaviour.
void HitBox(World& world, GameObject& item, unsigned int layerMask) {
    GameObject* hit = world.CreateObject("Hit", &item.transform());
    hit->SetLayer(RaceLayers::Items);
    hit->AddComponent<Collider2D>()->size = {ITEM_SIZE, ITEM_SIZE};
    hit->AddComponent<ParentTriggerRelay>()->layerMask = layerMask;
}

AnimationClip CollectedClip() {
    AnimationClip clip;
    clip.name = "ItemCollectedAnim";
    clip.length = 0.45f;
    clip.Track("", AnimProperty::Scale, {{0, 1}, {0.15f, 1.35f, Ease::Out}, {0.45f, 0.2f, Ease::In}});
    clip.Track("", AnimProperty::Alpha, {{0, 1}, {0.2f, 1}, {0.45f, 0}});
    return clip;
}

AnimationClip SpinClip() {
    AnimationClip clip;
    clip.name = "ItemIdleAnim";
    clip.length = 1.6f;
    clip.loop = true;
    clip.Track("", AnimProperty::ScaleX, {{0, 1}, {0.8f, 0.55f, Ease::InOut}, {1.6f, 1, Ease::InOut}});
    return clip;
}

// 0: the turning star, 1: its glow (hidden on pickup), 2: the hit box that only the player meets.
GameObject* BuildStar(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("items_star", parent);
    GameObject* visual = Sprite(world, &root->transform(), "Visual", "items_star", ITEM_SORTING + 1);
    auto* anim = visual->AddComponent<Animator>();
    anim->AddState(SpinClip());
    anim->AddState(CollectedClip());
    anim->Play("ItemIdleAnim");
    GameObject* glow = Sprite(world, &root->transform(), "Glow", "items_star", ITEM_SORTING);
    glow->transform().SetLocalScale(1.3f);
    if (auto* r = glow->GetComponent<SpriteRenderer>()) r->color = Color{1, 1, 1, 0.35f};
    HitBox(world, *root, 1u << RaceLayers::Vehicle);
    return root;
}

// 0: the arrow (flipped for a down mark), 1: the hit box that the teacher and the player meet.
GameObject* BuildTeacherDirection(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("items_teacher_direction", parent);
    Sprite(world, &root->transform(), "Arrow", "items_teacher_direction", ITEM_SORTING - 2);
    HitBox(world, *root, (1u << RaceLayers::Vehicle) | (1u << RaceLayers::Teacher));
    return root;
}

GameObject* BuildAura(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("vehicle_aura", parent);
    auto* renderer = root->AddComponent<SpriteRenderer>(SceneSprite("vehicle_aura"));
    renderer->sortingOrder = ITEM_SORTING + 4;
    auto* anim = root->AddComponent<Animator>();
    AnimationClip pulse;
    pulse.name = "AuraPulseAnim";
    pulse.length = 1.2f;
    pulse.loop = true;
    pulse.Track("", AnimProperty::Alpha, {{0, 0.55f}, {0.6f, 0.95f, Ease::InOut}, {1.2f, 0.55f, Ease::InOut}});
    anim->AddState(pulse);
    anim->Play("AuraPulseAnim");
    return root;
}

// Above the teacher's helmet, bobbing so the eye finds it.
GameObject* BuildMarker(World& world, Transform* parent, const char* address, float height) {
    GameObject* root = world.CreateObject(address, parent);
    root->transform().SetLocalPosition({0, height, 0});
    auto* renderer = root->AddComponent<SpriteRenderer>(SceneSprite(address));
    renderer->sortingOrder = ITEM_SORTING + 40;
    auto* anim = root->AddComponent<Animator>();
    AnimationClip bob;
    bob.name = "MarkerBobAnim";
    bob.length = 1;
    bob.loop = true;
    bob.Track("", AnimProperty::PositionY, {{0, 0}, {0.5f, 0.35f, Ease::InOut}, {1, 0, Ease::InOut}}, true);
    anim->AddState(bob);
    anim->Play("MarkerBobAnim");
    return root;
}

} // namespace

void RegisterAcademyTemplates(TemplateRegistry& templates) {
    templates.Register("items_star", {"gameplay_items"}, BuildStar);
    templates.Register("items_teacher_direction", {"gameplay_items"}, BuildTeacherDirection);
    templates.Register("vehicle_aura", {}, BuildAura);
    // The markers sit in the body's space, which the car scales by 0.47 and the kart by 0.44.
    templates.Register("master_pointer_m1", {}, [](World& w, Transform* p) { return BuildMarker(w, p, "master_pointer_m1", 3.4f); });
    templates.Register("master_pointer_m2", {}, [](World& w, Transform* p) { return BuildMarker(w, p, "master_pointer_m2", 3.6f); });
}

} // namespace brivex
