/*
 * Drives item templates into the racing vehicle and checks what each contact does to the race
 * manager, the player and the scene. A test starts the race, places items by code at a lane and a
 * distance ahead, and then runs simulated time until the vehicle has passed them. Timing carries
 * much of the meaning: runs are kept short to catch an effect, then long enough for the item to be
 * gone. Items that vanish are looked up by name afterwards, since their object may no longer
 * exist.
 */
#include "race/GameplayItemBase.h"

#include <gtest/gtest.h>

#include "RaceTestWorld.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "race/GameplayItemTurbo.h"
#include "race/GameplayTrashCollector.h"
#include "race/ItemsSpawnerController.h"
#include "scenes/GameplaySceneBuilder.h"

using namespace brivex;

namespace {

// Real item templates on an empty road in front of the racing vehicle (lane 2).
class GameplayItemsTest : public test::RaceTestWorld {
protected:
    // The override replaces the base set-up, so it has to call it explicitly before switching to
    // the game assets.
    void SetUp() override {
        RaceTestWorld::SetUp();
        UseGameAssets();
    }
};

TEST_F(GameplayItemsTest, TwoCoinsTakenInOneStepBothCount) {
    StartRace();
    // Both coins share one lane and distance, so the vehicle meets them together; handling a
    // single contact per step would leave the count at 1.
    Place("items_coin", 2, 2);
    Place("items_coin", 2, 2);
    Run(0.5f);
    EXPECT_EQ(manager->coinsCollected(), 2);
    EXPECT_EQ(coinsText->text, "x 2");
}

TEST_F(GameplayItemsTest, ItemsInOtherLanesAreNotTouched) {
    StartRace();
    Place("items_coin", 1, 2);
    Place("items_oil", 3, 2);
    Run(1);
    EXPECT_EQ(manager->coinsCollected(), 0);
    EXPECT_FALSE(player->isOilActive());
}

TEST_F(GameplayItemsTest, ACoinVanishesTwoSecondsAfterItsPopWithItsEffect) {
    StartRace();
    GameObject* coin = Place("items_coin", 2, 2);
    Run(0.3f);
    ASSERT_EQ(manager->coinsCollected(), 1);
    EXPECT_FALSE(coin->transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_NE(world->Find("fx_coin_collected"), nullptr);
    // The coin object outlives its pickup: child 1 is switched off at once while child 0 still
    // plays the collected animation.
    EXPECT_EQ(coin->transform().GetChild(0)->gameObject().GetComponent<Animator>()->currentState(), "ItemCollectedAnim");
    Run(2.1f);
    EXPECT_EQ(world->Find("items_coin"), nullptr);
}

TEST_F(GameplayItemsTest, CoinsCountWhileCoastingFuelCansGiveNothingThen) {
    StartRace();
    player->ActivateDeathEffect(); // the race is over, the vehicle coasts
    // Read after the death effect, which empties the tank, so the later comparison shows only what
    // the fuel can adds.
    const int fuel = player->currentFuel();
    Place("items_coin", 2, 1.5f);
    Place("items_fuel", 2, 1.5f);
    Run(0.5f);
    EXPECT_EQ(manager->coinsCollected(), 1);
    EXPECT_EQ(player->currentFuel(), fuel);
    Run(2.1f);
    EXPECT_EQ(world->Find("items_fuel"), nullptr); // it still went
}

TEST_F(GameplayItemsTest, OilSendsTheVehicleSkiddingAndVanishes) {
    StartRace();
    Place("items_oil", 2, 2);
    Run(0.3f);
    EXPECT_TRUE(player->isOilActive());
    EXPECT_NE(player->currentLane(), 2);
    world->Step(kFrame);
    EXPECT_EQ(world->Find("items_oil"), nullptr);
}

TEST_F(GameplayItemsTest, TheVehicleBobsSkidsOnOilAndBlinksOnABlock) {
    StartRace();
    Animator* body = player->body()->GetComponent<Animator>();
    EXPECT_EQ(body->currentState(), "PlayerIdleAnim_m1");
    Animator* wheel = player->wheelsGroup()->transform().GetChild(0)->gameObject().GetComponent<Animator>();
    Place("items_oil", 2, 2);
    Run(0.3f);
    EXPECT_EQ(body->currentState(), "PlayerSkidAnim");
    EXPECT_EQ(wheel->currentState(), "WheelBlinkAnim");
    Run(2);
    EXPECT_EQ(body->currentState(), "PlayerIdleAnim_m1"); // back to the bob
    // The skid pushed the vehicle out of lane 2, so the block goes wherever it is now.
    Place("items_block", player->currentLane(), 2);
    Run(0.3f);
    EXPECT_EQ(body->currentState(), "PlayerBlinkAnim_m1");
    // The wheels turn with the road.
    const float angle = wheel->transform().localRotation();
    Run(0.1f);
    EXPECT_NE(wheel->transform().localRotation(), angle);
}

TEST_F(GameplayItemsTest, ARoadBlockUnderAShieldBreaksAndCostsNothing) {
    StartRace();
    player->ActivateImmunityEffect();
    GameObject* block = Place("items_block", 2, 2);
    Run(0.4f);
    // The tank is still full only because 0.4 s ends before the first fuel is burned.
    EXPECT_EQ(player->currentFuel(), player->fuelCapacity());
    Transform* intact = block->transform().GetChild(0);
    EXPECT_FALSE(intact->gameObject().GetComponent<SpriteRenderer>()->enabled());
    EXPECT_TRUE(intact->GetChild(0)->gameObject().activeSelf()); // the broken look
    Run(3);
    EXPECT_FALSE(block->isDestroyed()); // it stays on the road
}

TEST_F(GameplayItemsTest, ARoadBlockCostsFuelAndSpeed) {
    StartRace();
    // Two seconds of acceleration lift the speed above the minimum; at the minimum a block takes
    // no speed and the last check would fail.
    Run(2);
    const float speed = player->movementSpeed();
    const int fuel = player->currentFuel();
    Place("items_block", 2, 2);
    Run(0.3f);
    EXPECT_EQ(player->currentFuel(), fuel - player->roadBlockFuelLoss());
    EXPECT_LT(player->movementSpeed(), speed);
}

TEST_F(GameplayItemsTest, ATurboStripeBoostsWithTheFlamesOfItsLevelAndStaysFiveSeconds) {
    StartRace();
    GameObject* stripe = Place("items_turbo_4", 2, 3);
    EXPECT_EQ(stripe->GetComponent<GameplayItemTurbo>()->turboIndex(), 3);
    Run(0.4f);
    EXPECT_TRUE(player->isTurboActive());
    EXPECT_FLOAT_EQ(player->turboSpeedMultiplier(), 1.4f);
    // Contact falls somewhere in the first 0.4 s, so removal is due between 5.0 and 5.4 s. The
    // checks at 4.9 s and 5.7 s lie on either side of that window.
    Run(4.5f);
    EXPECT_FALSE(stripe->isDestroyed());
    Run(0.8f);
    EXPECT_EQ(world->Find("items_turbo_4"), nullptr);
}

TEST_F(GameplayItemsTest, TurboLevelComesFromTheSecondPartOfTheArtName) {
    // The level digit becomes a zero-based index, so t5 gives 4. A level beyond the known ones
    // (t9), a missing second part, or a level in the third part (x_big_t2) falls back to 0.
    const std::pair<const char*, int> cases[] = {{"turbo_t1_art", 0}, {"turbo_t5_art", 4}, {"turbo_t3", 2},
                                                 {"turbo_t9_art", 0}, {"turbo", 0},        {"x_big_t2", 0}};
    for (const auto& [name, index] : cases) EXPECT_EQ(GameplayItemTurbo::TurboIndexFromArtName(name), index) << name;
}

TEST_F(GameplayItemsTest, ASpikeStripEndsTheRace) {
    StartRace();
    Place("items_death", 2, 2);
    Run(0.3f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(manager->isPlaying());
    EXPECT_EQ(player->currentFuel(), 0);
}

TEST_F(GameplayItemsTest, ShieldItemGivesEightSecondsOfImmunity) {
    StartRace();
    Place("items_shield", 2, 2);
    Run(0.3f);
    EXPECT_TRUE(player->isImmunityActive());
    // The pickup happened within the first 0.3 s, so eight more seconds are enough to outlast the
    // shield.
    Run(8);
    EXPECT_FALSE(player->isImmunityActive());
}

TEST_F(GameplayItemsTest, AnUnknownCodeIsInertScenery) {
    GameObject* o = world->CreateObject("prop");
    EXPECT_EQ(GameplayItemBase::AddItemClass("items_star", *o), nullptr);
    // A turbo code is accepted even when its suffix is no number, and the item keeps the code as
    // given.
    EXPECT_EQ(GameplayItemBase::AddItemClass("items_turbo_x", *o)->itemCode(), "items_turbo_x");
}

TEST_F(GameplayItemsTest, TheTrashCollectorRemovesTheObjectAboveTheCollider) {
    StartRace();
    // Being a child of the camera, the trash area travels with it and sweeps over what the road
    // leaves behind.
    GameObject* trash = world->CreateObject("Trash", &camera->transform());
    trash->SetLayer(RaceLayers::Trash);
    trash->transform().SetLocalPosition({-16, 0, 0});
    trash->AddComponent<Collider2D>()->size = {2, 30};
    trash->AddComponent<GameplayTrashCollector>();
    Place("items_coin", 4, -7); // behind the vehicle, just right of the trash
    world->Step(kFrame);
    // Shows the coin was really there after the first step, so its later absence is due to the
    // sweep.
    ASSERT_NE(world->Find("items_coin"), nullptr);
    Run(0.5f);
    EXPECT_EQ(world->Find("items_coin"), nullptr);
    EXPECT_EQ(manager->coinsCollected(), 0); // the sweep is no pickup
}

} // namespace
