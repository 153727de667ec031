/*
 * Enters the components of the task board and of training in the engine's registry, in one call,
 * with the board's manager, rows and cards in one group.
 */
#include "tasks/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "tasks/TaskBigItem.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskSmallItem.h"
#include "tasks/TrainExitManager.h"
#include "tasks/TrainManager.h"
#include "tasks/TrainTaskManager.h"
#include "tasks/training/TrainArrow.h"

void RegisterTaskComponents(engine::ComponentRegistry& registry) {
    registry.Add<tasks::TaskManager, TaskSmallItem, TaskBigItem>();
    registry.Add<tasks::TrainManager, tasks::TrainTaskManager, TrainExitManager, TrainArrow>();
}
