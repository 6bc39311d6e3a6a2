/*
 * Works out world values by walking up the parent links on each call, with nothing cached, so a
 * change to a parent shows in its children at once. Going out to world space, a point is scaled,
 * rotated and then moved at each level; coming back undoes those steps in reverse, outermost
 * parent first. Reparenting changes parent_ and the parent's children_ list together, and both
 * must agree for paths and sibling order to work.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace brivex {
namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

// With scale 2, rotation 90 and position (5, 0), the local point (1, 0) becomes (2, 0), then about
// (0, 2), then (5, 2).
Vector2 Transform::TransformPoint(Vector2 local) const {
    Vector2 p{local.x * localScale_.x, local.y * localScale_.y};
    p = Rotate(p, localRotation_);
    p = p + localPosition_.xy();
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    Vector2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = p - localPosition_.xy();
    p = Rotate(p, -localRotation_);
    // A scale of 0 flattens its axis and cannot be undone, so that coordinate comes back as 0 and
    // no division by zero happens.
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vector3 Transform::position() const {
    const Vector2 p = parent_ ? parent_->TransformPoint(localPosition_.xy()) : localPosition_.xy();
    // Depth is a plain sum up the chain; the parents' scale does not touch it.
    const float z = localPosition_.z + (parent_ ? parent_->position().z : 0);
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 worldPosition) {
    if (!parent_) {
        localPosition_ = worldPosition;
        return;
    }
    const Vector2 local = parent_->InverseTransformPoint(worldPosition.xy());
    localPosition_ = {local.x, local.y, worldPosition.z - parent_->position().z};
}

float Transform::rotation() const { return localRotation_ + (parent_ ? parent_->rotation() : 0); }

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vector3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return; // would make a loop
    const Vector3 worldPos = position();
    const float worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    // Read before the links change, so that OnHierarchyChanged gets the state from before the
    // move.
    const bool wasActive = owner_.activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // Runs after parent_ is switched, since it converts through the new parent.
        SetPosition(worldPos);
        localRotation_ = worldRot - (parent_ ? parent_->rotation() : 0);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    owner_.OnHierarchyChanged(wasActive);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the largest index means the end: moving A to 2 in A, B, C
    // gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path skips the loop and gives this transform itself.
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so a transform counts as a child of itself; a null ancestor gives
    // false.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

} // namespace brivex
