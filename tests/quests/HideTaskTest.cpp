/*
 * Drives the live task manager through raising, saving and reloading stages, then checks the texts
 * chosen for them. The level tests enter a level before calling Quests(), because that helper
 * dereferences the manager's instance. The text checks at the end need no level; they set the
 * language themselves and pass stages in directly.
 */
#include "persistence/SqliteUtil.h"
#include "quests/HideTaskManager.h"
#include "quests/HideTaskUtil.h"
#include "quests/QuestRoles.h"
#include "support/LevelTest.h"

namespace {

class HideTaskTest : public LevelTest {
protected:
    static quests::HideTaskManager& Quests() { return *quests::HideTaskManager::instance; }
    static size_t RowCount() { return engine::Scenes::Find("Tasks/SmallParent")->Children().size(); }
};

TEST_F(HideTaskTest, StagesOnlyRiseAndLastOnlyThroughASave) {
    EnterLevel();
    Quests().SetTaskToEnd(HideTask::HelpOldMan, 5);
    // A lower stage arrives after a higher one; the 5 must survive both this call and the reload.
    Quests().SetTaskToEnd(HideTask::HelpOldMan, 2);
    // Odin is still at 0, so a jump to 3 is turned down, whereas CatchTurtle's step from 0 to 1
    // below adds a row.
    Quests().SetTaskToEndWithPoint(HideTask::Odin, 3);
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::Odin), 0);
    Save();
    Quests().SetTaskToEndWithPoint(HideTask::CatchTurtle, 1);
    EXPECT_EQ(RowCount(), 2);

    Restart();
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::HelpOldMan), 5);
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::CatchTurtle), 0);
    EXPECT_EQ(RowCount(), 1);
}

TEST_F(HideTaskTest, ATalkThatWasCutOffIsNotReplayed) {
    Launch();
    // Saved before the level is entered, so the manager loads stage 8 and moves on to 9 by itself.
    SqliteUtil::SaveMyHideTasks({{HideTask::HelpOldMan, 8}});
    EnterLevel();
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::HelpOldMan), 8);
    Seconds(2.1f);
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::HelpOldMan), 9);
}

TEST_F(HideTaskTest, TheSpringFillsWhenAllFourSignsAreCoveredAndThePartnerHearsOfIt) {
    struct Spring : QuestSpring {
        void OnStart() override {}
        void FinishTheTask() override { ++filled; }
        void SetWaterComeOnlineForPlayer2() override { ++shownToPartner; }
        int filled = 0, shownToPartner = 0;
    };
    struct Stone : QuestSignStone {
        void OnCreate() override {}
        void SetSignEnable() override { lit = true; }
        bool lit = false;
    };
    EnterLevel();
    // No spring is registered yet, so the check has to cope with an unset waterSignPoint.
    Quests().CheckTheWaterSignStatus();

    const auto spring = engine::Object::Create("Spring")->Add<Spring>();
    Quests().waterSignPoint = spring;
    engine::Ref<Stone> last;
    for (const float x : {0.f, 2.f, 4.f, 6.f}) {
        spring->fourPoints.emplace_back(engine::Object::Create("Point"))->SetPosition({x, 0, 0});
        last = engine::Object::Create("Stone")->Add<Stone>();
        // Points lie 2 apart, so no stone can serve a neighbour. Three stones are 0.2 off their
        // points, which counts; the last is 0.4 off, which does not.
        last->Owner().SetPosition({x, 0, x < 6 ? 0.2f : 0.4f});
        Quests().waterSignStones[last->Owner().Id()] = last;
    }
    Quests().CheckTheWaterSignStatus();
    EXPECT_FALSE(last->lit || spring->filled);
    last->Owner().SetPosition({6, 0, 0});
    Quests().CheckTheWaterSignStatus();
    EXPECT_TRUE(last->lit && spring->filled);

    // A match on the prefix alone would count 3 here; exactly one message may reach the partner.
    for (const char* answer : {"SecretWater:1", "SecretWater:2", "SecretWater:22"}) Quests().DoHideTaskOnline(answer);
    EXPECT_EQ(spring->shownToPartner, 1);
}

TEST(HideTaskUtil, TextsFollowTheStage) {
    using HideTaskUtil::GetTaskNameContent, HideTaskUtil::GetTaskNameTaskTitle;
    GameData::lang = Language::English;
    // The title names the next starfish, so stage 4 gives No.5, and stage 5 switches to the total.
    EXPECT_EQ(GetTaskNameTaskTitle(HideTask::FindSeaStar, 4), "Get the No.5 starfish");
    EXPECT_EQ(GetTaskNameTaskTitle(HideTask::FindSeaStar, 5), "Get 5 starfishs");
    EXPECT_EQ(GetTaskNameTaskTitle(HideTask::Catch100Longxia, 100), "Capture the No.100 crayfish");
    EXPECT_EQ(GetTaskNameTaskTitle(HideTask::HelpOldMan, 7), "Bring the dog back");
    EXPECT_EQ(GetTaskNameContent(HideTask::HelpOldMan, 10), "Help the old man.");
    EXPECT_NE(GetTaskNameContent(HideTask::OldManAgain, 3), GetTaskNameContent(HideTask::OldManAgain, 4));

    for (const HideTask task : engine::EnumValues<HideTask>()) {
        EXPECT_TRUE(HideTaskUtil::GetTaskIconSprite(task));
        for (int end = 0; end <= 101; ++end) {
            ASSERT_FALSE(GetTaskNameTaskTitle(task, end).empty() || GetTaskNameContent(task, end).empty());
        }
    }
}

}  // namespace
