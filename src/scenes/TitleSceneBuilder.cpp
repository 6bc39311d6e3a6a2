#include "scenes/TitleSceneBuilder.h"

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/TitleArt.h"
#include "app/Version.h"
#include "scenes/TitleCard.h"

namespace brivex {


void TitleSceneBuilder::Register(World& world) {
    world.RegisterScene("Title", [](World& w) { Build(w); });
    if (auto* pipeline = world.Service<RenderPipeline>()) {
        World* w = &world;
        pipeline->AddPass(RenderPassOrder::Ui, [w](RenderDevice& device) { TitleCard::DrawAll(*w, device); });
    }
}

void TitleSceneBuilder::Build(World& world) {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;
    camera->backgroundColor = Color::FromHex("#14233d");

    GameObject* art = world.CreateObject("TitleArt");
    art->transform().SetLocalPosition({0, -1.2f, 0});
    art->transform().SetLocalScale(1.5f);
    art->AddComponent<SpriteRenderer>();
    art->AddComponent<TitleArt>();

    GameObject* name = world.CreateObject("TitleName");
    auto* card = name->AddComponent<TitleCard>();
    card->text = kGameName;
    card->heightFraction = 0.28f;
    card->sizeFraction = 0.12f;
}

} // namespace brivex
