/*
 * Runs the frame loop and owns what lives in it. Step advances the clock, then drives components,
 * physics, routines, destroys and scene loads in a fixed order, with the services' hooks around
 * them. Starts, destroys and asynchronous scene loads are left as requests that a later point of
 * the frame carries out. Objects own their components, while components_ and pendingStart_ hold
 * plain pointers, so both must be pruned of destroyed components before objects_ frees them.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "platform/Log.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"

namespace brivex {
namespace {
World* g_current = nullptr;
// Every world alive, oldest first: when the current one goes, the newest left takes over (a test
// that makes a second world for a moment gets its own back).
std::vector<World*> g_alive;
constexpr int kSurvivorScene = -1;
} // namespace

// One counter serves the whole process, so a service type has the same slot in every world; a
// world that lacks the service just has a null or missing entry there.
size_t detail::NextServiceSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

World::World() : random_(std::make_unique<Random>(1)), physics_(std::make_unique<Physics2D>()) {
    g_alive.push_back(this);
    g_current = this;
}

World::~World() {
    tearingDown_ = true;
    // OnDestroy code that asks for World::Current() must reach the world being torn down, even
    // when another was current.
    g_current = this;
    std::vector<GameObject*> roots = RootObjects();
    for (GameObject* root : roots) DestroyNow(root);
    std::erase_if(objects_, [](const auto& o) { return o->destroyRequested_; });
    routines_.clear();
    // The lookup table goes first, so a service that looks up another from its destructor gets
    // null and not a freed pointer.
    services_.clear();
    // Services go in reverse order of creation: later ones may lean on earlier ones.
    while (!ownedServices_.empty()) ownedServices_.pop_back();
    std::erase(g_alive, this);
    if (g_current == this) g_current = g_alive.empty() ? nullptr : g_alive.back();
}

World& World::Current() {
    if (!g_current) {
        Log::Error("no game world is running");
        std::terminate();
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // An object made under a survivor takes its id and so counts as a survivor as well.
    raw->sceneId_ = parent ? parent->gameObject().sceneId_ : currentSceneId_;
    objects_.push_back(std::move(object));
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

void World::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyRequested_) return;
    // Only queued here: the object stays alive and findable until ProcessDestroys. A time of -1
    // means the next pass; with the clock at 10, a delay of 2.5 gives 12.5.
    pendingDestroys_.push_back({object, delay > 0 ? time_.time + delay : -1.0});
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Made a root first, because ReplaceScene looks at the ids of roots and destroys whole
    // subtrees with them.
    object->transform().SetParent(nullptr);
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->sceneId_ = kSurvivorScene;
        for (Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
    }
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& o : objects_) {
        if (!o->destroyRequested_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* World::FindByPath(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyRequested_ || o->transform().parent() || o->name_ != rootName) continue;
        if (slash == std::string::npos) return o.get();
        if (Transform* t = o->transform().Find(std::string_view(path).substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->transform().parent() && !o->destroyRequested_) roots.push_back(o.get());
    }
    return roots;
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    // fn must not create objects, since growing objects_ would break this loop.
    for (const auto& o : objects_) {
        if (!o->destroyRequested_) fn(*o);
    }
}

// ---- components -------------------------------------------------------------------------

void World::RegisterComponent(Component* c) { components_.push_back(c); }

void World::ActivateComponent(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        // Set before the call, so that an activation from inside Awake does not run it again.
        c->awoken_ = true;
        c->Awake();
        if (c->destroyed_ || !c->owner_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
        if (!c->started_) pendingStart_.push_back(c);
    }
}

void World::DeactivateComponent(Component* c, bool stopRoutines) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (stopRoutines) StopRoutinesOf(c);
}

void World::RunStarts() {
    // Start may create objects whose components start in the same pass.
    for (int guard = 0; guard < 16 && !pendingStart_.empty(); ++guard) {
        std::vector<Component*> batch;
        // Swapped out so that components queued by a Start land in a fresh list and not in the one
        // being walked. After 16 passes the rest wait for the next call, which keeps an endless
        // chain of Starts from hanging the frame.
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunFixedStep() {
    RunStarts();
    ++time_.fixedStepCount;
    time_.inFixedStep = true;
    // The count is fixed up front, so components attached during the pass wait for the next one;
    // going by index survives the list growing.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && !c->destroyed_ && c->enableCalled_) c->FixedUpdate();
    }
    time_.inFixedStep = false;
    physics_->Step();
    RunFixedStepRoutines();
}

void World::RunFixedStepRoutines() {
    // By index: a resumed routine may start others (appended, and looked at in this pass too).
    for (size_t i = 0; i < routines_.size(); ++i) {
        const detail::RoutineState& r = *routines_[i];
        if (r.done || r.stopped || r.handle.promise().wait.kind != detail::WaitKind::FixedSteps) continue;
        if (!IsWaitOver(r.handle.promise().wait, false)) continue;
        // Holds the state itself, since a resumed routine may grow routines_ and move its
        // elements.
        const std::shared_ptr<detail::RoutineState> held = routines_[i];
        Resume(held);
    }
}

void World::RunUpdates() {
    RunStarts();
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && !c->destroyed_ && c->enableCalled_) c->Update();
    }
}

// ---- routines ---------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    return RoutineHandle(StartRoutineState(owner, std::move(routine)));
}

std::shared_ptr<detail::RoutineState> World::StartRoutineState(Component* owner, Routine routine) {
    if (!routine.valid()) return nullptr;
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().owner = owner;
    state->owner = owner;
    routines_.push_back(state);
    // Runs the routine up to its first wait before the caller gets the handle, so a short one may
    // already be done.
    Resume(state);
    return state;
}

void World::Resume(const std::shared_ptr<detail::RoutineState>& state) {
    if (state->done || state->stopped || state->running) return;
    auto previous = running_;
    running_ = state;
    state->running = true;
    state->handle.promise().wait = {};
    state->handle.resume();
    state->running = false;
    running_ = previous;
    if (!state->handle.done()) return;
    state->done = true;
    // A failure is logged and goes no further: the routine counts as done and a waiting parent
    // still continues.
    if (auto error = state->handle.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("a routine failed: ") + e.what());
        } catch (...) {
            Log::Error("a routine failed");
        }
    }
    // The routine that awaited this one goes on at once, as if it had never paused.
    if (auto parent = state->parent.lock()) {
        const auto& w = parent->handle.promise().wait;
        if (w.kind == detail::WaitKind::Routine && w.child == state) Resume(parent);
    }
}

void World::StopRoutinesOf(Component* owner) {
    for (auto& r : routines_) {
        // Marked here and erased later by RunRoutines or ReplaceScene, so this can be called while
        // routines_ is being walked.
        if (r->owner == owner) r->stopped = true;
    }
}

double World::SecondsToNextTimedWait(double longest) const {
    double soonest = longest;
    for (const auto& r : routines_) {
        if (!r || r->done || r->stopped || !r->handle) continue;
        const detail::WaitState& w = r->handle.promise().wait;
        if (w.kind == detail::WaitKind::RealSeconds) {
            soonest = std::min(soonest, w.until - time_.unscaledTime);
        } else if (w.kind == detail::WaitKind::ScaledSeconds && time_.timeScale > 0) {
            // Scaled time left is turned into real time: 2 scaled seconds at a scale of 0.5 take 4
            // real ones.
            soonest = std::min(soonest, (w.until - time_.time) / time_.timeScale);
        }
    }
    if (time_.timeScale > 0) {
        for (const PendingDestroy& d : pendingDestroys_) soonest = std::min(soonest, (d.at - time_.time) / time_.timeScale);
    }
    // Overdue waits and immediate destroys, queued at -1, come out negative and count as due now.
    return std::max(soonest, 0.0);
}

bool World::IsWaitOver(const detail::WaitState& w, bool endOfFrame) const {
    switch (w.kind) {
    case detail::WaitKind::None: return true;
    case detail::WaitKind::ScaledSeconds: return time_.time >= w.until - 1e-9;
    case detail::WaitKind::FixedSteps: return time_.fixedStepCount >= w.fixedStep;
    case detail::WaitKind::RealSeconds: return time_.unscaledTime >= w.until - 1e-9;
    case detail::WaitKind::NextFrame: return time_.frameCount > w.frame;
    case detail::WaitKind::EndOfFrame:
        // A wait flagged takenAtEndOfFrame needs a later frame than its own, so a routine that
        // waits again during this phase is not resumed twice in one frame.
        return endOfFrame && (w.frame < time_.frameCount || !w.takenAtEndOfFrame);
    case detail::WaitKind::Until: return !w.condition || w.condition();
    case detail::WaitKind::Routine: return !w.child || w.child->done || w.child->stopped;
    }
    return true;
}

void World::RunRoutines(bool endOfFrame) {
    inEndOfFramePhase_ = endOfFrame;
    // Shared copies keep the states alive and the loop steady while routines start others, which
    // wait for the next pass. The flags are checked in the loop because an earlier routine may
    // have stopped or finished a later one.
    const std::vector<std::shared_ptr<detail::RoutineState>> snapshot = routines_;
    for (const auto& r : snapshot) {
        if (r->done || r->stopped) continue;
        const auto& w = r->handle.promise().wait;
        const bool isEofWait = w.kind == detail::WaitKind::EndOfFrame;
        if (isEofWait != endOfFrame) continue;
        if (IsWaitOver(w, endOfFrame)) Resume(r);
    }
    inEndOfFramePhase_ = false;
    // A stopped routine takes the routine it was waiting on with it.
    bool changed = true;
    // Repeats because a child may stand before its parent in the list: with C waited on by B and B
    // by A, stopping A reaches B and then C.
    while (changed) {
        changed = false;
        for (auto& r : routines_) {
            if (!r->stopped) continue;
            auto& child = r->handle.promise().wait.child;
            if (child && !child->stopped && !child->done) {
                child->stopped = true;
                changed = true;
            }
        }
    }
    std::erase_if(routines_, [](const auto& r) { return (r->done || r->stopped) && !r->running; });
}

// ---- destroys and scenes ----------------------------------------------------------------

void World::ProcessDestroys() {
    if (pendingDestroys_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (const auto& p : pendingDestroys_) (p.at < 0 || p.at <= time_.time ? due : later).push_back(p);
    // Stored before destroying, so requests made by OnDestroy are kept for a later frame.
    pendingDestroys_ = std::move(later);
    // An object named twice, or gone with its parent, is skipped by its flag, which can still be
    // read because the memory is freed only below.
    for (const auto& p : due) DestroyNow(p.object);
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const auto& o) { return o->destroyRequested_; });
}

void World::DestroyNow(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    // Is the pointer still ours? A delayed destroy may name an object that went with its parent.
    std::vector<GameObject*> order{object};
    // By index, since order grows as it is walked. Root R with children A and B, and C under A,
    // gives R, A, B, C.
    for (size_t i = 0; i < order.size(); ++i) {
        for (Transform* child : order[i]->transform().children()) order.push_back(&child->gameObject());
    }
    for (GameObject* o : order) o->destroyRequested_ = true;
    for (GameObject* o : order) {
        for (auto& c : o->components_) {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* o : order) {
        for (auto& c : o->components_) {
            StopRoutinesOf(c.get());
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
        }
    }
    // References read as empty only now, so OnDestroy still reaches its neighbours.
    for (GameObject* o : order) {
        registry_.Release(o->id_);
        for (auto& c : o->components_) registry_.Release(c->id_);
    }
    // Links inside the subtree stay, as it goes as a whole; only the outer parent has to forget
    // it.
    object->transform().DetachFromParent();
    // Delayed destroys of these objects must go before their memory does.
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) { return p.object->destroyRequested_; });
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool World::HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->scene = name;
    if (!HasScene(name)) {
        Log::Error("cannot load the scene \"" + name + "\": no scene of that name is built into the game");
        op->failed = true;
        op->isDone = true;
        return op;
    }
    // The newer request wins; the older is closed as failed so that code polling isDone does not
    // wait forever.
    if (pendingLoad_) pendingLoad_->failed = true, pendingLoad_->isDone = true;
    pendingLoad_ = op;
    return op;
}

bool World::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("cannot load the scene \"" + name + "\": no scene of that name is built into the game");
        return false;
    }
    ReplaceScene(name);
    return true;
}

void World::ProcessSceneLoad() {
    if (!pendingLoad_) return;
    // Taken out first, so a load requested by the scene builder is kept for the next frame.
    auto op = std::move(pendingLoad_);
    pendingLoad_.reset();
    ReplaceScene(op->scene);
    op->isDone = true;
}

void World::ReplaceScene(const std::string& name) {
    for (size_t i = 0; i < ownedServices_.size(); ++i) ownedServices_[i]->OnSceneUnload();
    for (GameObject* root : RootObjects()) {
        if (root->sceneId_ != kSurvivorScene) DestroyNow(root);
    }
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const auto& o) { return o->destroyRequested_; });
    std::erase_if(routines_, [](const auto& r) { return (r->done || r->stopped) && !r->running; });
    // Raised before the builder runs, so the objects it makes carry the new id.
    ++currentSceneId_;
    currentScene_ = name;
    scenes_.at(name)(*this);
}

// ---- the frame --------------------------------------------------------------------------

void World::Step(float realDelta) {
    g_current = this;
    ++time_.frameCount;
    // A hitch of 0.5 s with a maximum of 0.1 simulates 0.1 s at scale 1, five fixed steps of 0.02,
    // while unscaledTime moves on by the full 0.5.
    const float clamped = std::min(std::max(realDelta, 0.0f), time_.maximumDeltaTime);
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;

    for (size_t i = 0; i < ownedServices_.size(); ++i) ownedServices_[i]->BeginFrame();

    time_.fixedAccumulator += time_.deltaTime;
    // The small tolerance keeps rounding from putting off a step that is due; what remains carries
    // over to the next frame.
    while (time_.fixedAccumulator >= time_.fixedDeltaTime - 1e-7) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        poses_.BeforeStep();
        RunFixedStep();
        poses_.AfterStep();
    }
    RunUpdates();
    RunRoutines(false);
    ProcessDestroys();
    ProcessSceneLoad();
    // How far the frame stands between two steps: 0.005 s left over of a 0.02 s step gives 0.25.
    const double stepFraction = time_.fixedDeltaTime > 0 ? time_.fixedAccumulator / time_.fixedDeltaTime : 1.0;
    poses_.ShowBetweenSteps(static_cast<float>(stepFraction));
    for (size_t i = 0; i < ownedServices_.size(); ++i) ownedServices_[i]->Render();
    poses_.ShowStepped();
    RunRoutines(true);
    for (size_t i = 0; i < ownedServices_.size(); ++i) ownedServices_[i]->EndFrame();
}

} // namespace brivex
