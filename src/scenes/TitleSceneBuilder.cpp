/*
 * Registers the title scene and fills it: a camera, an object for the title's picture, and a
 * canvas with the game's name in its upper part.
 */
#include "scenes/TitleSceneBuilder.h"

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/TitleArt.h"
#include "core/Version.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace brivex {


void TitleSceneBuilder::Register(World& world) {
    world.RegisterScene("Title", [](World& w) { Build(w); });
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
    // Left without a sprite here: TitleArt looks up this renderer on its own object once the
    // picture has loaded, and sets nothing if there is none.
    art->AddComponent<SpriteRenderer>();
    art->AddComponent<TitleArt>();

    GameObject* canvas = ui::CreateCanvas(world, "MainCanvas", 0, 1);
    Text* name = ui::CreateText(*canvas, "TitleName", kGameName, 130, {{0.5f, 0.72f}, {0.5f, 0.72f}, {0, 0}, {1800, 200}, {0.5f, 0.5f}});
    name->bold = true;
}

} // namespace brivex
