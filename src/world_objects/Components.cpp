#include "world_objects/Components.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterWorldObjectComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}
