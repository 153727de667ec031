/*
 * Stores the rows of one save in a fixed order, raising `progress` from 30 to 80 for the main
 * thread to read meanwhile. The grid comes last, once the changes are stored.
 */
#include "level/place/LevelSave.h"

#include "level/PlaceUtil.h"

void LevelSave::SyncSaveAllData() {
    SqliteUtil::SaveMyTasks(tasks, level);
    progress = 30;

    if (!changes.empty()) SqliteUtil::SavingChangeData(level, changes, regrowth, PlaceUtil::IsMovable);
    if (!stages.empty()) SqliteUtil::SaveMyHideTasks(stages);
    progress = 50;

    SqliteUtil::SaveingMyData(level, builtThings);
    SqliteUtil::SaveMyFoodHistory(level, food);
    progress = 60;

    for (const PlacePlantParam& plot : plots) SqliteUtil::SaveLevelNituData(level, plot);
    progress = 80;

    for (const auto& [uid, info] : secondPlayers) SqliteUtil::SavePlayer2InfoData(uid, level, info);
    // Without a place there is no new grid, and `InstallRebuiltGrid` keeps the old one.
    if (place) rebuiltGrid = PlaceUtil::RebuildGrid(level, *place, regrowth, carriedTag);
}
