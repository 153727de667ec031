#include "quests/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "quests/HideTaskManager.h"
#include "quests/HideTaskSmallItem.h"
#include "quests/HideTaskYoulidisiMusic.h"

void RegisterQuestComponents(engine::ComponentRegistry& registry) {
    registry.Add<HideTaskManager, HideTaskSmallItem>();
    registry.Add<HideTaskYoulidisiMusic>();
}
