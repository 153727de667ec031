#include "player/Components.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}
