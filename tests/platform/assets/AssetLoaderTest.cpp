/*
 * Checks asset loading by stepping a World frame by frame: a load is requested, stays pending
 * until a later step, then reports success or failure through its handle. The fixture gives the
 * world an AssetLoader over the test assets and two registered templates, and gathers error lines
 * from the log. A load lives as long as some handle holds it, so several tests count live handles
 * while copies and components come and go. The last test uses its own worlds and checks the
 * warning for a missing sprite.
 */
#include "platform/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/assets/SceneArt.h"
#include "support/TempFolder.h"
#include "support/FrameStep.h"

using namespace brivex;

namespace {


class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        templates.Register("items_coin", {"gameplay_items"}, [](World& w, Transform* parent) {
            return w.CreateObject("Coin", parent);
        });
        // The Collider child gives this template a small tree, so a test can tell that a build
        // brings the children along and not just the root.
        templates.Register("items_fuel", {"gameplay_items", "fuel"}, [](World& w, Transform* parent) {
            GameObject* fuel = w.CreateObject("Fuel", parent);
            w.CreateObject("Collider", &fuel->transform());
            return fuel;
        });
        // The world takes ownership and hands back a plain pointer, so loader is good only while
        // world lives.
        loader = world.SetService(
            std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(test::FixtureAssets()), &templates));
    }
    // The sink captures this fixture, so it must leave the log before errors is destroyed.
    void TearDown() override { Log::SetSink(previousSink_); }

    World world;
    TemplateRegistry templates;
    AssetLoader* loader = nullptr;
    std::vector<std::string> errors;
    Log::Sink previousSink_;
};

TEST_F(AssetLoaderTest, LoadCompletesOnALaterFrameNotAtOnce) {
    auto handle = loader->LoadAssetAsync<Sprite>("test_red");
    EXPECT_FALSE(handle.IsDone());
    EXPECT_TRUE(handle.Result().empty());
    world.Step(test::kFrame);
    ASSERT_TRUE(handle.IsDone());
    ASSERT_TRUE(handle.Succeeded());
    ASSERT_EQ(handle.Result().size(), 1u);
    EXPECT_EQ(handle.First()->address, "test_red");
}

TEST_F(AssetLoaderTest, ARequestMadeDuringAFrameCompletesInTheNextOne) {
    struct Requester : Component {
        AssetHandle<Sprite> handle;
        void Update() override {
            // The valid() check makes the request once. Without it each Update would replace the
            // handle with a fresh pending load, and the second step below could not find it
            // completed.
            if (!handle.valid()) handle = AssetLoader::Current()->LoadAssetAsync<Sprite>("test_blue");
        }
    };
    auto* requester = world.CreateObject("Requester")->AddComponent<Requester>();
    world.Step(test::kFrame);
    ASSERT_TRUE(requester->handle.valid());
    EXPECT_FALSE(requester->handle.IsDone());
    world.Step(test::kFrame);
    EXPECT_TRUE(requester->handle.Succeeded());
}

TEST_F(AssetLoaderTest, LabelAndSetLoadsReturnEverySpriteFoundByName) {
    auto byLabel = loader->LoadAssetsAsync<Sprite>("test_shapes");
    auto set = loader->LoadAssetsAsync<Sprite>("map_Test");
    // The same address is asked for both ways: as a set it gives BG1 and BG2, as a single asset
    // only BG1.
    auto one = loader->LoadAssetAsync<Sprite>("map_Test");
    world.Step(test::kFrame);
    ASSERT_TRUE(byLabel.Succeeded());
    EXPECT_EQ(byLabel.Result().size(), 3u);
    ASSERT_NE(byLabel.Find("BG2"), nullptr);
    EXPECT_EQ(byLabel.Find("BG1"), nullptr); // BG1 carries no label
    ASSERT_TRUE(set.Succeeded());
    EXPECT_EQ(set.Result().size(), 2u);
    EXPECT_EQ(set.Find("BG1")->address, "map_Test");
    EXPECT_EQ(set.Find("bg1"), nullptr); // names are exact
    ASSERT_EQ(one.Result().size(), 1u);
    EXPECT_EQ(one.First()->name, "BG1");
}

TEST_F(AssetLoaderTest, MissingAddressFailsWithOneErrorNamingIt) {
    auto sprite = loader->LoadAssetAsync<Sprite>("items_nothing");
    auto labelled = loader->LoadAssetsAsync<ObjectTemplate>("no_such_label");
    world.Step(test::kFrame);
    EXPECT_TRUE(sprite.IsDone());
    EXPECT_FALSE(sprite.Succeeded());
    EXPECT_TRUE(sprite.Result().empty());
    EXPECT_FALSE(labelled.Succeeded());
    ASSERT_EQ(errors.size(), 2u);
    // Errors come in the order of the requests, so the sprite's is first and the label's second.
    EXPECT_NE(errors[0].find("\"items_nothing\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"no_such_label\""), std::string::npos) << errors[1];
    // A further step shows that a failed load is finished: it is neither tried nor reported again.
    world.Step(test::kFrame);
    EXPECT_EQ(errors.size(), 2u) << "reported once";
}

