#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/GameEnums.h"
#include "core/records/OnlinePlayer2Info.h"
#include "core/records/PlaceChange.h"
#include "core/records/PlaceFood.h"
#include "core/records/PlaceParam.h"
#include "core/records/TaskParam.h"
#include "engine/render/Stamp.h"
#include "engine/scene/Object.h"
#include "level/BasePlace.h"
#include "persistence/SaveWriter.h"
#include "persistence/SqliteUtil.h"

class BaseWupi;
class PeoplePlayer;
struct LevelSave;

/// The running level (place): loads its saved state, streams its objects around the player, keeps the books of what
/// changed, and saves. Main thread only; the save thread works on a LevelSave of its own. On the training level it
/// has no `placeData`, and streams, records and saves nothing. Each concern has its source file in place/.
class PlaceManager : public engine::Singleton<PlaceManager> {
public:
    /// The categories of `AddFoodHistory`.
    static constexpr int kMeat = 0, kFruit = 1, kCarbohydrate = 2;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The player's saved texts

    static void InitToolData(std::string_view text);
    static void InitHealthData(std::string_view text);
    /// "ToolAx:3,ToolGong:0"
    static std::string GetToolInfo();
    /// Food, water, stamina (tili) and health.
    static std::string GetMyTiliInfo();

    // Streaming

    /// False within 4 units of something built, where nothing grows back.
    bool IfAwayFromVe3(engine::Vec3 pos) const;
    /// Whether the place lies in the box of shown cells.
    bool CheckInPeopleAround(engine::Vec3 pos) const;
    /// Checks on the next frame whether the box must move, as after a teleport.
    void TestResetClearTime();
    /// True until the level is first shown, and while the box moves.
    bool IsStreaming() const { return cleaning; }
    /// The small map sees further than the box reaches. Gives what lies beyond it, within `reach` cells of a place,
    /// as stamps of objects of the same template, shown or hidden in their pool.
    std::vector<engine::Stamp> ListStampsAround(engine::Vec3 pos, glm::ivec2 reach) const;

    // The books

    /// The object was taken (status 1) or is present again (0). Draws the day on which it comes back.
    void AddChangeObj(std::string_view nameTag, int status, float type);
    /// A movable thing now lies at `pos`.
    void AddChangeObjPos(std::string_view nameTag, float type, engine::Vec3 pos);
    /// A carried thing was put down.
    void AddMoveData(BaseWupi& baseWupi);
    /// The thing at `pos` was picked up.
    void RemoveMoveData(std::string_view nameTag, engine::Vec3 pos);
    /// The same without telling the partner.
    void RemoveFloorMoveData(std::string_view nameTag, engine::Vec3 pos);
    /// A new day: objects whose day has come may return when their cells are next shown.
    void FlushDataOneDayStart();
    void AddFoodHistory(int foodType, float foodValue);
    void AddRankingParam(RankingParam param, int num);
    /// Whether a stored object is no longer at `pos`, for all that the save database says.
    bool IsGoneFrom(const std::string& nameTag, engine::Vec3 pos) const;

    // Saving

    /// Takes a snapshot and writes it in the background; ExitManager hears of the progress. A save that fails stores
    /// nothing and loses nothing: the next one carries all of it.
    void SaveChangeDataObj();
    /// Blocks until the save thread is idle, and the last save's grid freed. For tools and tests, whose frames outrun
    /// the disk.
    void WaitForSave() const;
    /// From the snapshot until a frame has taken in the outcome.
    bool IsSaving() const { return save != nullptr; }

    // Two-player play

    void SetOnlinePlayerPoint(engine::Ref<engine::Object> point);
    void AddOnlineWupingToPlayer2(int column, int row, const PlaceParam& param);
    void AddChangeObjectsToPlayer2(std::string_view nameTag, const PlaceChange& change);
    /// The host's world is complete: shows it, and lifts the curtain once it stands around the player.
    void FinishOnlineWupingSend();
    /// The partner put a thing down. `local` is this game's object of that tag, if it has one.
    void MoveOnlineFloorDataToClient(std::string_view nameTag, float wpType, engine::Vec3 pos, float scale,
                                     engine::Ref<BaseWupi> local);
    /// The second player reports its character to the host, who saves it.
    void SyncPlayer2DataToServer();
    /// The host revives a fallen partner with food from the bag.
    void TryToHelpNpc(int uid, PeoplePlayer& npcPlayer);

