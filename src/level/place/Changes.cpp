// PlaceManager: the books of what was taken, moved, eaten and earned since the last save.

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Errors.h"
#include "engine/Random.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "level/PlaceUtil.h"
#include "online/OnlineWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "world_objects/BaseWupi.h"

namespace {

constexpr float kBarrenRadius = 4;

int Today() {
    return HealthManager::instance->dayNum;
}

// The callers use the manager right after this test, so being online is not enough: its instance
// must exist too.
bool HasPartner() {
    return OnlineConstants::IsOnline() && OnlineWupingManager::instance;
}

// With no buildings at all, each position counts as away. A building exactly 4 from it does not
// hinder it.
bool IsAwayFromAll(const std::vector<engine::Vec3>& buildings, engine::Vec3 pos) {
    return std::ranges::none_of(buildings, [&](engine::Vec3 at) { return engine::Distance(at, pos) < kBarrenRadius; });
}

/// The older the level, the longer things may take, up to their kind's most.
int DrawDaysToReturn(float kind) {
    const PlaceConstants::FlushDays* days = PlaceConstants::flushMap.Find(kind);
    // A kind without an entry is due the next day.
    if (!days) return 1;
    // With min 2 and max 8 on day 30, the upper bound of the draw is 2 + 3 + 4 = 9, and the outer
    // min holds the result to 8.
    return std::min(engine::Random::Range(days->min, days->min + Today() / 10 + 4), days->max);
}

}  // namespace

bool PlaceManager::IfAwayFromVe3(engine::Vec3 pos) const {
    return !placeData || IsAwayFromAll(awayFromHereVe3, pos);
}

SqliteUtil::Regrowth PlaceManager::CurrentRegrowth() const {
    // The day and a copy of the buildings go into the result, because the save thread uses it
    // while the main thread may change the originals.
    return {Today(), [buildings = awayFromHereVe3](engine::Vec3 pos) { return IsAwayFromAll(buildings, pos); }};
}

void PlaceManager::AddChangeObj(std::string_view nameTag, int status, float type) {
    if (nameTag.empty() || !placeData) return;
    const std::string tag(nameTag);
    const int returnDay = Today() + DrawDaysToReturn(type);
    if (HasPartner()) {
        OnlineWupingManager::instance->ChangeObjectServerWupingData(tag, type, status, Today(), returnDay,
                                                                    OnlineConstants::OnlineType);
    }

    // An entry that is already there keeps its kind and its `newPos`, so taking a thing that was
    // moved earlier does not lose where it lay. Only the days and the status are overwritten.
    PlaceChange& change = changeObjs.try_emplace(tag, PlaceChange{.wpType = type}).first.value();
    change.beChangeDay = Today();
    change.beRelifeNextDay = returnDay;
    change.status = status;
}

// Replaces the whole entry, unlike `AddChangeObj`. The flag keeps `InstallRebuiltGrid` from
// swapping in a grid that was built from the positions before this move.
void PlaceManager::AddChangeObjPos(std::string_view nameTag, float type, engine::Vec3 pos) {
    changeObjs[std::string(nameTag)] = {type, Today(), Today(), pos, PlaceParam::kPresent};
    movedSinceSnapshot = true;
}

// Puts the thing into the grid, the shown objects and the book before telling the partner. One
// without a place record is passed over.
void PlaceManager::AddMoveData(BaseWupi& baseWupi) {
    const std::optional<PlaceParam> param = baseWupi.GetPlaceParam();
    if (!placeData || !param) return;
    AddToGrid(datas, *param);
    MarkShown(baseWupi, param->pos);
    AddChangeObjPos(param->wpTag, param->wpType, param->pos);
    if (HasPartner()) {
        OnlineWupingManager::instance->PutMoveFloorWupingData(param->wpTag, param->wpType, param->pos, param->scale,
                                                              OnlineConstants::OnlineType);
    }
}

void PlaceManager::RemoveMoveData(std::string_view nameTag, engine::Vec3 pos) {
    if (!placeData) return;
    if (HasPartner()) {
        OnlineWupingManager::instance->RemoveMoveFloorWupingData(nameTag, pos, OnlineConstants::OnlineType);
    }
    RemoveFloorMoveData(nameTag, pos);
}

void PlaceManager::RemoveFloorMoveData(std::string_view nameTag, engine::Vec3 pos) {
    const Cell cell = CellOf(pos);
    // Tested first, because the [] below would add an empty column or cell for a position that has
    // none.
    if (!datas.contains(cell.x) || !datas.at(cell.x).contains(cell.y)) return;
    std::erase_if(datas[cell.x][cell.y], [&](const PlaceParam& param) { return param.wpTag == nameTag; });
    movedSinceSnapshot = true;

    const auto shown = std::ranges::find_if(showObjs.values_container(), [&](const auto& entry) {
        return entry.second.cell == cell && entry.second.object && entry.second.object->nameTag == nameTag;
    });
    // The search ran over the underlying container, whose iterators are not the map's, so the
    // entry is erased by its key. The object itself is neither hidden nor destroyed here.
    if (shown != showObjs.values_container().end()) showObjs.unordered_erase(engine::ObjectId{shown->first});
}

