#include "scenes/GameScenes.h"

#include "platform/assets/TemplateRegistry.h"
#include "scenes/AcademyTemplates.h"
#include "scenes/PresentationTemplates.h"
#include "scenes/TitleSceneBuilder.h"

namespace brivex {

void RegisterGameScenes(World& world, TemplateRegistry& templates) {
    RegisterPresentationTemplates(templates);
    RegisterAcademyTemplates(templates);
    TitleSceneBuilder::Register(world);
}

} // namespace brivex