    // What the others ask

    /// The level's definition; none on the training level.
    const BasePlace* Definition() const { return placeData.get(); }
    /// Every record of the level, by column and row.
    const PlaceGrid& Grid() const { return datas; }
    /// What the save database does not know yet.
    const ChangeBook& UnsavedChanges() const { return changeObjs; }
    /// Eaten since the last save, by day.
    const FoodBook& FoodSinceSave() const { return foodHistory; }
    const BirdPaths& ListBirdPoints() const { return birdPoints; }

    /// Keeps the object of a tag from being shown, as a home whose animal is out chasing, until it is let go.
    void KeepHidden(std::string_view nameTag) { followObjs.emplace(nameTag); }
    void StopKeepingHidden(std::string_view nameTag);
    bool IsKeptHidden(std::string_view nameTag) const { return followObjs.contains(nameTag); }

    /// A built or placed thing joins the level's save, until it leaves it again.
    void KeepSaving(BaseWupi& thing);
    void StopSaving(const BaseWupi& thing);
    const std::vector<engine::Ref<BaseWupi>>& SavedThings() const { return mySaveData; }

    /// Something was built at `pos`: nothing grows back close to it.
    void KeepGroundClearAt(engine::Vec3 pos) { awayFromHereVe3.push_back(pos); }
    /// A camp, fire or filter stands at `pos`, which prey keeps away from.
    void ScareOffPreyAt(engine::Vec3 pos) { awayFromTrapVe3.push_back(pos); }
    bool IsPreyScaredOffNear(engine::Vec3 pos, float distance) const;

    /// A trap was set, or is gone again.
    void TrapSet(engine::ObjectId trap, engine::Vec3 pos) { trapTotals.emplace(trap, pos); }
    void TrapGone(engine::ObjectId trap) { trapTotals.erase(trap); }
    const std::map<engine::ObjectId, engine::Vec3>& Traps() const { return trapTotals; }

    /// Large prey are rationed over the level, each size by days.
    enum class Ration { BigAnimal, MiddleAnimal };
    /// True, and the turn is used up, when more than `gapDays` have passed since the last catch of that size.
    bool TakeRationedTurn(Ration ration, int gapDays);

    /// No camp raid starts before this day.
    int FirstRaidDay() const { return attackAnimalDay; }
    void PutOffRaidsUntil(int day) { attackAnimalDay = day; }

    /// Gold carrots found in a carving, paid at the next save.
    void AddCarvingGold(int carrots) { mudiaoAddGold += carrots; }

    /// A new fishing rod with so many casts.
    void TakeNewFishingRod(int casts) { fishingToolCount = casts; }
    /// Uses a cast of the rod; false when that was its last one.
    bool UseFishingCast() { return --fishingToolCount > 0; }
    int FishingCastsLeft() const { return fishingToolCount; }

    /// The level's own hidden-quest counter: the hooks found, or the sword forged, on the dream level; the days the
    /// harp was played on the snow mountain; the seed sown where the magic flower stood on the steppe.
    int HiddenQuestCount() const { return extraInt; }
    void SetHiddenQuestCount(int count) { extraInt = count; }
    /// Its hidden-quest text: the offerings laid on the mural's table on the steppe.
    const std::string& HiddenQuestText() const { return extraStr; }
    void SetHiddenQuestText(std::string text) { extraStr = std::move(text); }

    /// The host keeps a second player's character, as that player reports it, to save it with the level.
    void KeepPartnerCharacter(int uid, const OnlinePlayer2Info& character) { onlineSaveRoles[uid] = character; }
    /// What the host kept of that account's character in this visit; none when nothing.
    const OnlinePlayer2Info* KeptPartnerCharacter(int uid) const {
        const auto kept = onlineSaveRoles.find(uid);
        return kept == onlineSaveRoles.end() ? nullptr : &kept->second;
    }
    /// On the second player, his own role as the host sent it.
    void SetPartnerRole(int role) { roleType = role; }

