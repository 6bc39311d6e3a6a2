/*
 * Tests references that become empty when their target is destroyed, and the helpers with the same
 * lifetime rule: the single-instance holder, event listeners and WhileAlive callbacks. Most cases
 * follow one path: create an object in a World, take a reference, call Destroy, then Step once,
 * because the destruction is only carried out at the end of the frame. Others put a new object at
 * the freed address or end the whole World, where comparing raw pointers would give the wrong
 * answer.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Ref.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/World.h"
#include "platform/ui/UiEvent.h"
#include "support/FrameStep.h"

using namespace brivex;

namespace {


struct Marker : Component {
    int value = 0;
};

// Deliberately not a Component, so a reference to it cannot rely on the interface type to learn
// whether the object still lives.
struct Shape {
    virtual ~Shape() = default;
    virtual int Corners() const = 0;
};

// With two polymorphic bases, the Shape part sits at a different address from the Component part
// of the same object.
struct Square : Component, Shape {
    int Corners() const override { return 4; }
};

// Destroys the object and then creates objects until one lands at the freed address; returns it.
GameObject* ReuseAddressOf(World& world, GameObject* gone) {
    // Saved before the destruction, since the pointer dangles afterwards; from then on the address
    // is only compared. The objects that miss it stay alive in the world, so the allocator has to
    // offer a different block each time. Returns null if none of 10000 objects lands there.
    const void* address = gone;
    world.Destroy(gone);
    world.Step(test::kFrame);
    for (int i = 0; i < 10000; ++i) {
        GameObject* fresh = world.CreateObject("Fresh");
        if (static_cast<const void*>(fresh) == address) return fresh;
    }
    return nullptr;
}

TEST(RefTest, ReadsItsTargetUntilTheTargetIsDestroyed) {
    World world;
    GameObject* object = world.CreateObject("Target");
    Marker* marker = object->AddComponent<Marker>();
    marker->value = 7;
    Ref<GameObject> objectRef(object);
    Ref<Marker> markerRef(*marker);
    ASSERT_EQ(objectRef.Get(), object);
    ASSERT_TRUE(markerRef);
    EXPECT_EQ(markerRef->value, 7);

    world.Destroy(object);
    // Between Destroy and the end of the frame the reference still yields the object, so code
    // running later in that frame can go on using it.
    EXPECT_EQ(objectRef.Get(), object) << "a destroy takes effect at the end of the frame";
    world.Step(test::kFrame);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(markerRef.Get(), nullptr);
    EXPECT_FALSE(markerRef);
    EXPECT_TRUE(markerRef == nullptr);
}

// The child is never destroyed directly. Its component goes because the parent takes its children
// along, and the reference has to notice that as well.
TEST(RefTest, DestroyingTheParentEmptiesReferencesToItsChildren) {
    World world;
    GameObject* parent = world.CreateObject("Parent");
    GameObject* child = world.CreateObject("Child", &parent->transform());
    Ref<Marker> childMarker(child->AddComponent<Marker>());
    world.Destroy(parent);
    world.Step(test::kFrame);
    EXPECT_FALSE(childMarker);
}

TEST(RefTest, AnObjectAtAReusedAddressIsNotTheOldTarget) {
    World world;
    GameObject* first = world.CreateObject("First");
    Ref<GameObject> old(first);
    GameObject* fresh = ReuseAddressOf(world, first);
    // Without a reused address there is nothing to tell apart, so the test is skipped instead of
    // passing without proof.
    if (!fresh) GTEST_SKIP() << "freed memory is never handed back here (the address sanitizer holds it aside)";
    EXPECT_EQ(old.Get(), nullptr);
    // Both were made from the same raw address, so equality has to rest on more than the pointer.
    EXPECT_NE(old, Ref<GameObject>(fresh));
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST(RefTest, AComponentAtAReusedAddressIsNotTheOldTarget) {
    World world;
    Marker* first = world.CreateObject("First")->AddComponent<Marker>();
    const void* address = first;
    Ref<Marker> old(first);
    world.Destroy(&first->gameObject());
    world.Step(test::kFrame);
    Marker* reused = nullptr;
    // Each try adds a Marker, so blocks of the size just freed are requested again. The loop stops
    // as soon as one lands on the old address.
    for (int i = 0; i < 10000 && !reused; ++i) {
        Marker* m = world.CreateObject("Fresh")->AddComponent<Marker>();
        if (static_cast<const void*>(m) == address) reused = m;
    }
    if (!reused) GTEST_SKIP() << "freed memory is never handed back here (the address sanitizer holds it aside)";
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(Ref<Marker>(reused).Get(), reused);
}

TEST(RefTest, ComparesByTargetAndOrdersForSets) {
    World world;
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B");
    EXPECT_EQ(Ref<GameObject>(a), Ref<GameObject>(*a));
    EXPECT_NE(Ref<GameObject>(a), Ref<GameObject>(b));
    // The first target goes in twice, so a size of 2 shows that the ordering treats two references
    // to one object as equivalent.
    std::set<Ref<GameObject>> set{Ref<GameObject>(a), Ref<GameObject>(b), Ref<GameObject>(a)};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(Ref<GameObject>(), Ref<GameObject>(nullptr));
}

TEST(RefTest, ReachesAComponentThroughAnInterfaceItImplements) {
    World world;
    Square* square = world.CreateObject("Square")->AddComponent<Square>();
    // The cast moves the pointer to the Shape part. The reference must still follow the life of
    // the component behind it, as the check after the destruction shows.
    Ref<Shape> shape(static_cast<Shape*>(square));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Corners(), 4);
    // A reference to a derived type converts to one for its base and stays tied to the same
    // target, so it empties along with it.
    Ref<Component> asComponent = Ref<Square>(square);
    EXPECT_EQ(asComponent.Get(), square);
    world.Destroy(&square->gameObject());
    world.Step(test::kFrame);
    EXPECT_FALSE(shape);
    EXPECT_FALSE(asComponent);
}

// The world ends by leaving its scope, with neither Destroy nor Step. Checking the reference
// afterwards must therefore not depend on that world, and the hundred new objects give the old
// address a chance to be used again.
TEST(RefTest, AReferenceThatOutlivesItsWorldIsEmpty) {
    Ref<GameObject> kept;
    {
        World world;
        kept = Ref<GameObject>(world.CreateObject("Gone"));
        ASSERT_TRUE(kept);
    }
    World next;
    for (int i = 0; i < 100; ++i) next.CreateObject("Other");
    EXPECT_FALSE(kept);
}

TEST(RefTest, OnDestroyStillReachesItsNeighbours) {
    struct Watcher : Component {
        Ref<Marker> neighbour;
        int* out = nullptr;
        // Writes -1 if the neighbour is already unreachable. As the test starts with 0 in the
        // target, a result of 3 shows both that this ran and that the marker could still be read,
        // although both components go in the same destruction.
        void OnDestroy() override { *out = neighbour ? neighbour->value : -1; }
    };
    World world;
    GameObject* object = world.CreateObject("Pair");
    Marker* marker = object->AddComponent<Marker>();
    marker->value = 3;
    int seen = 0;
    auto* watcher = object->AddComponent<Watcher>();
    watcher->neighbour = marker;
    watcher->out = &seen;
    world.Step(test::kFrame);
    world.Destroy(object);
    world.Step(test::kFrame);
    EXPECT_EQ(seen, 3);
}

// Registers itself on Awake and withdraws on OnDestroy, passing itself both times so that the
// holder can tell who is letting go.
struct Manager : Component {
    void Awake() override { SingleInstance<Manager>::Set(*this); }
    void OnDestroy() override { SingleInstance<Manager>::Clear(*this); }
};

TEST(SingleInstanceTest, AFreshWorldStartsWithoutOneAndADestroyedOneIsGone) {
    {
        World world;
        EXPECT_EQ(SingleInstance<Manager>::Get(), nullptr);
        Manager* manager = world.CreateObject("Manager")->AddComponent<Manager>();
        // No Step has run yet, so Awake must already have been called inside AddComponent.
        EXPECT_EQ(SingleInstance<Manager>::Get(), manager);
        world.Destroy(&manager->gameObject());
        world.Step(test::kFrame);
        EXPECT_EQ(SingleInstance<Manager>::Get(), nullptr);
        // Left alive on purpose: the world ends with a manager still registered, and the next
        // world must not see it.
        world.CreateObject("Again")->AddComponent<Manager>();
    }
    World next;
    EXPECT_EQ(SingleInstance<Manager>::Get(), nullptr);
}

// The latest to register takes over, so the first manager is no longer the holder when it is
// destroyed. Its Clear must then leave the second in place.
TEST(SingleInstanceTest, OnlyTheHolderLetsGo) {
    World world;
    Manager* first = world.CreateObject("First")->AddComponent<Manager>();
    Manager* second = world.CreateObject("Second")->AddComponent<Manager>();
    ASSERT_EQ(SingleInstance<Manager>::Get(), second);
    world.Destroy(&first->gameObject());
    world.Step(test::kFrame);
    EXPECT_EQ(SingleInstance<Manager>::Get(), second);
}

} // namespace

// A listener added with its owner calls it while it lives, then does nothing and is dropped; a
// WhileAlive callback kept elsewhere (a service's answer) does nothing once its owner is gone.
TEST(RefTest, ListenersHeldByTheirOwnerGoWithIt) {
    struct Counter : Component {
        int calls = 0;
        float last = 0;
        void Count() { ++calls; }
        void Take(float v) { last = v; }
    };
    World world;
    auto* counter = world.CreateObject("Counter")->AddComponent<Counter>();
    UiEvent<> click;
    UiEvent<float> change;
    click.AddListener(counter, &Counter::Count);
    // The listener receives its owner as an argument instead of capturing it, so the lambda holds
    // no pointer that could dangle. The 0.25 sent below arrives doubled, as 0.5.
    change.AddListener(counter, [](Counter& self, float v) { self.Take(v * 2); });
    std::function<void()> later = WhileAlive(counter, &Counter::Count);
    click.Invoke();
    later();
    change.Invoke(0.25f);
    // One call comes from the click and one from the kept callback; the float event only sets the
    // last value.
    EXPECT_EQ(counter->calls, 2);
    EXPECT_FLOAT_EQ(counter->last, 0.5f);

    world.Destroy(&counter->gameObject());
    world.Step(test::kFrame);
    click.Invoke(); // would touch a freed component (the address sanitizer sees it)
    change.Invoke(1);
    later();
    // The events outlive their listener here. The counts are read after another Invoke, so this
    // shows that dead listeners are gone by then, not that they leave at the moment of
    // destruction.
    EXPECT_EQ(click.listenerCount(), 0u);
    EXPECT_EQ(change.listenerCount(), 0u);
}
