/*
 * Registers the helmet panel's template under ADDRESS; the registered function goes through Build,
 * which leaves the construction to CollectionTemplates, so layout changes belong there.
 */
#include "scenes/MenuHelmetPanelBuilder.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/World.h"
#include "scenes/CollectionTemplates.h"

namespace brivex {

void MenuHelmetPanelBuilder::Register(TemplateRegistry& registry) {
    registry.Register(ADDRESS, {}, [](World& w, Transform* p) { return Build(w, p); });
}

GameObject* MenuHelmetPanelBuilder::Build(World& world, Transform* parent) { return CollectionTemplates::BuildHelmetPanel(world, parent); }

} // namespace brivex
