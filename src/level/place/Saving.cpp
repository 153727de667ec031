// PlaceManager: the main thread's two ends of a save, the snapshot and what follows from the outcome.

#include <thread>

#include "animals/family/SefraManager.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/Settings.h"
#include "engine/Errors.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "level/DayManager.h"
#include "level/ExitManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "level/PlantsManager.h"
#include "level/WeatherManager.h"
#include "level/place/LevelSave.h"
#include "level/place/SavedNumbers.h"
#include "persistence/PrefsUtil.h"
#include "persistence/Storage.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"
#include "world_objects/BaseWupi.h"

namespace {

constexpr int kDone = 100;

void ReportToServer(const std::string& stage, const std::string& error) {
    if (!GameData::debug || !Settings::HttpUrl) return;
    const std::string platform(engine::NameOf(engine::Platform::Kind()));
    engine::Http::Post(*Settings::HttpUrl + "velunder/error",
                       {{"sql", stage}, {"errorText", Storage::WithoutFolder(error)}, {"phoneType", platform}});
}

void ReportFault(const std::string& stage, const std::exception& error) {
    engine::Errors::Report(stage, error.what());
    ReportToServer(stage, error.what());
}

/// One broken thing must not keep the player from saving all the rest.
std::vector<PlaceSave> CollectRecords(const std::vector<engine::Ref<BaseWupi>>& things) {
    std::vector<PlaceSave> records;
    for (const engine::Ref<BaseWupi> thing : things) {
        if (!thing || thing->Owner().IsBeingDestroyed()) continue;
        try {
            if (std::optional<PlaceSave> record = thing->GetPlaceSave()) records.push_back(std::move(*record));
        } catch (const std::exception& error) {
            ReportFault("myplacedata error", error);
        }
    }
    return records;
}

/// All threads share one heap, so a grid freed at one go would keep the frames of those milliseconds waiting on it;
/// freed a few columns at a time, it leaves the heap to them nearly all the while. The save built its grid while the
/// old one was still streamed, so the heap grew by a whole grid that it would otherwise keep for good once one is gone.
void FreeBitByBit(std::shared_ptr<LevelSave> finished) {
    constexpr int kColumnsAtATime = 8;
    constexpr auto kPause = std::chrono::microseconds(500);
    if (std::optional<PlaceGrid>& grid = finished->rebuiltGrid) {
        while (!grid->empty()) {
            for (int left = kColumnsAtATime; left > 0 && !grid->empty(); --left) grid->pop_back();
            std::this_thread::sleep_for(kPause);
        }
    }
    finished.reset();
    engine::Heap::ReturnFreed();
}

}  // namespace

void PlaceManager::SaveChangeDataObj() {
    if (!loaded || OnlineConstants::IsSecondPlayer()) return;
    ExitManager::instance->GetSaveProcess(0);
    if (save) {
        saveIsWaiting = true;
    } else {
        BeginSave();
    }
}

void PlaceManager::WaitForSave() const {
    writer.Wait();
    if (disposal.valid()) disposal.wait();
}

void PlaceManager::BeginSave() {
    AdmitDueReturns();
    save = std::make_shared<LevelSave>();
    save->tasks = std::exchange(unsavedFinishedTasks, {});
    try {
        writer.HoldPrefs([&] {
            if (TaskManager::instance) {
                std::ranges::copy(TaskManager::instance->SaveTasksAndChangeUI(), std::back_inserter(save->tasks));
            }
            SaveMyPersonalData();
            SaveLevelProgress();
        });
        CollectRows();
    } catch (const std::exception& error) {
        // Rows that were stored beside half of the preferences would double or lose items.
        ReportFault("save prefsplayer data error", error);
        KeepForNextSave();
        save.reset();
        return;
    }

    movedSinceSnapshot = false;
    inSaveCleaning = true;
    ExitManager::instance->GetSaveProcess(save->progress);
    writer.Start([rows = save] { rows->SyncSaveAllData(); });
}

void PlaceManager::SaveMyPersonalData() const {
    const int level = GameData::gameLevel;
    const DayManager& day = *DayManager::instance;
    const WeatherManager& weather = *WeatherManager::instance;
    const auto store = [&](PrefsPlayerInfo which, const std::optional<std::string>& text) {
        PrefsUtil::SetPrefsPlayerInfo(which, level, text);
    };

    store(PrefsPlayerInfo::PlayerHandThings, HandWupingManager::instance->Contents().SaveText());
    store(PrefsPlayerInfo::PlayerHealthInfo, GetMyTiliInfo());
    store(PrefsPlayerInfo::PlayerWeather, SavedNumbers::Join({static_cast<float>(day.currentType), day.currentTime,
                                                              weather.level, weather.time, weather.nextLevel}));
    store(PrefsPlayerInfo::PlayerTool, GetToolInfo());
    store(PrefsPlayerInfo::PlayerInfo, SavedNumbers::Join(PeoplePlayer::instance->Position()));
    store(PrefsPlayerInfo::PlayerCamera, SavedNumbers::Join(day.Position()));
    PrefsUtil::SetGameLevelDay(level, HealthManager::instance->dayNum);
    PrefsUtil::SetBigAnimalDay(level, bigAnimalDay);
    PrefsUtil::SetMiddleAnimalDay(level, middleAnimalDay);
    PrefsUtil::SetAttackAnimalDay(level, attackAnimalDay);
    PrefsUtil::SetFishingToolCount(level, fishingToolCount);
    PeoplePlayer::instance->Outfit().SaveClothesData(level);
}

