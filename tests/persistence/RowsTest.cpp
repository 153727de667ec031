/*
 * Checks the rows of the world database: objects, buildings, tasks, quests, food, plots and second
 * players. Most tests store a small world, change it through SqliteUtil for a given day, then
 * compare the lists or backup texts that come back. The backup texts matter most, since the last
 * test deletes a level and rebuilds it from them.
 */
#include "persistence/StorageFixture.h"

namespace {

using namespace SqliteUtil;
using namespace std::chrono;
using engine::Vec3;
using testing::ElementsAre;
using RowsTest = StorageFixture;

constexpr int kPresent = PlaceParam::kPresent, kTaken = PlaceParam::kTaken;

TEST_F(RowsTest, AFirstVisitStoresTrackedObjectsInTheLevelsTable) {
    const PlaceParam log{.wpTag = "tag_1", .wpType = kLog, .pos = {12.5f, 0, -3}, .scale = -1.25f};
    // Scenery is not stored, and of two objects with one tag the first wins, so the tree that
    // reuses tag_1 leaves no row.
    StoreWorld(9, {Object("tag_0", kScenery, {}), log, Object("tag_1", kTree, {40, 0, 0})});
    // Level 10 goes to a second table, which is why the two queries below name different ones.
    StoreWorld(10, {Object("tag_5", kTree, {1 / 3.f, 0, 0})});

    EXPECT_THAT(GetLevelDatas(9, OnDay(1)), ElementsAre(log));
    EXPECT_EQ(SqlText("SELECT wpType || ' ' || extroInfo FROM velunder_wuping_data"), "1004 12.5,0,-3");
    EXPECT_EQ(SqlText("SELECT x FROM velunder_wuping_data2"), "0.3333333");
}

TEST_F(RowsTest, ATakenObjectComesBackOnItsDayUnlessBuiltOver) {
    StoreWorld(1, {Object("tree", kTree, {2, 0, 3})});
    // The tree is taken on day 4 and due back on day 9. A change whose tag has no row is dropped
    // and does not add one.
    SavingChangeData(1, {{"tree", Taken(kTree, 4, 9)}, {"no row", Taken(kTree, 4, 9)}}, OnDay(4), IsMovable);

    EXPECT_EQ(GetLevelDatas(1, OnDay(8))[0].status, kTaken);
    EXPECT_EQ(GetLevelDatas(1, OnDay(9))[0].status, kPresent);
    // The flag stands for something built on the spot: it holds the object back even on the day it
    // is due.
    EXPECT_EQ(GetLevelDatas(1, OnDay(9, true))[0].status, kTaken);
    EXPECT_TRUE(ListChangeObjCanShowData(1, 8).empty());

    const ChangeBook due = ListChangeObjCanShowData(1, 9);
    EXPECT_EQ(due.at("tree"), (PlaceChange{kTree, 4, 9, {2, 0, 3}, kTaken}));
    // Saving the due change while the spot is built over leaves the row taken, with its days 4 and
    // 9. Without the flag the object is put back, and both days become 10.
    SavingChangeData(1, due, OnDay(10, true), IsMovable);
    EXPECT_EQ(GetLevelBackupWupingData(1), "25,2,0,3,4,9");
    SavingChangeData(1, due, OnDay(10), IsMovable);
    EXPECT_EQ(SqlText("SELECT status || ' ' || lastDay || ' ' || nextDay FROM velunder_wuping_data"), "0 10 10");
}

TEST_F(RowsTest, AMovedObjectStaysPutAndATakenOneReturnsToItsFirstPlace) {
    StoreWorld(1, {Object("log", kLog, {12.5f, 0, -3})});
    SavingChangeData(1, {{"log", {.wpType = kLog, .newPos = {1, 0, 2}}}}, OnDay(1), IsMovable);
    EXPECT_EQ(GetLevelDatas(1, OnDay(1))[0].pos, Vec3(1, 0, 2));

    SavingChangeData(1, {{"log", Taken(kLog, 2, 5)}}, OnDay(2), IsMovable);
    // The backup gives the place where the log first lay, not 1,0,2 where it was moved, and the
    // log also returns there on day 5.
    EXPECT_EQ(GetLevelBackupWupingData(1), "1004,12.5,0,-3,2,5");
    SavingChangeData(1, {{"log", Taken(kLog, 2, 5)}}, OnDay(5), IsMovable);
    EXPECT_THAT(GetLevelDatas(1, OnDay(1)), ElementsAre(Object("log", kLog, {12.5f, 0, -3})));
}

TEST_F(RowsTest, TheFinderGivesTheSevenNearestOfTheFirstEightyRows) {
    std::vector<PlaceParam> objects = {Object("other kind", kLog, {1, 0, 0})};
    // The trees are stored from the farthest to the nearest, each at its tag plus one, so tree 1
    // is the eightieth tree and "too late" the eighty-first. The log before them is of another
    // kind and does not use up one of the eighty.
    for (int x = 80; x > 0; --x) objects.push_back(Object(std::to_string(x), kTree, {x + 1, 0, 0}));
    objects.push_back(Object("too late", kTree, {0, 0, 0}));
    StoreWorld(1, objects);
    const auto find = [](Vec3 from) {
        std::string tags;
        const auto isGone = [](const std::string& tag, Vec3) { return tag == "2"; };
        for (const auto& [tag, pos] : ListMyFindThings(std::array{kTree}, from, 1, isGone)) tags += tag + " ";
        return tags;
    };
    // "too late" lies at the very spot but is past the limit. Tree 2 is gone and gives up its
    // place, so the list still reaches seven with tree 8.
    EXPECT_EQ(find({0, 0, 0}), "1 3 4 5 6 7 8 ");
    // Tree 80 stands at 81, a distance of 74, and is found; tree 79 at 80 is 75 away and is not.
    EXPECT_EQ(find({155, 0, 0}), "80 ");
}

TEST_F(RowsTest, BuildingsAreReplacedWholeAndKeepAnyText) {
    // The text holds quotes and a statement for SQL as well as the separators of the backup
    // format, and must come back unchanged.
    const PlaceSave box{"Box", 1.5f, 0, -2, "'); DROP TABLE x; --|@,\"木\"", 3, 4, 1};
    SaveingMyData(1, {{"Fire"}, {"Boat"}});
    SaveingMyData(2, {{"Lubiao"}});
    SaveingMyData(1, {box});
    EXPECT_THAT(ListMySaveingData(1), ElementsAre(box));
    // An empty list is a valid set: it removes the level's buildings and leaves those of level 2.
    SaveingMyData(1, {});
    EXPECT_TRUE(ListMySaveingData(1).empty());
    EXPECT_EQ(ListMySaveingData(2).size(), 1u);
}

TEST_F(RowsTest, OfTwoSetsOfBuildingsTheNewerWins) {
    ImportBackupDataUpdate(1, {.sqliteBuild = "Old@0@0@0@@0@0@0@0"});
    EXPECT_THAT(ListMySaveingData(1), ElementsAre(PlaceSave{"Old"}));
    // Besides the name, the two texts differ in their last field, 0 against 1. It does not show in
    // the listed building, but the backup text has to carry it.
    ImportBackupDataUpdate(1, {.sqliteBuild = "New@0@0@0@@0@0@0@1"});
    EXPECT_THAT(ListMySaveingData(1), ElementsAre(PlaceSave{"New"}));
    EXPECT_EQ(GetLevelBackupBuild(1), "New@0@0@0@@0@0@0@1");
}

TEST_F(RowsTest, FinishedTasksPileUpNewestFirst) {
    const TaskParam open{
        TaskParam::kInRain, TaskType::BuildSomeThing, Wuping::Haicao, BuildThing::Boat, 1, 2, 3, 4, 5, 6, 7, 8};
    engine::LocalClock::Freeze(local_days(2023y / 8 / 31) + 9h + 5min);
    // A task with just currentNum set already counts as finished, so it moves from the level's
    // open list to the finished ones.
    SaveMyTasks(std::vector<TaskParam>(200, {.currentNum = 1}), 1);
    engine::LocalClock::Freeze(local_days(2023y / 9 / 1) + 8h);
    SaveMyTasks({open, {.currentNum = 1}}, 2);

    EXPECT_TRUE(ListMyTasks(1).empty());
    EXPECT_THAT(ListMyTasks(2), ElementsAre(open));
    EXPECT_EQ(GetFinishTaskCount(), 201);
    const std::vector<TaskParam> finished = ListMyFinishTasks();
    // The count covers all 201 finished tasks, but the list stops at 200, so one of the older ones
    // is left out.
    ASSERT_EQ(finished.size(), 200u);
    // The finish time is the local date and time as one number: 1 September 2023, 08:00 gives
    // 202309010800.
    EXPECT_EQ(finished[0], (TaskParam{.currentNum = 1, .level = 2, .finishTime = 202309010800}));
    EXPECT_EQ(finished[1].finishTime, 202308310905);
}

TEST_F(RowsTest, QuestStagesOnlyRise) {
    // Stage 0 stores nothing, and 3 after 5 is ignored, so an old value cannot undo progress.
    for (const auto& [given, stored] : {std::pair{0, ""}, {5, "SevenHulu@5"}, {3, "SevenHulu@5"}, {6, "SevenHulu@6"}}) {
        SaveMyHideTasks({{HideTask::SevenHulu, given}});
        EXPECT_EQ(GetLevelBackupHideTask(7), stored);
    }
    EXPECT_EQ(ListMyHideTasks(std::array{HideTask::SevenHulu, HideTask::Odin}),
              (HideTaskStages{{HideTask::SevenHulu, 6}, {HideTask::Odin, 0}}));
}

TEST_F(RowsTest, FoodAddsUpByDay) {
    for (int day = 13; day <= 16; ++day) SaveMyFoodHistory(1, {{day, {1.5f, 2, 0}}});
    SaveMyFoodHistory(1, {{15, {1.5f, 0, 4}}});
    // Both ends are left out, so 14 to 16 means day 15 alone: 1.5 + 1.5, 2 + 0 and 0 + 4.
    EXPECT_THAT(ListMyFoodHistory(1, 14, 16), ElementsAre(PlaceFood{3, 2, 4}));
    EXPECT_EQ(GetLevelBackupFoodHistory(1, 20), "15,3,2,4|16,1.5,2,0");
    // The day given is the limit itself: days 13 and 14 go, 15 and 16 stay.
    Delete7DaysAgoFoodHistory(1, 15);
    EXPECT_EQ(ListMyFoodHistory(1, 0, 99).size(), 2u);
}

TEST_F(RowsTest, OnePlotIsKeptForEachPlace) {
    // A place is x and z without the height, so b falls on a's plot and is not stored.
    InitBatchSaveLevelNituData(1, {Object("a", kPlot, {1, 0, 2}), Object("b", kPlot, {1, 5, 2})});
    const PlacePlantParam plot{"a", kPlot, Wuping::Huluobo, "", {1, 0, 2}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    SaveLevelNituData(1, plot);
    EXPECT_THAT(GetLevelPlantsDatas(1), ElementsAre(plot));
    // The text leaves out the tag and the 1 that follows the position, then gives the remaining
    // numbers in order.
    EXPECT_EQ(GetLevelBackupPlants(1), "1101,1,0,2,Huluobo,2,3,4,5,6,7,8,9,10,11");
}

TEST_F(RowsTest, ASecondPlayerKeepsHisFirstRole) {
    SavePlayer2InfoData(7, 1, {.roleType = 2});
    // The later role 0 does not replace role 2, while the other fields are overwritten. The height
    // 3.7 is stored as 0.
    SavePlayer2InfoData(7, 1, {0, "tools", "health", "hand", "clothes", {12.5f, 3.7f, -4}});
    // The level comes first here, while SavePlayer2InfoData takes the player first.
    EXPECT_EQ(GetPlayer2Info(1, 7), (OnlinePlayer2Info{2, "tools", "health", "hand", "clothes", {12.5f, 0, -4}}));
    EXPECT_THAT(ListOnlineInfoByLevel(1),
                ElementsAre(BackupOnlineInfo{7, 1, 2, "health", "tools", "hand", "clothes", "12.5,0,-4"}));
    EXPECT_FALSE(GetPlayer2Info(2, 7));
}

TEST_F(RowsTest, OddRowsAreSkippedOrReadAsDefaults) {
    // The type 'tree' is no number, so that row is skipped. The text '25' is read as one, the
    // missing tag becomes empty and 1e300, too large for a float, becomes 0.
    Sql("INSERT INTO velunder_wuping_data (level, wpType, wpTag, x) VALUES (1, 'tree', 'a', 0), (1, '25', NULL, "
        "1e300)");
    Sql("UPDATE velunder_task_save SET taskType = 'Dance', wuping = NULL WHERE level = 3");
    EXPECT_THAT(GetLevelDatas(1, OnDay(1)), ElementsAre(PlaceParam{.wpType = kTree}));
    EXPECT_EQ(ListMyTasks(3)[0], (TaskParam{.totalNum = 5, .diff = 2, .addGoldRadish = 4}));
}

TEST_F(RowsTest, ABackupBringsADeletedLevelBack) {
    const auto firstVisit = [] {
        // The thirds and the tiny value do not end in a few decimals, so the texts agree later
        // only if rounding them twice changes nothing.
        StoreWorld(7, {Object("tree", kTree, {100 / 3.f, 0, 1e-5f}), Object("log", kLog, {0.1f, 0, 2}),
                       Object("unmoved", kLog, {9, 0, 9})});
        InitSaveLevelNituData(7, Object("plot", kPlot, {-2 / 3.f, 0, 0}));
    };
    // The order matters: texts is read by index below, both for the check and for filling the
    // import.
    const auto backup = [] {
        return std::array{GetLevelBackupWupingData(7), GetLevelBackupWupingDataFloor(7, IsMovable),
                          GetLevelBackupPlants(7),     GetLevelBackupBuild(7),
                          GetLevelBackupHideTask(7),   GetLevelBackupFoodHistory(7, 1)};
    };
    firstVisit();
    SavingChangeData(7, {{"tree", Taken(kTree, 14, 20)}, {"log", {.wpType = kLog, .newPos = {4, 0, 5}}}}, OnDay(14),
                     IsMovable);
    SaveLevelNituData(7, {.wpTag = "plot", .plantName = Wuping::Huluobo, .status = 4});
    SaveingMyData(7, {{"Fire", 1, 0, 2, "400,1"}, {"Boat"}});
    SaveMyHideTasks({{HideTask::SevenHulu, 3}, {HideTask::Odin, 2}});
    SaveMyFoodHistory(7, {{1, {1, 2, 3}}});
    const auto texts = backup();
    // Just the moved log is listed, with its first place and then its new one; the unmoved log has
    // no entry.
    EXPECT_EQ(texts[1], "1004,0.1,0,2,4,0,5");

    DeleteLevelData(7);
    EXPECT_THAT(backup(), testing::Each(""));
    // Odin's stage and the level's three tasks outlive the deletion, though the quest text of
    // level 7 is emptied.
    EXPECT_EQ(GetOneHideTaskEnd(HideTask::Odin), 2);
    EXPECT_EQ(ListMyTasks(7).size(), 3u);

    firstVisit();
    // The extra field, the empty entry and the short one are tolerated, while the nan in the food
    // text makes the whole import fail.
    ImportLevelInfo info{.sqliteWuping = texts[0] + ",extra||too,short",
                         .sqliteWupingFloor = texts[1],
                         .sqlitePlants = texts[2],
                         .sqliteBuild = texts[3],
                         .sqliteHide = texts[4],
                         .sqliteFood = "1,nan,2,3"};
    EXPECT_FALSE(ImportBackupDataUpdate(7, info));
    // The import is all or nothing: the texts before the food were good, yet none of them may
    // leave a trace.
    EXPECT_THAT(backup(), testing::Each(""));
    info.sqliteFood = texts[5];
    EXPECT_TRUE(ImportBackupDataUpdate(7, info));
    EXPECT_EQ(backup(), texts);
}

}  // namespace
