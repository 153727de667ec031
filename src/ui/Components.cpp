#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}