/// What is paid or counted here stays with the writer after a failure, so it is handed over only once.
void PlaceManager::SaveLevelProgress() {
    const int level = GameData::gameLevel;
    if (PrefsUtil::GetLevelStatus(level) == PrefsUtil::kLevelStarted &&
        HealthManager::instance->dayNum >= Constants::sceneMainTaskDayMap.at(level)) {
        PrefsUtil::SetLevelStatus(level, PrefsUtil::kLevelPassed);
    }
    PrefsUtil::SetLevelCanBackup(level, 1);
    if (mudiaoAddGold > 0) PrefsUtil::AddGoldLuoboNum(std::exchange(mudiaoAddGold, 0));
    for (const auto& [param, count] : std::exchange(rankingMap, {})) PrefsUtil::AddRankingParam(param, level, count);

    switch (Level::RulesOf(level).keepsake) {
        case Keepsake::None: break;
        case Keepsake::SwordHooks: PrefsUtil::SetDreamTianxieGouNum(extraInt); break;
        case Keepsake::HarpDays: PrefsUtil::SetShuqinDayNum(extraInt); break;
        case Keepsake::BerriesAndMural:
            PrefsUtil::SetDacaomeiPlantNum(extraInt);
            PrefsUtil::SetMengguBihuaMessage(extraStr);
            break;
        case Keepsake::MusicSigns: PrefsUtil::SetYoumingMusicSign(HideTaskManager::instance->getMusicSignList); break;
    }
    if (Constants::familyScene.contains(level)) {
        if (const auto family = SefraManager::instance->GetFamilySaveData())
            PrefsUtil::SetFamilyDateStr(level, *family);
    }
}

void PlaceManager::CollectRows() {
    save->level = GameData::gameLevel;
    if (!GameData::testModel) save->place = placeData;
    save->changes = changeObjs;
    if (HideTaskManager::instance) save->stages = HideTaskManager::instance->SaveHideTasks();
    save->builtThings = CollectRecords(mySaveData);
    save->food = std::exchange(foodHistory, {});
    save->plots = PlantsManager::instance->SavePlantsData();
    save->secondPlayers = onlineSaveRoles;
    save->regrowth = CurrentRegrowth();
    save->carriedTag = PeoplePlayer::instance->Arms().Tag();
}

void PlaceManager::FollowSave() {
    const std::optional<SaveWriter::Result> result = writer.TakeResult();
    // While a newer save waits, the board has given this one up and must not take its progress for the other's.
    if (!saveIsWaiting) ExitManager::instance->GetSaveProcess(result && result->saved ? kDone : save->progress.load());
    if (!result) return;

    inSaveCleaning = false;
    if (result->saved) {
        InstallRebuiltGrid();
    } else {
        ReportToServer("save sqlite error", result->error);
        KeepForNextSave();
        if (!saveIsWaiting) ExitManager::instance->SaveFailed(result->cause);
    }
    // It holds a whole grid, which takes too long to free within a frame. Nor may a frame wait for the last one.
    disposal = std::async(std::launch::async, [last = std::move(disposal), finished = std::move(save)]() mutable {
        if (last.valid()) last.wait();
        FreeBitByBit(std::move(finished));
    });
    if (std::exchange(saveIsWaiting, false)) BeginSave();
}

/// The old grid stays, with the whole book, if it is being walked or if things were carried about in it meanwhile.
void PlaceManager::InstallRebuiltGrid() {
    if (!save->rebuiltGrid || cleaning || movedSinceSnapshot) return;
    AdmitDueReturns();
    datas.swap(*save->rebuiltGrid);
    for (const auto& [tag, written] : save->changes) {
        const auto live = changeObjs.find(tag);
        if (live != changeObjs.end() && live->second == written) changeObjs.unordered_erase(live);
    }
}

/// Takes back what a failed save was handed and no one else still has.
void PlaceManager::KeepForNextSave() {
    std::ranges::copy_if(save->tasks, std::back_inserter(unsavedFinishedTasks), &TaskParam::IsFinished);
    for (const auto& [day, unsaved] : save->food) {
        PlaceFood& food = foodHistory[day];
        food.meatFoodValue += unsaved.meatFoodValue;
        food.fruitFoodValue += unsaved.fruitFoodValue;
        food.co3FoodValue += unsaved.co3FoodValue;
    }
    PlantsManager::instance->MarkUnsaved(save->plots);
}