    /// The save board gave up waiting: the box may move again while the writer finishes.
    void ResumeStreaming() { inSaveCleaning = false; }

private:
    std::shared_ptr<const BasePlace> placeData;
    PlaceGrid datas;
    ChangeBook changeObjs;  ///< What the save database does not know yet.
    FoodBook foodHistory;   ///< Eaten since the last save.
    BirdPaths birdPoints;
    /// Tags that must not be shown: homes whose animal is out chasing, quest objects that are held.
    std::set<std::string, std::less<>> followObjs;
    /// Built and placed things, which register themselves to be saved.
    std::vector<engine::Ref<BaseWupi>> mySaveData;
    std::vector<engine::Vec3> awayFromHereVe3;            ///< Everything built.
    std::vector<engine::Vec3> awayFromTrapVe3;            ///< Camps, fires and filters, which prey avoids.
    std::map<engine::ObjectId, engine::Vec3> trapTotals;  ///< The traps that are set.
    std::map<int, OnlinePlayer2Info> onlineSaveRoles;     ///< Second players' characters by account.
    engine::Ref<engine::Object> playerPoint;              ///< What the streamer follows.
    int bigAnimalDay = 0, middleAnimalDay = 0;
    int attackAnimalDay = 0;   ///< No camp raid starts before this day.
    int mudiaoAddGold = 0;     ///< Gold carrots found in carvings (mudiao), paid at the next save.
    int fishingToolCount = 0;  ///< Uses left of the fishing rod.
    int extraInt = 0;          ///< The level's own hidden-quest counter and text.
    std::string extraStr;
    int roleType = -1;            ///< The second player's role, once the host has sent it.
    bool inSaveCleaning = false;  ///< The box stays put while a save rebuilds the grid.

    static constexpr float kClearTimeBetween = 3.5f;
    static constexpr float kSyncPlayer2Seconds = 10;

    using Cell = glm::ivec2;
    struct Shown {
        engine::Ref<BaseWupi> object;
        Cell cell;
    };

    static Cell CellOf(engine::Vec3 pos) { return {static_cast<int>(pos.x), static_cast<int>(pos.z)}; }

    void StartAsHost();
    void StartAsSecondPlayer();
    void LoadMyPlaceData();
    void LoadQuestValues();
    void LoadFamily();
    engine::Sequence PreloadTemplates();
    /// Has the pictures of a template that comes into the box for the first time made in the background.
    void PreloadNear(std::string_view prefabName);

    void LoadGameScene();
    void ShowFirstBox();
    bool IsInBox(Cell cell, Cell boxCentre) const;
    void CleanObjs();
    engine::Sequence ShowObjs(std::optional<Cell> shownAround, bool isFirstBuild);
    bool ShowColumn(int column, std::optional<Cell> shownAround, bool isFirstBuild);
    void AddData(const PlaceParam& param, bool isFirstBuild);
    engine::Ref<BaseWupi> TakeFromPool(std::string_view prefabName, bool isFirstBuild);
    engine::Ref<engine::Object> FindModel(std::string_view prefabName) const;
    void MarkShown(BaseWupi& object, engine::Vec3 pos);

    void ApplyChange(PlaceParam& param);
    void AdmitDueReturns();
    SqliteUtil::Regrowth CurrentRegrowth() const;

    void BeginSave();
    void SaveMyPersonalData() const;
    void SaveLevelProgress();
    void CollectRows();
    void FollowSave();
    void InstallRebuiltGrid();
    void KeepForNextSave();

    engine::Sequence LazyLoadOnlinePlayerData();
    engine::Sequence ShowHostWorld();

    Cell centre{0};      ///< Of the box of shown cells.
    Cell limit{30, 30};  ///< Its half widths.
    float clearTime = kClearTimeBetween;
    bool cleaning = true;
    tsl::ordered_map<engine::ObjectId, Shown> showObjs;
    /// Every object that the streamer has made, by template (as `PlaceParam::prefabName`). Hidden ones are used again.
    std::unordered_map<std::string_view, std::vector<engine::Ref<BaseWupi>>> gameObjs;
    std::set<std::string_view> brokenTemplates;
    /// What PreloadTemplates has read, at the largest scale so far.
    std::map<std::string_view, float> preloadedScales;
    /// Templates that have had objects in the box: their pictures are made ahead, those of the rest once they come
    /// near.
    std::set<std::string_view> nearTemplates;

    std::map<RankingParam, int> rankingMap;
    std::future<ChangeBook> dueReturns;

    bool loaded = false;  ///< Only a level that loaded whole may be saved.
    bool saveIsWaiting = false;
    bool movedSinceSnapshot = false;
    std::vector<TaskParam> unsavedFinishedTasks;
    std::shared_ptr<LevelSave> save;
    std::future<void> disposal;
    SaveWriter writer;

    float syncPlayer2Time = kSyncPlayer2Seconds;
};
