#include "scenes/GameScenes.h"

#include "platform/assets/TemplateRegistry.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/PresentationTemplates.h"
#include "scenes/TitleSceneBuilder.h"

namespace brivex {

void RegisterGameScenes(World& world, TemplateRegistry& templates) {
    RegisterPresentationTemplates(templates);
    TitleSceneBuilder::Register(world);
    GameplaySceneBuilder::RegisterTemplates(templates);
    GameplaySceneBuilder::Register(world);
}

} // namespace brivex
