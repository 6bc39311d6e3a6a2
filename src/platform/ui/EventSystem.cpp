/*
 * Turns the pointer and wheel events of Input into handler calls on UI objects. BeginFrame hands
 * them to Process, which flips them to y-up coordinates and passes pointer phases to Down, Move or
 * Release; these share one PointerState per pointer id in pointers_. They raycast, report hover
 * changes, and climb the parents to find the object whose handlers Execute calls. Handlers run in
 * the middle of these steps, so the order in which state is stored and calls are made matters.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/UiDrawOrder.h"

namespace brivex {
namespace {

// The handlers of type H on one object, among its active and enabled components.
template <typename H>
std::vector<H*> HandlersOn(GameObject& object) {
    std::vector<H*> out;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    }
    return out;
}

// The nearest object from start upwards that handles H.
template <typename H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (!HandlersOn<H>(*o).empty()) return o;
    }
    return nullptr;
}

// The handlers are gathered before the first is called, so one that adds a component does not
// alter the list being walked. A null object is ignored, which covers failed searches and emptied
// references.
template <typename H, typename Fn>
void Execute(GameObject* object, Fn&& fn) {
    if (!object) return;
    for (H* h : HandlersOn<H>(*object)) fn(*h);
}

std::vector<Ref<GameObject>> ChainOf(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        chain.push_back(o);
    }
    return chain;
}

// The nearest object from start upwards that takes part in drags (any of the three drag handlers).
GameObject* FindDragTarget(GameObject* start) {
    for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (!HandlersOn<IDragHandler>(*o).empty() || !HandlersOn<IBeginDragHandler>(*o).empty() ||
            !HandlersOn<IEndDragHandler>(*o).empty()) {
            return o;
        }
    }
    return nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& v, const Ref<GameObject>& o) {
    return std::find(v.begin(), v.end(), o) != v.end();
}

} // namespace

EventSystem& EventSystem::Ensure(World& world) {
    if (EventSystem* existing = world.Service<EventSystem>()) return *existing;
    if (!world.Service<Input>()) world.SetService(std::make_unique<Input>());
    return *world.SetService(std::make_unique<EventSystem>(world));
}

void EventSystem::BeginFrame() {
    const Input* input = world_.Service<Input>();
    if (!input) return;
    if (!pointers_.empty()) ForgetDestroyedObjects();
    for (const PointerEvent& e : input->PointerEvents()) Process(e);
    for (const ScrollEvent& e : input->ScrollEvents()) Process(e);
}

int EventSystem::pressedPointerCount() const {
    return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(), [](const auto& p) { return p.second.pressed; }));
}

// Only the references go; the entry stays, so a finger whose object was destroyed still counts as
// pressed until it is lifted.
void EventSystem::ForgetDestroyedObjects() {
    for (auto& [id, s] : pointers_) {
        if (!s.press) s.press.Reset();
        if (!s.drag) s.drag.Reset();
        std::erase_if(s.hovered, [](const Ref<GameObject>& o) { return !o; });
    }
}

void EventSystem::Process(const PointerEvent& event) {
    const Vector2 screen = Canvas::ScreenSizeOf(world_);
    // Flips y from a top to a bottom origin: on a screen 1080 high, an event at y 100 becomes 980.
    const Vector2 pos{event.screen.x, screen.y - event.screen.y};
    switch (event.phase) {
    case PointerPhase::Down: Down(event.pointerId, pos); break;
    case PointerPhase::Move: Move(event.pointerId, pos); break;
    case PointerPhase::Up: Release(event.pointerId, pos, false); break;
    case PointerPhase::Cancel: Release(event.pointerId, pos, true); break;
    }
}

void EventSystem::Process(const ScrollEvent& event) {
    const Vector2 screen = Canvas::ScreenSizeOf(world_);
    PointerEventData data;
    data.position = {event.screen.x, screen.y - event.screen.y};
    data.pointerEnter = RaycastYUp(data.position);
    data.scrollDelta = event.amount;
    Execute<IScrollHandler>(FindHandler<IScrollHandler>(data.pointerEnter), [&data](IScrollHandler& h) { h.OnScroll(data); });
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPx) const {
    const Vector2 screen = Canvas::ScreenSizeOf(world_);
    return RaycastYUp({screenPx.x, screen.y - screenPx.y});
}

GameObject* EventSystem::RaycastYUp(Vector2 pos) const { return UiDrawOrder::TopmostAt(world_, pos); }

PointerEventData EventSystem::MakeData(int id, const PointerState& s, GameObject* hit, Vector2 delta) const {
    PointerEventData d;
    d.pointerId = id;
    d.position = s.position;
    d.pressPosition = s.pressPosition;
    d.delta = delta;
    d.pointerPress = s.press.Get();
    d.pointerEnter = hit;
    d.dragging = s.dragging;
    d.eligibleForClick = s.eligibleForClick;
    return d;
}

// Compares the old and new chains, so moving between two buttons of one panel exits the first and
// enters the second while the panel hears nothing. Exits go out before enters, each from the child
// upwards. The new chain is stored before any handler runs.
void EventSystem::UpdateHover(int id, PointerState& s, GameObject* hit) {
    const std::vector<Ref<GameObject>> now = ChainOf(hit);
    const std::vector<Ref<GameObject>> before = s.hovered;
    s.hovered = now;
    PointerEventData d = MakeData(id, s, hit, {});
    for (const Ref<GameObject>& o : before) {
        if (!Contains(now, o)) Execute<IPointerExitHandler>(o.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    for (const Ref<GameObject>& o : now) {
        if (!Contains(before, o)) Execute<IPointerEnterHandler>(o.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

void EventSystem::Down(int id, Vector2 pos) {
    // A second down without an up cancels the old press at its last position, so its object still
    // gets a pointer up but no click.
    if (pointers_.count(id) && pointers_[id].pressed) Release(id, pointers_[id].position, true);
    PointerState& s = pointers_[id];
    s.position = s.pressPosition = pos;
    s.pressed = true;
    s.dragging = false;
    GameObject* hit = RaycastYUp(pos);
    UpdateHover(id, s, hit);
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    // An object that handles only clicks is remembered as the press too, or Release could not
    // match it; the pointer down below goes only to a down handler.
    s.press = press ? press : FindHandler<IPointerClickHandler>(hit);
    s.drag = FindDragTarget(hit);
    s.eligibleForClick = true;
    PointerEventData d = MakeData(id, s, hit, {});
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Move(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    // An unpressed pointer only hovers. Its entry is made on demand and dropped once it is over
    // nothing.
    if (it == pointers_.end() || !it->second.pressed) {
        if (!hoverWithoutPress) return;
        PointerState& s = pointers_[id];
        s.position = pos;
        UpdateHover(id, s, RaycastYUp(pos));
        if (s.hovered.empty()) pointers_.erase(id);
        return;
    }
    PointerState& s = it->second;
    const Vector2 delta = pos - s.position;
    s.position = pos;
    GameObject* hit = RaycastYUp(pos);
    UpdateHover(id, s, hit);
    // Distance is measured from the press, not the last event: with a threshold of 10, a press at
    // (100, 100) moved to (106, 100) is no drag yet, but at (106, 108) it is exactly 10 away and
    // starts one.
    if (s.drag && !s.dragging && (pos - s.pressPosition).Length() >= dragThreshold) {
        s.dragging = true;
        PointerEventData d = MakeData(id, s, hit, delta);
        // Begin drag reports the point of the press; the same event then also reaches OnDrag below
        // with the current position.
        d.position = s.pressPosition;
        Execute<IBeginDragHandler>(s.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A drag taken by another object (a scroll view under a button) ends the press.
        if (s.press != s.drag) {
            Execute<IPointerUpHandler>(s.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // With press emptied, Release sends no second pointer up.
            s.press.Reset();
            s.eligibleForClick = false;
        }
    }
    if (s.dragging) {
        PointerEventData d = MakeData(id, s, hit, delta);
        Execute<IDragHandler>(s.drag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::Release(int id, Vector2 pos, bool cancelled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.pressed) return;
    // The lift may be at a point no move reported, so hover and drag are brought up to date first.
    if (!(pos == it->second.position)) Move(id, pos);
    // Looked up again because handlers called by Move may have changed pointers_.
    it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and erased before the handlers below run, so they already find this finger lifted.
    // The order is up, click, end drag, exit.
    PointerState s = it->second;
    pointers_.erase(it);
    GameObject* hit = RaycastYUp(pos);
    PointerEventData d = MakeData(id, s, hit, {});
    Execute<IPointerUpHandler>(s.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* press = s.press.Get();
    // The search climbs from the object under the lift, so lifting over a button's child can still
    // click the button.
    if (!cancelled && press && s.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (s.dragging) Execute<IEndDragHandler>(s.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    UpdateHover(id, s, nullptr);
}

} // namespace brivex
