#include "scenes/GameScenes.h"

#include "platform/assets/TemplateRegistry.h"
#include "scenes/AcademySceneBuilder.h"
#include "scenes/AcademyTemplates.h"
#include "scenes/GameplaySceneBuilder.h"
#include "scenes/PresentationTemplates.h"
#include "scenes/ShopOfferTemplates.h"
#include "scenes/TitleSceneBuilder.h"

namespace brivex {

void RegisterGameScenes(World& world, TemplateRegistry& templates) {
    RegisterPresentationTemplates(templates);
    TitleSceneBuilder::Register(world);
    GameplaySceneBuilder::RegisterTemplates(templates);
    RegisterAcademyTemplates(templates);
    ShopOfferTemplates::Register(templates);
    GameplaySceneBuilder::Register(world);
    AcademySceneBuilder::Register(world);
}

} // namespace brivex