/// Gives a record that is about to be shown its current status, bringing it back if its day has come.
void PlaceManager::ApplyChange(PlaceParam& param) {
    auto found = changeObjs.find(param.wpTag);
    if (found == changeObjs.end()) return;
    PlaceChange& change = found.value();
    // If the day has come but a building stands within 4, the thing stays taken and is tried again
    // the next time its record is about to be shown.
    if (change.status == PlaceParam::kTaken && Today() >= change.beRelifeNextDay && IfAwayFromVe3(param.pos)) {
        change = {change.wpType, Today(), Today(), param.pos, PlaceParam::kPresent};
    }
    param.status = change.status;
}

/// The query walks all the level's rows, so it runs on another thread until its answer is needed.
void PlaceManager::FlushDataOneDayStart() {
    if (!placeData) return;
    // Yesterday's answer must be taken in first: assigning over a pending future would wait for
    // its query and then drop the result.
    AdmitDueReturns();
    dueReturns = std::async(std::launch::async, SqliteUtil::ListChangeObjCanShowData, GameData::gameLevel, Today());
}

void PlaceManager::AdmitDueReturns() {
    // `get` waits for a query still running and leaves the future invalid, so an answer is merged
    // once and later calls return here.
    if (!dueReturns.valid()) return;
    try {
        // `insert` leaves an existing entry alone, so what happened since the last save wins over
        // the stored row.
        for (const auto& due : dueReturns.get()) changeObjs.insert(due);
    } catch (const DatabaseError& error) {
        // They are still due tomorrow.
        engine::Errors::Report("Reading what grows back", error.what());
    }
}

bool PlaceManager::IsGoneFrom(const std::string& nameTag, engine::Vec3 pos) const {
    // A save finds a thing due back before the streamer has shown it again.
    const auto isStillHidden = [&](const auto& entry) {
        const auto& [object, cell] = entry.second;
        return cell == CellOf(pos) && object && object->nameTag == nameTag && !object->Owner().IsActive();
    };
    if (std::ranges::any_of(showObjs, isStillHidden)) return true;

    const auto found = changeObjs.find(nameTag);
    if (found == changeObjs.end()) return false;
    const PlaceChange& change = found->second;
    // A movable thing is gone only if its new position lies in another cell; a shift within the
    // same cell does not count.
    return change.status == PlaceParam::kTaken ||
           (PlaceUtil::IsMovable(change.wpType) && CellOf(change.newPos) != CellOf(pos));
}

void PlaceManager::AddFoodHistory(int foodType, float foodValue) {
    if (!placeData) return;
    // Amounts add up per day until a save takes the whole history; `KeepForNextSave` adds them
    // back if that save fails.
    PlaceFood& today = foodHistory[Today()];
    if (foodType == kMeat) today.meatFoodValue += foodValue;
    if (foodType == kFruit) today.fruitFoodValue += foodValue;
    if (foodType == kCarbohydrate) today.co3FoodValue += foodValue;
}

void PlaceManager::StopKeepingHidden(std::string_view nameTag) {
    if (const auto kept = followObjs.find(nameTag); kept != followObjs.end()) followObjs.erase(kept);
}

// Expects a thing once: the list is not searched for duplicates, and `CollectRecords` makes a
// record per entry.
void PlaceManager::KeepSaving(BaseWupi& thing) {
    mySaveData.emplace_back(&thing);
}

void PlaceManager::StopSaving(const BaseWupi& thing) {
    std::erase(mySaveData, &thing);
}

bool PlaceManager::IsPreyScaredOffNear(engine::Vec3 pos, float distance) const {
    return std::ranges::any_of(awayFromTrapVe3,
                               [&](engine::Vec3 camp) { return engine::Distance(pos, camp) < distance; });
}

bool PlaceManager::TakeRationedTurn(Ration ration, int gapDays) {
    int& lastDay = ration == Ration::BigAnimal ? bigAnimalDay : middleAnimalDay;
    // The gap days must have passed in full: after a turn on day 10 with a gap of 3, day 13 is
    // refused and day 14 granted. A granted turn is recorded at once, so asking uses it up.
    if (lastDay + gapDays >= Today()) return false;
    lastDay = Today();
    return true;
}

void PlaceManager::AddRankingParam(RankingParam param, int num) {
    // Counts gather here until `SaveLevelProgress` hands them to the preferences.
    if (!OnlineConstants::IsSecondPlayer()) rankingMap[param] += num;
}
