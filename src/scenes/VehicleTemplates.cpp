/*
 * Builds the player's vehicles and the effects that attach to them, and registers a builder for
 * each address. BuildVehicle makes the body sprite and hangs wheels, helmet, tail lamp and exhaust
 * on it, with a pilot as well for karts. The effect builders run later with a part of a vehicle as
 * parent and rely on what they find there: the shield reads the parent's name, the turbo flames
 * look for its "Exhaust" child, and the helmet flames read its sprite. Object names therefore have
 * to stay in step between the builders and the animation paths.
 */
#include "scenes/VehicleTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "race/VehicleBrakeLights.h"
#include "race/VehicleWheelSpin.h"
#include "scenes/RaceArt.h"

namespace brivex {
namespace {

// Drawing order, higher in front: the pilot sits behind the body, the wheels in front of it, then
// the kart's helmet, then lamp and bubble. A car's helmet uses the pilot's order, so the body
// covers its lower part.
constexpr int kBodyOrder = 20;
constexpr int kWheelOrder = 21;
constexpr int kPilotOrder = 19;
constexpr int kHelmetOrder = 22;
constexpr int kFxOrder = 23;
// World scale of a body, used for the wheel radius and the bubble's rise. BuildVehicle does not
// apply it to the body, so a change here has to match the scale the vehicle is really given.
constexpr float kCarScale = 0.47f;
constexpr float kKartScale = 0.44f;

// A prefix test: rfind from position 0 can match only at the very start.
bool IsKart(const std::string& code) { return code.rfind("player_go_kart", 0) == 0; }

// The paths are child names from BuildVehicle, with "" for the body itself, and a renamed part
// would drop out of the blink. Wheels are not listed, since each has its own animator and blink
// state.
void AddBodyStates(Animator& anim, const std::string& model, bool kart) {
    anim.AddState(RaceArt::Bob("PlayerIdleAnim_" + model, kart ? 0.05f : 0.035f, kart ? 0.32f : 0.45f));
    const std::vector<std::string> blinkPaths =
        kart ? std::vector<std::string>{"", "PilotBody", "PilotBody/Helmet"} : std::vector<std::string>{"", "Helmet"};
    anim.AddState(RaceArt::Blink("PlayerBlinkAnim_" + model, blinkPaths, 0.6f));
    // The skid: the body slews and shakes while it slides, flashing as on any hit.
    AnimationClip skid = RaceArt::Blink("PlayerSkidAnim", blinkPaths, 0.9f);
    // Added to the blink clip, so flash and swing play as one state. The swings shrink from 14 to
    // -4 and end at 0 with the clip's 0.9 s, leaving the body level.
    skid.Track("", AnimProperty::Rotation,
               {{0, 0}, {0.12f, 14, Ease::Out}, {0.3f, -10, Ease::InOut}, {0.5f, 8, Ease::InOut}, {0.7f, -4, Ease::InOut},
                {0.9f, 0, Ease::InOut}});
    anim.AddState(skid);
}

GameObject* BuildWheel(World& world, Transform* parent, const std::string& name, const Sprite* sprite, Vector2 at,
                       float bodyScale) {
    GameObject* wheel = RaceArt::CreateSprite(world, name, parent, sprite, kWheelOrder, {at.x, at.y, 0});
    auto* anim = wheel->AddComponent<Animator>();
    anim->AddState(RaceArt::Blink("WheelBlinkAnim", {""}, 0.6f));
    auto* spin = wheel->AddComponent<VehicleWheelSpin>();
    // Half the sprite's width at 100 pixels to the unit, times the body's scale: a wheel 110 wide
    // on a car gives 0.55 * 0.47 = 0.2585. Without a sprite the half width is taken as 55.
    const float radiusPx = sprite ? sprite->sizePx.x / 2 : 55;
    spin->radius = radiusPx / 100 * bodyScale;
    return wheel;
}

GameObject* BuildVehicle(World& world, Transform* parent, const std::string& code) {
    const bool kart = IsKart(code);
    const std::string model = kart ? "m2" : "m1";
    const Sprite* bodySprite = RaceArt::FindSprite(code + "_body");
    const Sprite* wheelSprite = RaceArt::FindSprite(code + "_wheel");
    GameObject* body = RaceArt::CreateSprite(world, code, parent, bodySprite, kBodyOrder);
    AddBodyStates(*body->AddComponent<Animator>(), model, kart);

    GameObject* wheels = world.CreateObject("Wheels", &body->transform());
    const float scale = kart ? kKartScale : kCarScale;
    BuildWheel(world, &wheels->transform(), "wheel_rear", wheelSprite,
               RaceArt::Anchor(bodySprite, "wheel_rear", {-1.5f, -0.6f}), scale);
    BuildWheel(world, &wheels->transform(), "wheel_front", wheelSprite,
               RaceArt::Anchor(bodySprite, "wheel_front", {1.5f, -0.6f}), scale);

    if (kart) {
        const Vector2 seat = RaceArt::Anchor(bodySprite, "pilot", {-0.3f, -0.5f});
        GameObject* pilot = RaceArt::CreateSprite(world, "PilotBody", &body->transform(), nullptr, kPilotOrder, {seat.x, seat.y, 0});
        // The pilot is created without a sprite, so the neck point is read from this one pilot
        // body and serves for all of them. The helmet is the pilot's child and moves with it.
        const Vector2 neck = RaceArt::Anchor(RaceArt::FindSprite("m2_pilot_body_t1"), "helmet", {-0.18f, 0.67f});
        RaceArt::CreateSprite(world, "Helmet", &pilot->transform(), nullptr, kHelmetOrder, {neck.x, neck.y, 0});
    } else {
        const Vector2 neck = RaceArt::Anchor(bodySprite, "helmet", {-0.08f, 0.24f});
        RaceArt::CreateSprite(world, "Helmet", &body->transform(), nullptr, kPilotOrder, {neck.x, neck.y, 0});
    }
    // The lit tail lamp, shown while the vehicle brakes (off until then).
    const Vector2 lamp = RaceArt::Anchor(bodySprite, "brake_light", {-2.55f, 0.0f});
    GameObject* brakeLight = RaceArt::CreateSprite(world, VehicleBrakeLights::LAMP, &body->transform(),
                                                   RaceArt::FindSprite("fx_brake_light"), kFxOrder, {lamp.x, lamp.y, 0});
    brakeLight->SetActive(false);
    // The exhaust, where the turbo flames attach.
    const Vector2 exhaust = RaceArt::Anchor(bodySprite, "exhaust", {-2.6f, -0.6f});
    // An empty marker; BuildTurboFlames finds it by this name.
    world.CreateObject("Exhaust", &body->transform())->transform().SetLocalPosition({exhaust.x, exhaust.y, 0});
    return body;
}

// Effects drawn at their own world size whatever the scale of the body they sit on.
void KeepWorldSize(GameObject& effect, Transform* parent) {
    // Measured once, at build time: under a parent scaled 0.47 the effect gets 1 / 0.47, about
    // 2.13. If the parent's scale changes later, the effect changes with it. A zero scale is
    // skipped to avoid dividing by it.
    if (!parent) return;
    const Vector3 s = parent->lossyScale();
    if (s.x != 0 && s.y != 0) effect.transform().SetLocalScale(Vector3{1 / s.x, 1 / s.y, 1});
}

GameObject* BuildShield(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("fx_shield_bubble", parent);
    KeepWorldSize(*root, parent);
    if (parent && IsKart(parent->gameObject().name())) {
        // The bubble is drawn round a car: a kart gets a smaller one, raised to take in the pilot.
        constexpr float kKartBubble = 0.86f, kKartBubbleRise = 0.12f;
        // Starts from the scale KeepWorldSize has just set, so the order of the two matters. The
        // rise is divided by the kart's scale because the position is in the parent's units: 0.12
        // / 0.44 is about 0.27.
        const Vector3 s = root->transform().localScale();
        root->transform().SetLocalScale({s.x * kKartBubble, s.y * kKartBubble, 1});
        root->transform().SetLocalPosition({0, kKartBubbleRise / kKartScale, 0});
    }
    // The sprite is a child of its own, so the pulse below animates its scale without overwriting
    // the one set on the root.
    GameObject* bubble = RaceArt::CreateSprite(world, "bubble", &root->transform(), RaceArt::FindSprite("fx_shield_bubble"), kFxOrder);
    auto* anim = bubble->AddComponent<Animator>();
    AnimationClip shimmer = RaceArt::Pulse("ShieldIdleAnim", 0.96f, 1.05f, 0.8f);
    shimmer.Track("", AnimProperty::Alpha, {{0, 0.85f}, {0.4f, 0.6f, Ease::InOut}, {0.8f, 0.85f, Ease::InOut}});
    anim->AddState(shimmer);
    anim->defaultState = "ShieldIdleAnim";
    anim->Play("ShieldIdleAnim");
    return root;
}

GameObject* BuildTurboFlames(World& world, Transform* parent, int level) {
    const std::string address = VehicleTemplates::TurboEffectAddress(level);
    GameObject* root = world.CreateObject(address, parent);
    // At the body's exhaust when it has one.
    if (parent) {
        // The root and the exhaust share a parent, so the local position can be copied as it is.
        if (Transform* exhaust = parent->Find("Exhaust")) root->transform().SetLocalPosition(exhaust->localPosition());
    }
    GameObject* flame = RaceArt::CreateSprite(world, "flame", &root->transform(), RaceArt::FindSprite(address), kBodyOrder - 1);
    auto* anim = flame->AddComponent<Animator>();
    AnimationClip flicker{"TurboFlameAnim", 0.16f, true, {}};
    // The flame widens while it flattens, and both tracks end where they began, so the loop has no
    // jump.
    flicker.Track("", AnimProperty::ScaleX, {{0, 1}, {0.08f, 1.25f, Ease::InOut}, {0.16f, 1, Ease::InOut}});
    flicker.Track("", AnimProperty::ScaleY, {{0, 1}, {0.08f, 0.85f, Ease::InOut}, {0.16f, 1, Ease::InOut}});
    anim->AddState(flicker);
    anim->defaultState = "TurboFlameAnim";
    anim->Play("TurboFlameAnim");
    return root;
}

GameObject* BuildAura(World& world, Transform* parent) {
    // Two below the body, so it also lies behind the turbo flames and the pilot.
    GameObject* aura = RaceArt::CreateSprite(world, "vehicle_aura", parent, RaceArt::FindSprite("vehicle_aura"), kBodyOrder - 2);
    KeepWorldSize(*aura, parent);
    return aura;
}

GameObject* BuildHelmetFlames(World& world, Transform* parent, const std::string& address) {
    GameObject* root = world.CreateObject(address, parent);
    if (parent) {
        // The flames go to the top of the sprite the parent shows at this moment; a later change
        // of sprite does not move them. Without a parent or a renderer they stay at the origin.
        if (auto* r = parent->gameObject().GetComponent<SpriteRenderer>()) {
            const Vector2 top = RaceArt::Anchor(r->sprite, "top", {0, 0.9f});
            root->transform().SetLocalPosition({top.x, top.y, 0});
        }
    }
    for (const char* frame : {"flame_1", "flame_2", "flame_3"}) {
        GameObject* f = RaceArt::CreateSprite(world, frame, &root->transform(), RaceArt::FindSprite(address, frame), kHelmetOrder + 1);
        f->SetActive(std::string(frame) == "flame_1");
    }
    auto* anim = root->AddComponent<Animator>();
    AnimationClip cycle = RaceArt::FrameCycle("HelmetFlameAnim", {"flame_1", "flame_2", "flame_3"}, 8);
    // Timed from the clip's own length, so the swell still closes with the frame cycle if that
    // changes.
    cycle.Track("", AnimProperty::Scale, {{0, 1}, {cycle.length * 0.5f, 1.08f, Ease::InOut}, {cycle.length, 1, Ease::InOut}});
    anim->AddState(cycle);
    anim->defaultState = "HelmetFlameAnim";
    anim->Play("HelmetFlameAnim");
    return root;
}

} // namespace

// Built on the first call and kept for the whole run, so the reference stays valid: 8 cars first,
// then 5 karts.
const std::vector<std::string>& VehicleTemplates::VehicleCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list;
        for (int i = 1; i <= 8; ++i) list.push_back("player_brivex_car_skin_" + std::to_string(i));
        for (int i = 1; i <= 5; ++i) list.push_back("player_go_kart_skin_" + std::to_string(i));
        return list;
    }();
    return codes;
}

// The lambdas copy `code` and `level`, as they run long after the loops have ended. Only the
// vehicles carry the label.
void VehicleTemplates::Register(TemplateRegistry& registry) {
    for (const std::string& code : VehicleCodes()) {
        registry.Register(code, {LABEL}, [code](World& w, Transform* p) { return BuildVehicle(w, p, code); });
    }
    registry.Register(ShieldEffectAddress(), {}, [](World& w, Transform* p) { return BuildShield(w, p); });
    for (int level = 1; level <= 5; ++level) {
        registry.Register(TurboEffectAddress(level), {}, [level](World& w, Transform* p) { return BuildTurboFlames(w, p, level); });
    }
    registry.Register("vehicle_aura", {}, [](World& w, Transform* p) { return BuildAura(w, p); });
    registry.Register("G_HelmetEffect_h20", {}, [](World& w, Transform* p) { return BuildHelmetFlames(w, p, "G_HelmetEffect_h20"); });
}

} // namespace brivex
