/*
 * Checks how tasks are made, rewarded and put into words, without a running level. The code under
 * test reads the level and the language from GameData, so each test sets what it depends on first.
 * Chance is either seeded, for long runs that can be repeated, or scripted, for one exact path.
 * Scripted numbers are used up in order, so a new roll in the code shifts those after it.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/GameData.h"
#include "engine/Random.h"
#include "level/BasePlace.h"
#include "level/PlaceUtil.h"
#include "tasks/TaskUtil.h"

namespace {

TEST(TaskUtil, EveryLevelMakesSoundTasksThatAreNotOnTheBoard) {
    engine::Random::Seed(1);
    for (int level = 1; level <= 12; ++level) {
        GameData::gameLevel = level;
        const auto place = PlaceUtil::LoadPlaceData(level);
        std::vector<TaskParam> board;
        for (int round = 0; round < 400; ++round) {
            // Goes through days 1 to 6 again and again, so that both sides of the limit on fights,
            // day 4, come up at every level.
            const int day = 1 + round % 6;
            const TaskParam task = TaskUtil::ProduceNewTask(board, *place, day);
            SCOPED_TRACE(TaskUtil::GetTaskIntroduce(task));

            ASSERT_FALSE(TaskUtil::IfHaveSomeTask(task, board));
            ASSERT_TRUE(TaskUtil::GetActionIcons(task) && TaskUtil::GetWpingSprite(task));
            ASSERT_TRUE(task.taskType != TaskType::FightSomething || day >= 4);
            ASSERT_LE(task.diff, 5);
            // Well below the 23 above which the task board's save pays nothing, so a task made
            // here does get its gold.
            ASSERT_LE(task.addGoldRadish, 14);
            // The double negation turns each amount into 0 or 1, so this counts the kinds of extra
            // reward, not their size.
            ASSERT_LE(!!task.addShiwu + !!task.addWater + !!task.addTili + !!task.addHealth, 2);
            if (task.weather != TaskParam::kAnyTime) {
                // Compares places in the enum, so the throwing tasks must stay next to each other,
                // with CatchThingByStone first and CatchThingByGong last.
                const bool thrown =
                    task.taskType >= TaskType::CatchThingByStone && task.taskType <= TaskType::CatchThingByGong;
                ASSERT_TRUE(thrown ||
                            (task.taskType == TaskType::GetSomeThing && !Constants::needFire.contains(task.wp)));
            }

            if (board.size() == 3) board.erase(board.begin());
            board.push_back(task);
        }
    }
}

TEST(TaskUtil, AWalkThatEndsOnTheBoardGivesUpItsStep) {
    GameData::gameLevel = 1;
    const auto place = PlaceUtil::LoadPlaceData(1);
    const auto& builds = place->ListTaskCanBuild();
    // The last thing that can be built is already on the board. A walk that starts there has
    // nothing after it to try, so no building task comes out and the next kind gets its turn. The
    // list must not be empty, for back() and for size() - 1 below.
    const std::vector<TaskParam> board{{.taskType = TaskType::BuildSomeThing, .bt = builds.back().first}};

    // The build roll passes and starts on the last entry; then the fixed-goal roll passes and starts on the first.
    engine::Random::Script({9, static_cast<double>(builds.size() - 1), 7, 0});
    EXPECT_EQ(TaskUtil::ProduceNewTask(board, *place, 1).taskType, place->ListOtherTasks().front().first);
}

TEST(TaskUtil, GoldCountsUncappedStarsAndTheRarityOfRain) {
    struct Case {
        int level, weather, stars, gold;
    };
    // The figures fit 2 gold a star plus an extra for the weather: 2 stars give 4, and 3 stars in
    // weather 1 give 6 + 2 = 8. In weather 2 the extra grows from 2 at level 1 to 4 at level 3 and
    // 6 at level 6. Six stars give 12 + 2 = 14, which a cap of five would make 12.
    for (const auto [level, weather, stars, gold] :
         {Case{1, 0, 2, 4}, {1, 1, 3, 8}, {1, 2, 3, 8}, {3, 2, 3, 10}, {6, 2, 3, 12}, {1, 1, 6, 14}, {2, 2, 7, 14}}) {
        GameData::gameLevel = level;
        TaskParam task{.weather = weather, .diff = stars};
        engine::Random::Script({6, 11, 7, 6});
        TaskUtil::CountWillProduceTask(task);
        EXPECT_EQ(task.addGoldRadish, gold) << "level " << level << ", weather " << weather;
        // Food, unlike gold, does stop at five stars: six stars give 55, not 66.
        EXPECT_EQ(task.addShiwu, 11 * std::min(stars, 5));
        EXPECT_EQ(task.addTili, 0);
    }
}

TEST(TaskUtil, TheConditionEndsAnEnglishSentenceAndBeginsAChineseOne) {
    TaskParam task{.weather = TaskParam::kAtNight, .taskType = TaskType::CatchThingByStone, .wp = Wuping::FrogObject};
    GameData::lang = Language::English;
    EXPECT_EQ(TaskUtil::GetTaskIntroduce(task), "Use stone to catch Frog one time at night");
    task.totalNum = 2;
    task.weather = TaskParam::kInRain;
    EXPECT_EQ(TaskUtil::GetTaskIntroduce(task), "Use stone to catch Frog 2 times in rain");
    GameData::lang = Language::ChineseFt;
    EXPECT_EQ(TaskUtil::GetTaskIntroduce(task), "雨天用堅固的石頭捕捉青蛙 2 次");

    for (const Language language : engine::EnumValues<Language>()) {
        GameData::lang = language;
        for (const TaskType type : engine::EnumValues<TaskType>()) {
            // A number that no wording has of its own, so finding it proves that the text of every
            // type in every language states its goal.
            EXPECT_NE(TaskUtil::GetTaskIntroduce({.taskType = type, .totalNum = 37}).find("37"), std::string::npos);
        }
    }
    // The language is global and would carry over into later tests of this process.
    GameData::lang = Language::English;
}

}  // namespace
