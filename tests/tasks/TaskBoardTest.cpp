/*
 * Plays the task board inside a running level. Begin puts a known set of tasks on the board, the
 * tests report deeds through the Check calls, and the counts, rewards and free slots are then read
 * back from the board and from what was saved. The board, the weather, the time of day and the
 * player's stamina are global instances, so a test sets them directly instead of waiting for them.
 */
#include "core/GameData.h"
#include "engine/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Widget.h"
#include "level/BasePlace.h"
#include "level/DayManager.h"
#include "level/PlaceUtil.h"
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "player/vitals/HealthManager.h"
#include "support/LevelTest.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskUtil.h"

namespace {

class TaskBoardTest : public LevelTest {
protected:
    // Enters the level first, because Board() dereferences the global instance, then replaces
    // whatever tasks the board has. InitTasks must follow the assignment, so that the board takes
    // up the new list.
    void Begin(std::vector<TaskParam> tasks) {
        EnterLevel();
        PrefsUtil::SetAutoSaveFinishTask(0);
        Board().tasks = std::move(tasks);
        Board().InitTasks();
    }

    static tasks::TaskManager& Board() { return *tasks::TaskManager::instance; }
};

TEST_F(TaskBoardTest, OnlyTheRightDeedInTheRightWeatherCounts) {
    Begin({{.taskType = TaskType::GetSomeThing, .wp = Wuping::FireWood, .totalNum = 9},
           {.weather = TaskParam::kAtNight, .taskType = TaskType::GetSomeThing, .wp = Wuping::BigLeaf, .totalNum = 9},
           {.weather = TaskParam::kInRain, .taskType = TaskType::EatMeat, .totalNum = 9}});
    // Reports the same three deeds at every call, and the counts add up from call to call. The
    // first is a wrong deed, eating firewood where the task wants it gathered, so that task stays
    // at 0 throughout. The goals of 9 are out of reach, so no task completes on the way.
    const auto play = [] {
        Board().CheckEatSomeThing(Wuping::FireWood, 1);
        Board().CheckGetSomeThing(Wuping::BigLeaf, 2);
        Board().CheckEatMeat(3);
        const auto& tasks = Board().tasks;
        return std::vector{tasks[0].currentNum, tasks[1].currentNum, tasks[2].currentNum};
    };

    WeatherManager::instance->level = WeatherManager::kClear;
    EXPECT_THAT(play(), testing::ElementsAre(0, 0, 0));
    DayManager::instance->currentType = DayPhase::Dusk;
    EXPECT_THAT(play(), testing::ElementsAre(0, 2, 0));
    // Dusk still holds here, so the leaves go from 2 to 4 while the meat gets its first 3. Light
    // rain is enough for a task that asks for rain.
    WeatherManager::instance->level = WeatherManager::kLight;
    EXPECT_THAT(play(), testing::ElementsAre(0, 4, 3));
}

// Whatever the task and the language, the row's text, wrapped or made smaller, ends short of the box of its count.
TEST_F(TaskBoardTest, NoRowsTextRunsIntoItsCounter) {
    constexpr float kClearance = 4;
    Begin({{.taskType = TaskType::GetSomeThing, .wp = Wuping::YunshanLeaf, .totalNum = 15}});
    Frames();
    const engine::Object& row = *engine::Scenes::Find("Tasks/Row1");
    engine::Text& intro = *row.Find("IntroText")->Get<engine::Text>();
    const engine::Widget& area = *intro.Owner().Get<engine::Widget>();
    const float counter = row.Find("BackImage")->Get<engine::Widget>()->ScreenRect().min.x;
    // Screen units for one unit of layout. The text is measured in layout units and the counter on
    // the screen, so both the width and the clearance are multiplied by this.
    const float scale = area.ScreenRect().Size().x / area.Size().x;
    engine::Random::Seed(1);
    for (const Language language : {Language::English, Language::Chinese, Language::ChineseFt}) {
        GameData::lang = language;
        for (int level = 1; level <= 12; ++level) {
            const auto place = PlaceUtil::LoadPlaceData(level);
            std::vector<TaskParam> board;
            for (int round = 0; round < 300; ++round) {
                const TaskParam task = TaskUtil::ProduceNewTask(board, *place, 1 + round % 6);
                intro.text = TaskUtil::GetTaskIntroduce(task);
                const float end = area.ScreenRect().min.x + intro.LayoutIn(area.Size()).Size().x * scale;
                EXPECT_LE(end, counter - kClearance * scale) << intro.text;
                // Keeps the three latest tasks, as many as the board holds, so that new ones are
                // made against a full board.
                if (board.size() == 3) board.erase(board.begin());
                board.push_back(task);
            }
        }
    }
}

TEST_F(TaskBoardTest, StaminaComesOnceAtCompletionAndGoldAtTheSave) {
    // The meat passes its goal at the first call: 5 is cut to 2, stamina goes from 100 to 130, and
    // the second call adds nothing. EatCo3 has no goal set and one deed completes it. The fruit
    // stays at 1 of 5, so it alone is left after the restart.
    Begin({{.taskType = TaskType::EatMeat, .totalNum = 2, .addGoldRadish = 6, .addTili = 30},
           {.taskType = TaskType::EatFruit, .totalNum = 5},
           {.taskType = TaskType::EatCo3, .addGoldRadish = 24}});
    HealthManager::instance->myTiliNum = 100;
    const int gold = PrefsUtil::GetGoldLuoboNum();

    Board().CheckEatMeat(5);
    Board().CheckEatMeat(5);
    Board().CheckEatFruit(1);
    Board().CheckEatCo3(1);
    EXPECT_EQ(Board().tasks[0].currentNum, 2);
    EXPECT_EQ(HealthManager::instance->myTiliNum, 130);
    EXPECT_EQ(PrefsUtil::GetGoldLuoboNum(), gold);

    Save();
    // A second save must neither pay the 6 gold again nor count the two finished tasks twice.
    Save();
    Restart();
    EXPECT_EQ(PrefsUtil::GetGoldLuoboNum(), gold + 6) << "a reward above 23 is not paid";
    EXPECT_EQ(SqliteUtil::GetFinishTaskCount(), 2);
    ASSERT_EQ(Board().tasks.size(), 1);
    EXPECT_EQ(Board().tasks[0].currentNum, 1);
}

TEST_F(TaskBoardTest, TheCountdownGoesOnFromTheSaveAndFillsAFreeSlot) {
    Begin({{.taskType = TaskType::EatMeat}});
    Save();
    // Comes after Save, so that this time is the one the level finds on entry. The 3.2 seconds
    // below, on top of 597, are enough for the second task.
    PrefsUtil::SetTaskTime(597, 1);
    EnterLevel();
    EXPECT_EQ(Board().tasks.size(), 1);
    Seconds(3.2f);
    EXPECT_EQ(Board().tasks.size(), 2);

    Board().ProduceNewTask();
    // The first call fills the third slot; this one finds the board full and must leave it at
    // three.
    Board().ProduceNewTask();
    ASSERT_EQ(Board().tasks.size(), 3);
    const std::vector<TaskParam> before = Board().tasks;
    // The slots are 0 to 2, so 3 changes nothing. Slot 0 then gets a task that differs from all
    // three earlier ones, the replaced one included.
    Board().ChangeNewTask(3);
    EXPECT_EQ(Board().tasks, before);
    Board().ChangeNewTask(0);
    EXPECT_FALSE(TaskUtil::IfHaveSomeTask(Board().tasks[0], before));
}

}  // namespace
