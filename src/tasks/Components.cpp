#include "tasks/Components.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterTaskComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}
