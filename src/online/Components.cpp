#include "online/Components.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterOnlineComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}
