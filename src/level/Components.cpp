#include "level/Components.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}
