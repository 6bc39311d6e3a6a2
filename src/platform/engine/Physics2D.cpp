/*
 * Finds overlapping collider boxes and turns changes in that set into enter and exit events.
 * Colliders register when enabled; Step rebuilds the set of touching pairs, compares it with
 * contacts_, stores it, then sends exits before enters. Handlers run in the middle of this and may
 * register or unregister colliders, which is why the lists being walked are local copies.
 */
#include "platform/engine/Physics2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace brivex {

Rect Collider2D::WorldBounds() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Vector2 center = t.TransformPoint(offset);
    // A mirrored object has a negative scale; the absolute value keeps width and height positive,
    // as the overlap tests need.
    const float w = std::abs(size.x * scale.x), h = std::abs(size.y * scale.y);
    return {center.x - w / 2, center.y - h / 2, w, h};
}

void Collider2D::OnEnable() { world().physics().Register(this); }
void Collider2D::OnDisable() { world().physics().Unregister(this); }
// Harmless after OnDisable has already unregistered it, since Unregister returns early when
// registered_ is false.
void Collider2D::OnDestroy() { world().physics().Unregister(this); }

Physics2D::Physics2D() = default;

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    // Both cells are written so that the answer doesn't depend on the order of the two layers.
    ignore_[static_cast<size_t>(a * kLayerCount + b)] = ignore;
    ignore_[static_cast<size_t>(b * kLayerCount + a)] = ignore;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
    // A layer outside the matrix counts as ignored, so its colliders meet nothing.
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
    return ignore_[static_cast<size_t>(a * kLayerCount + b)];
}

void Physics2D::ResetLayerMatrix() { ignore_.reset(); }

void Physics2D::Register(Collider2D* c) {
    if (c->registered_) return;
    c->registered_ = true;
    // Each registration takes a new id, so a collider that is disabled and enabled again starts
    // new contacts under new keys.
    c->physicsId_ = nextId_++;
    colliders_.push_back(c);
}

void Physics2D::Unregister(Collider2D* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // The pairs are taken out of contacts_ before any event goes out, because a handler may
    // unregister another collider and change the map.
    std::vector<Pair> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.first == c || it->second.second == c) {
            ended.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [a, b] : ended) SendExit(a, b);
}

bool Physics2D::Meets(const Collider2D* a, const Collider2D* b) const {
    if (&a->gameObject() == &b->gameObject()) return false;
    return !GetIgnoreLayerCollision(a->gameObject().layer(), b->gameObject().layer());
}

void Physics2D::Step() {
    struct Entry {
        Collider2D* c;
        Rect r;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (Collider2D* c : colliders_) entries.push_back({c, c->WorldBounds()});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Equal left edges fall back to the id, which keeps the order the same from run to run.
        return a.r.x != b.r.x ? a.r.x < b.r.x : a.c->physicsId_ < b.c->physicsId_;
    });

    std::map<Key, Pair> now;
    for (size_t i = 0; i < entries.size(); ++i) {
        const float right = entries[i].r.x + entries[i].r.width;
        // Entries are sorted by left edge, so the first one starting at or beyond this right edge
        // ends the search. With boxes starting at 0, 1 and 5 and the first 2 wide, it is tested
        // against the second only.
        for (size_t j = i + 1; j < entries.size() && entries[j].r.x < right; ++j) {
            if (!entries[i].r.Overlaps(entries[j].r) || !Meets(entries[i].c, entries[j].c)) continue;
            Collider2D* a = entries[i].c;
            Collider2D* b = entries[j].c;
            // The lower id goes first, so a pair has the same key in every step even when the
            // boxes swap sides.
            if (a->physicsId_ > b->physicsId_) std::swap(a, b);
            now.emplace(Key{a->physicsId_, b->physicsId_}, Pair{a, b});
        }
    }

    std::vector<Pair> entered, exited;
    for (const auto& [key, pair] : now) {
        if (!contacts_.count(key)) entered.push_back(pair);
    }
    for (const auto& [key, pair] : contacts_) {
        if (!now.count(key)) exited.push_back(pair);
    }
    // Stored before any handler runs, so that an Unregister made from a handler finds the current
    // pairs and ends them.
    contacts_ = std::move(now);
    // A handler may disable a collider of a later pair; such a pair then has ended already.
    for (auto& [a, b] : exited) SendExit(a, b);
    for (auto& [a, b] : entered) {
        if (a->registered_ && b->registered_) SendEnter(a, b);
    }
}

namespace {
template <typename Fn>
void ForEachLiveComponent(GameObject& object, Fn fn) {
    // The count is taken up front, so components added by a handler are not called; the second
    // bound in the loop covers a list that shrinks.
    const size_t count = object.components().size();
    for (size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->enabled() && !object.isDestroyed()) fn(*c);
    }
}
} // namespace

void Physics2D::SendEnter(Collider2D* a, Collider2D* b) {
    ForEachLiveComponent(a->gameObject(), [&](Component& c) { c.OnTriggerEnter2D(*b); });
    if (!b->registered_) return;
    ForEachLiveComponent(b->gameObject(), [&](Component& c) { c.OnTriggerEnter2D(*a); });
}

void Physics2D::SendExit(Collider2D* a, Collider2D* b) {
    ForEachLiveComponent(a->gameObject(), [&](Component& c) { c.OnTriggerExit2D(*b); });
    ForEachLiveComponent(b->gameObject(), [&](Component& c) { c.OnTriggerExit2D(*a); });
}

} // namespace brivex
