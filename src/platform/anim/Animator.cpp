/*
 * Plays keyframed clips by writing object properties as time passes. Play() turns a state's tracks
 * into bindings, each with its track, its target and the property's value at the start, and shows
 * the first pose. Update() moves the time on, and Evaluate() samples every binding and writes the
 * result. Read() and Write() must agree on what each property means, since a relative track adds
 * to what Read() gave.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tintable.h"

namespace brivex {
namespace {
// Maps progress 0..1 through a segment to eased progress, with both ends fixed. InOut joins two
// parabolas at the middle: 0.25 gives 0.125 and 0.75 gives 0.875. Step stays on the old key's
// value until the new key's time is reached.
float Shape(float t, Ease ease) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - (1 - t) * (1 - t);
    case Ease::InOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Step: return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

Tintable* TintOf(GameObject& o) {
    for (const auto& c : o.components()) {
        if (auto* t = dynamic_cast<Tintable*>(c.get())) return t;
    }
    return nullptr;
}
} // namespace

AnimationClip& AnimationClip::Track(std::string path, AnimProperty property, std::vector<Keyframe> keys, bool relative) {
    tracks.push_back({std::move(path), property, std::move(keys), relative});
    return *this;
}

void Animator::AddState(AnimationClip clip) {
    // The name is copied out first because the clip is moved from on the next line. A clip with a
    // name already present replaces the earlier one.
    std::string name = clip.name;
    states_[name] = std::move(clip);
}

void Animator::OnEnable() {
    // Every time the object is shown, not only the first: a panel opened again plays its opening
    // again, from wherever its closing left it.
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Play(const std::string& state) {
    auto it = states_.find(state);
    // Leaves before anything is touched, so a state already playing goes on.
    if (it == states_.end()) return;
    // Relative tracks of the state being left go back to their base before the new one starts.
    for (const Binding& b : bindings_) {
        if (b.track->relative) Write(*b.target, b.track->property, b.base);
    }
    current_ = state;
    time_ = 0;
    playing_ = true;
    bindings_.clear();
    for (const AnimationTrack& track : it->second.tracks) {
        GameObject* target = &gameObject();
        if (!track.path.empty()) {
            Transform* t = transform().Find(track.path);
            // A track whose child is not found is left out; the others still play.
            if (!t) continue;
            target = &t->gameObject();
        }
        // The base is read after the old relative tracks were undone and before Evaluate() writes.
        // A bob of +2 on a position of 10, started again midway, thus finds 10 and not 12.
        bindings_.push_back({&track, target, Read(*target, track.property)});
    }
    Evaluate();
}

// The object keeps its last pose, relative offsets included, until the next Play() puts them back.
void Animator::Stop() { playing_ = false; }

void Animator::Update() {
    if (!playing_) return;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time_ += dt * speed;
    // The name is sure to be found: playing_ becomes true only after Play() has found the state,
    // and states are not removed.
    const AnimationClip& clip = states_.at(current_);
    if (time_ >= clip.length) {
        // A loop keeps the time that ran over: 2.5 in a clip of length 1 goes on at 0.5. A clip of
        // length 0 ends instead, as fmod by zero gives no number.
        if (clip.loop && clip.length > 0) {
            time_ = std::fmod(time_, clip.length);
        } else {
            // Set to the exact end so that the last pose is written in full, however far the frame
            // overshot.
            time_ = clip.length;
            Evaluate();
            playing_ = false;
            return;
        }
    }
    Evaluate();
}

void Animator::Evaluate() {
    for (const Binding& b : bindings_) {
        if (b.target->isDestroyed()) continue;
        const float v = Sample(b.track->keys, time_);
        Write(*b.target, b.track->property, b.track->relative ? b.base + v : v);
    }
}

float Animator::Sample(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Where two keys share a time, the first still counts at that moment and the second from
        // just after it, which makes a jump.
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            const float f = span > 0 ? (t - a.time) / span : 1;
            return a.value + (b.value - a.value) * Shape(f, b.ease);
        }
    }
    return keys.back().value;
}

float Animator::Read(GameObject& target, AnimProperty p) {
    Transform& t = target.transform();
    switch (p) {
    case AnimProperty::PositionX: return t.localPosition().x;
    case AnimProperty::PositionY: return t.localPosition().y;
    case AnimProperty::Scale:
    // Scale is read from x alone, though Write() sets x and y together.
    case AnimProperty::ScaleX: return t.localScale().x;
    case AnimProperty::ScaleY: return t.localScale().y;
    case AnimProperty::Rotation: return t.localRotation();
    case AnimProperty::Active: return target.activeSelf() ? 1.0f : 0.0f;
    default: break;
    }
    Tintable* tint = TintOf(target);
    // An object with nothing to tint reads as white, and Write() leaves it alone.
    const Color c = tint ? tint->GetColor() : Color::White();
    switch (p) {
    case AnimProperty::ColorR: return c.r;
    case AnimProperty::ColorG: return c.g;
    case AnimProperty::ColorB: return c.b;
    default: return c.a;
    }
}

void Animator::Write(GameObject& target, AnimProperty p, float v) {
    Transform& t = target.transform();
    Vector3 pos = t.localPosition();
    Vector3 scale = t.localScale();
    switch (p) {
    case AnimProperty::PositionX: pos.x = v; t.SetLocalPosition(pos); return;
    case AnimProperty::PositionY: pos.y = v; t.SetLocalPosition(pos); return;
    case AnimProperty::Scale: t.SetLocalScale({v, v, scale.z}); return;
    case AnimProperty::ScaleX: scale.x = v; t.SetLocalScale(scale); return;
    case AnimProperty::ScaleY: scale.y = v; t.SetLocalScale(scale); return;
    case AnimProperty::Rotation: t.SetLocalRotation(v); return;
    // Active is sampled as a number like the rest, so between 0 and 1 it switches at the half.
    case AnimProperty::Active: target.SetActive(v >= 0.5f); return;
    default: break;
    }
    Tintable* tint = TintOf(target);
    if (!tint) return;
    Color c = tint->GetColor();
    switch (p) {
    case AnimProperty::ColorR: c.r = v; break;
    case AnimProperty::ColorG: c.g = v; break;
    case AnimProperty::ColorB: c.b = v; break;
    // Alpha is held to 0..1, as a relative track can go past either end; the other channels are
    // written as they come.
    default: c.a = Clamp01(v); break;
    }
    tint->SetColor(c);
}

} // namespace brivex
