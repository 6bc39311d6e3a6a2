/*
 * Test fixture that builds a fresh world for each test, fills a template registry with small
 * object trees and hands that registry to the world's asset loader, so the code under test can
 * create race objects by name. The set-up runs from the temporary save to the world, the
 * templates, the loader, the contact layers and the camera. Tests then move the camera, place a
 * vehicle box, advance time in fixed frames and count objects by name. The tear-down drops the
 * world before the temporary folder goes.
 */
#pragma once
// A bare academy race world for the academy pieces: the academy templates plus plain stand-ins for
// the race items, a main camera, the race contact layers and a temporary save.
#include <memory>

#include "core/GameSaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "race/ParentTriggerRelay.h"
#include "race/RaceLayers.h"
#include "scenes/AcademyTemplates.h"
#include "support/TempDataFolder.h"

namespace brivex::test {

class AcademyRaceTest : public TempDataFolderTest {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld(); // first: it holds the store the set-up writes to
        RegisterAcademyTemplates(templates);
        for (const char* code : {"items_coin", "items_fuel", "items_oil", "items_turbo_1", "items_turbo_2", "items_turbo_3",
                                 "items_turbo_4", "items_turbo_5", "items_block", "items_shield", "items_death"}) {
            // The lambda copies the pointer, not the text; that is enough because the codes are
            // string literals, which outlive every later call.
            templates.Register(code, {"gameplay_items"}, [code](World& w, Transform* parent) {
                GameObject* root = w.CreateObject(code, parent);
                w.CreateObject("Visual", &root->transform());
                w.CreateObject("Shadow", &root->transform());
                GameObject* hit = w.CreateObject("Hit", &root->transform());
                hit->SetLayer(RaceLayers::Items);
                hit->AddComponent<Collider2D>();
                // The mask has one bit per layer, so the layer number is shifted into place; this
                // relay is set to the vehicle layer alone.
                hit->AddComponent<ParentTriggerRelay>()->layerMask = 1u << RaceLayers::Vehicle;
                return root;
            });
        }
        // Cars as the vehicle templates build them: body (animator) > wheels, helmet; a hit box inside.
        for (const char* code : {"player_brivex_car_skin_1", "player_brivex_car_skin_8"}) {
            templates.Register(code, {}, [code](World& w, Transform* parent) {
                GameObject* body = w.CreateObject(code, parent);
                body->AddComponent<Animator>();
                w.CreateObject("Wheels", &body->transform());
                w.CreateObject("Helmet", &body->transform())->AddComponent<SpriteRenderer>();
                GameObject* hit = w.CreateObject("Hit", &body->transform());
                hit->SetLayer(RaceLayers::Vehicle);
                hit->AddComponent<Collider2D>();
                return body;
            });
        }
        templates.Register("fx_coin_collected", {}, [](World& w, Transform* parent) { return w.CreateObject("fx_coin_collected", parent); });
        // The loader is given the registry's address, so the registry has to outlive the world
        // that owns the loader.
        loader = world->SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(), &templates));
        RaceLayers::ConfigureContacts(world->physics());
        cameraObject = world->CreateObject("Main Camera");
        cameraObject->AddComponent<Camera>();
    }

    void TearDown() override {
        world.reset();
        TempDataFolderTest::TearDown();
    }

    void Step(float seconds) {
        // The small tolerance keeps rounding in the summed time from adding a frame: Step(0.1f)
        // runs 6 frames, and Step(0) runs none.
        for (float t = 0; t < seconds - 1e-4f; t += FRAME) world->Step(FRAME);
    }

    void SetCameraX(float x) { cameraObject->transform().SetLocalPosition({x, 0, 0}); }

    // A box on the vehicle layer, as the player's car presents itself to the items.
    GameObject* VehicleProbe(float x, float y) {
        GameObject* probe = world->CreateObject("VehicleProbe");
        probe->SetLayer(RaceLayers::Vehicle);
        probe->transform().SetLocalPosition({x, y, 0});
        probe->AddComponent<Collider2D>()->size = {2.4f, 0.8f};
        return probe;
    }

    int CountNamed(const std::string& name) const {
        int n = 0;
        // Objects already marked destroyed can still be visited here, so they are left out of the
        // count.
        world->ForEachObject([&](GameObject& o) { n += (o.name() == name && !o.isDestroyed()) ? 1 : 0; });
        return n;
    }

    // Declared before the world, so that even without TearDown the members' reverse destruction
    // order would remove the world first.
    TemplateRegistry templates;
    std::unique_ptr<World> world;
    // Not owned: this pointer and the camera's belong to the world and dangle once TearDown resets
    // it.
    AssetLoader* loader = nullptr;
    GameObject* cameraObject = nullptr;
};

} // namespace brivex::test
