#include "animals/Components.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterAnimalComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}
