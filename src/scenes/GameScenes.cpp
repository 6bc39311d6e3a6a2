/*
 * Gathers the registration of scenes with the world and of templates with the registry in one
 * call.
 */
#include "scenes/GameScenes.h"

#include "platform/assets/TemplateRegistry.h"
#include "scenes/AcademySceneBuilder.h"
#include "scenes/AcademyTemplates.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/PresentationTemplates.h"
#include "scenes/IntroSceneBuilder.h"

namespace brivex {

void RegisterGameScenes(World& world, TemplateRegistry& templates) {
    RegisterPresentationTemplates(templates);
    IntroSceneBuilder::Register(world);
    // The race scene looks up its shield and turbo templates while it is built, so they must be
    // registered before it loads.
    GameplaySceneBuilder::RegisterTemplates(templates);
    RegisterAcademyTemplates(templates);
    GameplaySceneBuilder::Register(world);
    AcademySceneBuilder::Register(world);
    MenuSceneBuilder::RegisterTemplates(templates);
    MenuSceneBuilder::Register(world);
}

} // namespace brivex
