#pragma once
// Named animation states built in code: each state is a clip of keyframed tracks on this object or
// on a child found by path (position, scale, rotation, colour, alpha, active). Play(state) starts a
// state from its beginning; looping states run until another is played.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace brivex {

enum class AnimProperty { PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, ColorR, ColorG, ColorB, Alpha, Active };

enum class Ease { Linear, InOut, Out, In, Step };

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear; // of the segment that ends at this key
};

struct AnimationTrack {
    std::string path;          // child path from the animator's object; empty for the object itself
    AnimProperty property = AnimProperty::Alpha;
    std::vector<Keyframe> keys;
    // Relative tracks add their value to what the property was when the state began (a bob, a
    // shake) instead of setting it.
    bool relative = false;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    AnimationClip& Track(std::string path, AnimProperty property, std::vector<Keyframe> keys, bool relative = false);
};

class Animator : public Component {
public:
    void AddState(AnimationClip clip);
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }
    // Unknown names are ignored (the object simply keeps its look).
    void Play(const std::string& state);
    void Stop();
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    float stateTime() const { return time_; }
    float speed = 1;
    bool useUnscaledTime = false;
    std::string defaultState; // played from its start every time the object is enabled, when set

    // Samples the current state at its time now (also used by tests).
    void Evaluate();
    void Update() override;
    void OnEnable() override;

private:
    struct Binding {
        const AnimationTrack* track;
        class GameObject* target;
        float base;
    };
    static float Sample(const std::vector<Keyframe>& keys, float t);
    static float Read(GameObject& target, AnimProperty p);
    static void Write(GameObject& target, AnimProperty p, float v);

    std::map<std::string, AnimationClip> states_;
    std::string current_;
    std::vector<Binding> bindings_;
    float time_ = 0;
    bool playing_ = false;
};

} // namespace brivex
