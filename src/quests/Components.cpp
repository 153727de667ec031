#include "quests/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "quests/FinishHideTaskIcon.h"
#include "quests/HideTaskManager.h"
#include "quests/HideTaskSmallItem.h"
#include "quests/jungle/HideTaskDogWupi.h"
#include "quests/jungle/HideTaskOldManWupi.h"
#include "quests/jungle/HideTaskTurtleHoleWupi.h"

void RegisterQuestComponents(engine::ComponentRegistry& registry) {
    registry.Add<HideTaskOldManWupi, HideTaskDogWupi, HideTaskTurtleHoleWupi>();
    registry.Add<quests::HideTaskManager, HideTaskSmallItem, FinishHideTaskIcon>();
}
