#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/GameEnums.h"
#include "core/records/BackupOnlineInfo.h"
#include "core/records/ImportInfo.h"
#include "core/records/OnlinePlayer2Info.h"
#include "core/records/PlaceChange.h"
#include "core/records/PlaceFood.h"
#include "core/records/PlaceParam.h"
#include "core/records/PlacePlantParam.h"
#include "core/records/PlaceSave.h"
#include "core/records/TaskParam.h"
#include "persistence/DatabaseError.h"

/// The rows of the save database. Any thread may call; calls take turns.
///
/// A read that fails throws DatabaseError. A writer is all or nothing: on its own it answers whether it was stored,
/// and inside `Storage::Transact` or a SaveWriter its failure fails the whole. The second player's game keeps no
/// world of its own, so there the writers of a level's state do nothing and answer true.
namespace SqliteUtil {

/// Whether a kind of world object is in some table of kinds.
using KindTest = std::function<bool(float wpType)>;

/// What decides whether a taken object is back: its day has come and nothing was built on its place.
struct Regrowth {
    int today = 1;
    std::function<bool(engine::Vec3)> isAwayFromBuildings;
};

/// Stages of hidden quest lines.
using HideTaskStages = tsl::ordered_map<HideTask, int>;

// The file

/// Creates the file or brings its schema up to date, as the first use would. False when it cannot be used.
bool InitDb();
/// Lets go of the file until its next use.
void CloseDb();
bool DbFileExists();
/// The device and guest that the file belongs to, stored at the first call.
std::string GetDbSign();
/// False until the level's first visit was stored, and again if its rows are lost.
bool IfLevelHasInit(int level);
bool IfLevelPlantsHasInit(int level);

// World objects (wuping)

/// The first visit: stores a row for each object that can be taken (`isTracked`) and marks the level as started.
bool InitSaveLevelData(int level, const PlaceGrid& datas, const KindTest& isTracked, const KindTest& isMovable);
/// The level's stored objects in stored order, without `prefabName`. Those that are back read as present.
std::vector<PlaceParam> GetLevelDatas(int level, const Regrowth& regrowth);
/// The taken objects whose day has come, with their places in `newPos`.
ChangeBook ListChangeObjCanShowData(int level, int today);
/// Writes the changes. A movable object that was taken returns to its first place.
bool SavingChangeData(int level, const ChangeBook& changeObjs, const Regrowth& regrowth, const KindTest& isMovable);
/// The item finder: up to 7 present objects of the given kinds, nearest first; none on a failure.
/// `isGone` names those that the running level knows better about: changed since the last save, or hidden.
tsl::ordered_map<std::string, engine::Vec3> ListMyFindThings(
    std::span<const float> wpTypes, engine::Vec3 myPos, int level,
    const std::function<bool(const std::string& tag, engine::Vec3 pos)>& isGone);

// Built and placed things

std::vector<PlaceSave> ListMySaveingData(int level);
/// Replaces all of the level's things.
bool SaveingMyData(int level, const std::vector<PlaceSave>& datas);

// Tasks

/// The level's open tasks.
std::vector<TaskParam> ListMyTasks(int level);
/// Replaces the level's open tasks and adds the finished ones to the history.
bool SaveMyTasks(const std::vector<TaskParam>& tasks, int level);
/// The 200 newest of all levels, newest first.
std::vector<TaskParam> ListMyFinishTasks();
int GetFinishTaskCount();
/// Marks the training as passed.
void SaveTrainPlayOK();

// Hidden quests

/// A line without a row is at stage 0.
HideTaskStages ListMyHideTasks(std::span<const HideTask> tasks);
int GetOneHideTaskEnd(HideTask task);
/// Stored stages only ever rise.
bool SaveMyHideTasks(const HideTaskStages& myHideTasks);

// Food history

/// Adds to the days' stored totals.
bool SaveMyFoodHistory(int level, const FoodBook& foodHistory);
/// The days between the two, both left out.
std::vector<PlaceFood> ListMyFoodHistory(int level, int startDay, int endDay);
/// Deletes the days before `dayAgo`.
bool Delete7DaysAgoFoodHistory(int level, int dayAgo);

// Soil plots (nitu)

bool InitSaveLevelNituData(int level, const PlaceParam& param);
bool InitBatchSaveLevelNituData(int level, const std::vector<PlaceParam>& params);
/// Writes the plant and the counters of the plot with this tag.
bool SaveLevelNituData(int level, const PlacePlantParam& param);
/// One plot for each place, without `prefabName`.
std::vector<PlacePlantParam> GetLevelPlantsDatas(int level);

// Second players, as the host keeps them

std::optional<OnlinePlayer2Info> GetPlayer2Info(int level, int uid);
/// A player keeps the role first saved for the level.
bool SavePlayer2InfoData(int uid, int level, const OnlinePlayer2Info& info);
std::vector<BackupOnlineInfo> ListOnlineInfoByLevel(int level);

// Reset and cloud backup

/// Deletes the level's rows, but for its tasks.
bool DeleteLevelData(int level);
/// `DeleteLevelData` and `PrefsUtil::ResetLevelData`, both or neither.
bool ResetLevel(int level);

/// Each gives rows joined by "|": taken objects, moved objects, plants, buildings, quest stages, recent food.
std::string GetLevelBackupWupingData(int level);
std::string GetLevelBackupWupingDataFloor(int level, const KindTest& isMovable);
std::string GetLevelBackupPlants(int level);
std::string GetLevelBackupBuild(int level);
std::string GetLevelBackupHideTask(int level);
std::string GetLevelBackupFoodHistory(int level, int dayNum);
/// Writes those six texts over the rows of a first visit. A number that does not parse fails it.
bool ImportBackupDataUpdate(int level, const ImportLevelInfo& info);

}  // namespace SqliteUtil
