/*
 * Small building blocks for race objects: sprite and anchor lookup, objects with a renderer or a
 * collider, and ready-made animation clips. The functions keep no state; those that create objects
 * attach them to the given parent, and the clip makers return a clip by value for the caller to
 * add to an animator. Clip times are in seconds and are worked out from the length or period
 * passed in.
 */
#include "scenes/RaceArt.h"

#include "platform/assets/SceneArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"
#include "race/ParentTriggerRelay.h"
#include "race/RaceSpriteTint.h"

namespace brivex {

const Sprite* RaceArt::FindSprite(const std::string& address, const std::string& name) {
    return SceneSprite(address, name);
}

// A null sprite or an unknown anchor name gives the fallback, so art without that anchor still
// gets a usable position.
Vector2 RaceArt::Anchor(const Sprite* sprite, const std::string& anchor, Vector2 fallback) {
    if (!sprite || !sprite->anchors.count(anchor)) return fallback;
    return sprite->AnchorLocal(anchor);
}

GameObject* RaceArt::CreateSprite(World& world, const std::string& name, Transform* parent, const Sprite* sprite,
                                   int sortingOrder, Vector3 localPosition) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(localPosition);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = sortingOrder;
    object->AddComponent<RaceSpriteTint>();
    return object;
}

// Puts the collider on a child of its own, so it can have a different layer from the parent. A
// relay is added just when relayMask is not 0; with 0 the child is a plain collider.
GameObject* RaceArt::CreateColliderChild(World& world, Transform* parent, Vector2 size, int layer,
                                          unsigned int relayMask, Vector2 offset) {
    GameObject* object = world.CreateObject("collider", parent);
    object->SetLayer(layer);
    auto* collider = object->AddComponent<Collider2D>();
    collider->size = size;
    collider->offset = offset;
    if (relayMask != 0) object->AddComponent<ParentTriggerRelay>()->layerMask = relayMask;
    return object;
}

// Covers the children present at the time of the call; objects attached later keep their own
// layer.
void RaceArt::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (Transform* child : object.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

// Rises to height at half the period and returns to 0 at the end, so the loop closes smoothly.
AnimationClip RaceArt::Bob(const std::string& name, float height, float period) {
    AnimationClip clip{name, period, true, {}};
    clip.Track("", AnimProperty::PositionY,
               {{0, 0}, {period * 0.5f, height, Ease::InOut}, {period, 0, Ease::InOut}}, true);
    return clip;
}

AnimationClip RaceArt::Blink(const std::string& name, const std::vector<std::string>& paths, float length) {
    AnimationClip clip{name, length, false, {}};
    std::vector<Keyframe> keys;
    const int flashes = 4;
    // Nine keys split the length into eight equal steps, even ones at full alpha and odd ones at
    // 0.25. With a length of 0.8 the value switches every 0.1 s. The last key is even, so the
    // object is left fully visible.
    for (int i = 0; i <= flashes * 2; ++i) {
        keys.push_back({length * static_cast<float>(i) / (flashes * 2), i % 2 == 0 ? 1.0f : 0.25f, Ease::Step});
    }
    for (const std::string& path : paths) clip.Track(path, AnimProperty::Alpha, keys);
    return clip;
}

// Starts and ends at the same scale, which keeps the repeat free of jumps.
AnimationClip RaceArt::Pulse(const std::string& name, float from, float to, float period) {
    AnimationClip clip{name, period, true, {}};
    clip.Track("", AnimProperty::Scale, {{0, from}, {period * 0.5f, to, Ease::InOut}, {period, from, Ease::InOut}});
    return clip;
}

// A one-shot burst. With scaleTo 1.5 and length 1 it grows to 1.5 by 0.3 s and shrinks to 0.9 at
// the end, stays opaque until 0.4 s and then fades out, drifting up by 0.6 all the while.
AnimationClip RaceArt::Pop(const std::string& name, float scaleTo, float length) {
    AnimationClip clip{name, length, false, {}};
    clip.Track("", AnimProperty::Scale, {{0, 1}, {length * 0.3f, scaleTo, Ease::Out}, {length, scaleTo * 0.6f}});
    clip.Track("", AnimProperty::Alpha, {{0, 1}, {length * 0.4f, 1}, {length, 0, Ease::In}});
    clip.Track("", AnimProperty::PositionY, {{0, 0}, {length, 0.6f, Ease::Out}}, true);
    return clip;
}

// Shows the named children one after another by switching them active, one track for each. Four
// frames at 8 fps last 0.125 s each and loop every 0.5 s; the third is on from 0.25 to 0.375. The
// fps must be above 0.
AnimationClip RaceArt::FrameCycle(const std::string& name, const std::vector<std::string>& frames, float fps) {
    const float frameTime = 1 / fps;
    const float length = frameTime * static_cast<float>(frames.size());
    AnimationClip clip{name, length, true, {}};
    int index = 0;
    for (const std::string& frame : frames) {
        const float on = frameTime * static_cast<float>(index);
        std::vector<Keyframe> keys;
        keys.push_back({0, index == 0 ? 1.0f : 0.0f, Ease::Step});
        if (index > 0) keys.push_back({on, 1, Ease::Step});
        keys.push_back({on + frameTime, 0, Ease::Step});
        // The closing key repeats the value at time 0, so the first frame is already on when the
        // loop starts again and the others are off.
        keys.push_back({length, index == 0 ? 1.0f : 0.0f, Ease::Step});
        clip.Track(frame, AnimProperty::Active, keys);
        ++index;
    }
    return clip;
}

} // namespace brivex