TEST_F(AssetLoaderTest, TemplatesLoadByAddressAndLabelAndBuildTheirObjects) {
    auto items = loader->LoadAssetsAsync<ObjectTemplate>("gameplay_items");
    auto fuel = loader->LoadAssetAsync<ObjectTemplate>("items_fuel");
    // This address exists, but only as a template, so asking for it as a Sprite must fail.
    auto spriteNotTemplate = loader->LoadAssetAsync<Sprite>("items_coin");
    world.Step(test::kFrame);
    ASSERT_TRUE(items.Succeeded());
    EXPECT_EQ(items.Result().size(), 2u);
    ASSERT_NE(items.Find("items_coin"), nullptr);
    EXPECT_FALSE(spriteNotTemplate.Succeeded()) << "sprites and templates are separate namespaces";

    GameObject* parent = world.CreateObject("Layer");
    GameObject* built = Instantiate(*fuel.First(), &parent->transform());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "Fuel");
    EXPECT_EQ(built->transform().parent(), &parent->transform());
    EXPECT_EQ(built->transform().childCount(), 1);
}

TEST_F(AssetLoaderTest, ALoadGoesBackWithItsLastHandleAndAPendingOneNeverCompletes) {
    auto a = loader->LoadAssetAsync<Sprite>("test_red");
    auto b = loader->LoadAssetsAsync<Sprite>("test_shapes");
    EXPECT_EQ(loader->LiveHandleCount(), 2);
    // A weak pointer watches the request without holding it; a shared one would itself keep the
    // load alive and spoil the check below.
    const std::weak_ptr<AssetRequest> dropped = b.request();
    b = {};
    // Emptying a handle that is already empty must not give the load back twice: the count goes
    // from 2 to 1, not to 0.
    b = {};
    EXPECT_EQ(loader->LiveHandleCount(), 1);
    world.Step(test::kFrame);
    EXPECT_TRUE(a.IsDone());
    EXPECT_TRUE(dropped.expired()) << "a load nobody holds is not completed";
    auto copy = a;
    a = {};
    EXPECT_EQ(loader->LiveHandleCount(), 1) << "a copy keeps the load";
    copy = loader->LoadAssetAsync<Sprite>("test_red"); // another load in its place: the old one goes
    EXPECT_EQ(loader->LiveHandleCount(), 1);
    copy = {};
    EXPECT_EQ(loader->LiveHandleCount(), 0);
}

TEST_F(AssetLoaderTest, AHandleGoesBackWithTheComponentThatKeepsIt) {
    struct Keeper : Component {
        AssetHandle<Sprite> handle;
        void Awake() override { handle = AssetLoader::Current()->LoadAssetsAsync<Sprite>("map_Test"); }
    };
    GameObject* object = world.CreateObject("Keeper");
    object->AddComponent<Keeper>();
    auto* early = world.CreateObject("Early")->AddComponent<Keeper>();
    // Awake has already run for both components, before any step, so two loads are live here.
    EXPECT_EQ(loader->LiveHandleCount(), 2);
    world.Destroy(&early->gameObject()); // before its load completes: dropped, never completed
    world.Step(test::kFrame);
    EXPECT_EQ(loader->LiveHandleCount(), 1);
    EXPECT_TRUE(object->GetComponent<Keeper>()->handle.IsDone());
    world.Destroy(object);
    world.Step(test::kFrame);
    EXPECT_EQ(loader->LiveHandleCount(), 0);
}

TEST(AssetHandle, OutlivingItsLoaderIsHarmless) {
    // Declared outside the block so that it outlives the world, and the loader the world owns.
    AssetHandle<Sprite> kept;
    {
        World world;
        auto* loader = world.SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(), nullptr));
        kept = loader->LoadAssetAsync<Sprite>("anything");
    }
    // No step ran before the loader went, so the load stays pending for good.
    EXPECT_FALSE(kept.IsDone());
    kept = {}; // gives back to a loader that is gone
    EXPECT_FALSE(kept.valid());
}

TEST_F(AssetLoaderTest, RoutineWaitsForTheAssetThenUsesIt) {
    struct Loading : Component {
        const Sprite* got = nullptr;
        int framesWaited = 0;
        Routine Load() {
            // The handle is local to the routine, so it goes when the routine ends. That is why
            // the live count is back to 0 at the end of the test, with the component still there.
            auto handle = AssetLoader::Current()->LoadAssetsAsync<Sprite>("map_Test");
            co_await WaitForAsset(handle);
            got = handle.Find("BG2");
            // This is the frame number at which the routine resumed, not a count of waits; the
            // test allows at most 2, though it steps three times.
            framesWaited = static_cast<int>(Time::frameCount());
        }
        void Start() override { StartRoutine(Load()); }
    };
    auto* loading = world.CreateObject("Loader")->AddComponent<Loading>();
    for (int i = 0; i < 3; ++i) world.Step(test::kFrame);
    ASSERT_NE(loading->got, nullptr);
    EXPECT_EQ(loading->got->name, "BG2");
    EXPECT_LE(loading->framesWaited, 2);
    EXPECT_EQ(loader->LiveHandleCount(), 0);
}

} // namespace

// A sprite a builder asks for that the art lacks is told once in a world, and again in the next
// world (a fresh test or run starts knowing nothing).
TEST(SceneSprite, AMissingSpriteIsToldOncePerWorld) {
    // The second run asks for the same name in a new World. A record of told names that outlived
    // its world would leave the second list of warnings empty.
    for (int run = 0; run < 2; ++run) {
        World world;
        world.SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(test::FixtureAssets()), nullptr));
        std::vector<std::string> warnings;
        const Log::Sink previous = Log::SetSink([&warnings](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        EXPECT_EQ(SceneSprite("art_nowhere"), nullptr);
        EXPECT_EQ(SceneSprite("art_nowhere"), nullptr);
        // Put back before the ASSERT below, which can leave the test early: the sink writes to the
        // local warnings.
        Log::SetSink(previous);
        ASSERT_EQ(warnings.size(), 1u) << "run " << run;
        EXPECT_NE(warnings[0].find("art_nowhere"), std::string::npos) << warnings[0];
    }
}
