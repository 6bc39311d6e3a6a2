#pragma once
// What the race scene and its template builders share to put art on objects: sprites from the
// game's art (SceneSprite), sprite objects with a tint for the animator, collider children that
// pass contacts to their parent, and the small procedural clips of the race's animated parts.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Math.h"

namespace brivex {

class GameObject;
class SpriteRenderer;
class Transform;
class World;
struct Sprite;

class RaceArt {
public:
    // The sprite of that address and name (name empty: the address's own sprite), or nullptr.
    static const Sprite* FindSprite(const std::string& address, const std::string& name = "");
    // An anchor of a sprite in its local units, or the fallback when the sprite or anchor is missing.
    static Vector2 Anchor(const Sprite* sprite, const std::string& anchor, Vector2 fallback);

    static GameObject* CreateSprite(World& world, const std::string& name, Transform* parent, const Sprite* sprite,
                                    int sortingOrder, Vector3 localPosition = {});
    // A trigger box on a child of parent, on the given layer, that passes the contacts of the
    // layers in relayMask to the parent's behaviours (0: no relay).
    static GameObject* CreateColliderChild(World& world, Transform* parent, Vector2 size, int layer,
                                           unsigned int relayMask, Vector2 offset = {});
    // Sets the layer of an object and of everything under it.
    static void SetLayerRecursively(GameObject& object, int layer);

    // Clips.
    static AnimationClip Bob(const std::string& name, float height, float period);
    static AnimationClip Blink(const std::string& name, const std::vector<std::string>& paths, float length);
    static AnimationClip Pulse(const std::string& name, float from, float to, float period);
    static AnimationClip Pop(const std::string& name, float scaleTo, float length);
    static AnimationClip FrameCycle(const std::string& name, const std::vector<std::string>& frames, float fps);
};

} // namespace brivex
