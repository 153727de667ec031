#include "quests/Components.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterQuestComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}
