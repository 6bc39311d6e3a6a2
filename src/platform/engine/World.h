#pragma once
// The game world: owns the objects of the current scene and those that survive scene loads, the
// clock, the routines, the registered scenes and the platform services. One world runs at a time
// (World::Current()); a test builds a fresh one so nothing leaks from one test to the next.
//
// A frame: services' BeginFrame (input) → fixed steps (scaled time, with trigger events and the
// routines whose fixed-step wait is over after each) → Update → routines → destroys and scene
// loads → services' Render (objects that move in the fixed step shown between their last two
// steps, see InterpolatedMotion) → end-of-frame waits → services' EndFrame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FixedStepPoses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace brivex {

class Physics2D;
class Random;

// A platform facility owned by the world (audio, assets, input, renderer, ads, ...).
class WorldService {
public:
    virtual ~WorldService() = default;
    virtual void BeginFrame() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // Called when the current scene is about to be replaced.
    virtual void OnSceneUnload() {}
};

namespace detail {
size_t NextServiceSlot();
// A small number per service type, so a lookup is an index and not a search.
template <typename T>
size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
}
} // namespace detail

template <typename T>
class SharedValue final : public WorldService {
public:
    T value{};
};

struct SceneLoadOperation {
    std::string scene;
    bool isDone = false;
    bool failed = false;
};

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool HasCurrent();

    // Objects
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Takes effect at the end of the frame (or after delay seconds of scaled time).
    void Destroy(GameObject* object, float delay = 0);
    void DontDestroyOnLoad(GameObject* object);
    GameObject* Find(const std::string& name) const;      // first active object of that name
    GameObject* FindByPath(const std::string& path) const; // "Root/Child/Leaf" from a root object
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return objects_.size(); }
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;
    // Ids of the live objects and components (see Ref).
    ObjectRegistry& objects() { return registry_; }
    const ObjectRegistry& objects() const { return registry_; }

    // Time
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Random& random() { return *random_; }
    FixedStepPoses& fixedStepPoses() { return poses_; }
    Physics2D& physics() { return *physics_; }

    // Scenes
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const; // registered, in name order
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    const std::string& currentSceneName() const { return currentScene_; }
    bool sceneLoadPending() const { return pendingLoad_ != nullptr; }
    int currentSceneId() const { return currentSceneId_; }
    // Runs a builder at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);

    // Services, one per type; their frame hooks run in the order they were added.
    template <typename T>
    T* Service() const {
        const size_t slot = detail::ServiceSlot<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
    }
    template <typename T>
    T* SetService(std::unique_ptr<T> service) {
        T* raw = service.get();
        RemoveService<T>();
        const size_t slot = detail::ServiceSlot<T>();
        if (slot >= services_.size()) services_.resize(slot + 1, nullptr);
        services_[slot] = raw;
        ownedServices_.push_back(std::move(service));
        return raw;
    }
    template <typename T>
    void RemoveService() {
        const size_t slot = detail::ServiceSlot<T>();
        if (slot >= services_.size() || !services_[slot]) return;
        WorldService* raw = services_[slot];
        services_[slot] = nullptr;
        std::erase_if(ownedServices_, [raw](const auto& s) { return s.get() == raw; });
    }
    // A value the world holds for the game (a registry, the single instance of a manager): made
    // on first use and gone with the world, so a fresh world starts with none.
    template <typename T>
    T& Shared() {
        if (auto* held = Service<SharedValue<T>>()) return held->value;
        return SetService(std::make_unique<SharedValue<T>>())->value;
    }
    template <typename T>
    T* FindShared() const {
        auto* held = Service<SharedValue<T>>();
        return held ? &held->value : nullptr;
    }

    // One frame of realDelta seconds of wall time.
    void Step(float realDelta);
    long long frameCount() const { return time_.frameCount; }

    // Routines (used by Component)
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutinesOf(Component* owner);
    size_t RunningRoutineCount() const { return routines_.size(); }
    // Real seconds until the first routine waiting on a clock is due (scaled waits at the present
    // time scale; none while it is 0); `longest` when none is sooner.
    double SecondsToNextTimedWait(double longest) const;
    std::shared_ptr<detail::RoutineState> StartRoutineState(Component* owner, Routine routine);
    std::shared_ptr<detail::RoutineState> RunningRoutine() const { return running_.lock(); }

private:
    friend class GameObject;
    friend class Component;
    void RegisterComponent(Component* c);
    void ActivateComponent(Component* c);   // Awake/OnEnable as the object's state asks
    // OnDisable; a deactivated object's routines stop, a disabled component's keep running.
    void DeactivateComponent(Component* c, bool stopRoutines = true);
    void RunStarts();
    void RunFixedStep();
    void RunUpdates();
    void RunRoutines(bool endOfFrame);
    // Resumes the routines whose fixed-step wait the step just run completed.
    void RunFixedStepRoutines();
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    bool IsWaitOver(const detail::WaitState& wait, bool endOfFrame) const;
    void ProcessDestroys();
    void DestroyNow(GameObject* object);
    void ProcessSceneLoad();
    void ReplaceScene(const std::string& name);

    ObjectRegistry registry_; // first in, last out: objects release their ids into it
    TimeState time_;
    FixedStepPoses poses_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Physics2D> physics_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // update order: order of attachment
    std::vector<Component*> pendingStart_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::weak_ptr<detail::RoutineState> running_;
    bool inEndOfFramePhase_ = false;
    struct PendingDestroy {
        GameObject* object;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string currentScene_;
    int currentSceneId_ = 1;
    std::shared_ptr<SceneLoadOperation> pendingLoad_;
    std::vector<WorldService*> services_; // by detail::ServiceSlot
    std::vector<std::unique_ptr<WorldService>> ownedServices_;
    bool tearingDown_ = false;
};

} // namespace brivex
