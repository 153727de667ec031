#include "quests/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "quests/HideTaskYoulidisiMusic.h"

void RegisterQuestComponents(engine::ComponentRegistry& registry) {
    registry.Add<HideTaskYoulidisiMusic>();
}
