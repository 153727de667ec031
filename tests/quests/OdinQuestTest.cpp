/*
 * Walks the Odin line from the statue to the harp, one test for each part, on a snow map without
 * its usual content. Raise() sets the stage a trial expects, Show() spawns the trial's object, and
 * StepTo() moves the player so that the trial notices him; Press() then works its buttons. Most
 * outcomes are read back as the stage, with signs and child objects as further evidence. Stages
 * can only rise within a test, so cases run in ascending order. Many waits come in pairs that fall
 * just short of a duration and then just past it.
 */
#include <fmt/format.h>

#include "animals/AnimalAttackManager.h"
#include "drive/View.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "level/DayManager.h"
#include "level/LevelNumbers.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/WorldButtons.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/nightmare/HideTaskSaintShiziTaskProduce.h"
#include "quests/norway/HideTaskOdinLevel1.h"
#include "quests/norway/HideTaskOdinLevel2.h"
#include "quests/norway/HideTaskOdinLevel3.h"
#include "quests/norway/HideTaskOdinLevel5.h"
#include "quests/norway/HideTaskOdinLevel6.h"
#include "quests/norway/HideTaskOdinLevel7.h"
#include "support/LevelTest.h"

namespace {

using enum Wuping;

// The Odin line's objects on an empty snow map, shown far from the start and walked up to by moving the player.
class OdinQuestTest : public LevelTest {
protected:
    static constexpr engine::Vec3 kHere{40, 0, 40};

    void SetUp() override {
        assets.Write("GameData/GameDataPlace8.txt", "53,1,0,0,0\n");
        EnterLevel(Level::kSnowMountain);
    }

    static int Stage() { return HideTaskManager::instance->GetTaskEnd(HideTask::Odin); }
    static void Raise(int stage) { HideTaskManager::instance->SetTaskToEnd(HideTask::Odin, stage); }
    static PeoplePlayer& Player() { return *PeoplePlayer::instance; }
    static HandWupingManager& Bag() { return *HandWupingManager::instance; }

    /// An object of the line as the streamer shows it, at kHere.
    engine::Ref<engine::Object> Show(std::string_view name, engine::Vec3 at = kHere) {
        const auto object = engine::InstantiateAt(fmt::format("Prefab/HideTask/Odin/{}", name), at);
        // The object's name doubles as its tag, and the zero and false arguments are the same in
        // the tests that call BeShow themselves.
        object->Get<BaseWupi>()->BeShow(at, 1, name, 0, false);
        Frames();
        return object;
    }
    // Lets a few frames pass so that objects can react to the player's new place before a test
    // looks.
    void StepTo(engine::Vec3 pos) {
        Player().Owner().SetPosition(pos);
        Frames(3);
    }
    void StepAway() { StepTo(kHere + engine::Vec3(-30, 0, -30)); }
    // A failed ASSERT leaves just this helper, and the calling test goes on; the path is printed
    // to tell which button was missing.
    void Press(const engine::Object& root, std::string_view path) {
        const auto button = root.Find(path);
        ASSERT_TRUE(button && button->IsActive()) << path;
        WorldButtons::Press(*button, Player());
    }
    // A hidden sign yields a default Color instead of its renderer's, so a colour left on an
    // inactive sign is not mistaken for a shown one.
    static engine::Color SignOf(const engine::Object& trial, std::string_view path = "Sign/Rune") {
        const auto sign = trial.Find(path);
        return sign->IsActive() ? sign->Get<engine::SpriteRenderer>()->color : engine::Color{};
    }
    // Searches the scene's roots, because the ghost is not a child of the trial that calls it.
    static std::vector<engine::Ref<HideTaskOdinLevel6GhostEnity>> Ghosts() {
        std::vector<engine::Ref<HideTaskOdinLevel6GhostEnity>> ghosts;
        for (const auto& root : engine::Scenes::Roots()) {
            if (const auto ghost = root->Get<HideTaskOdinLevel6GhostEnity>()) ghosts.push_back(ghost);
        }
        return ghosts;
    }
    static void LightTorch() { ToolManager::instance->toolHuoba->SetToolHuobaEnable(); }
};

TEST_F(OdinQuestTest, TheStatueIsFoundOnceAndTakesSevenSapphiresOnlyWithTheStage) {
    const auto statue = Show("HideTaskAodingShenxiang");
    StepTo(kHere);
    EXPECT_EQ(Stage(), 1);
    // Leaving and coming back repeats the discovery, which must not raise the stage a second time.
    StepAway();
    StepTo(kHere);
    EXPECT_EQ(Stage(), 1);

    // Six sapphires are one short: after two seconds they must still be in the bag.
    Bag().AddHandThing(BlueDiamoned, 6);
    Press(*statue, "Buttons/HideTaskPutAodingBaoshiBtn");
    Seconds(2);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Bag().GetHandThingNum(BlueDiamoned), 6);

    Bag().AddHandThing(BlueDiamoned, 1);
    Press(*statue, "Buttons/HideTaskPutAodingBaoshiBtn");
    // 1.4 s and then 0.2 s bracket the placing. The seven sapphires leave the bag together with
    // the stage change, not at the press.
    Seconds(1.4f);
    EXPECT_EQ(Bag().GetHandThingNum(BlueDiamoned), 7);
    EXPECT_EQ(Stage(), 1);
    Seconds(0.2f);
    EXPECT_EQ(Bag().GetHandThingNum(BlueDiamoned), 0);
    EXPECT_EQ(Stage(), 2);
    EXPECT_TRUE(statue->Find("Gems")->IsActive());
}

TEST_F(OdinQuestTest, ATrialShowsItsSignByStageAndItsPiecesFromItsStageOn) {
    struct Case {
        std::string_view trial;
        int stage;
        bool shown;
        engine::Color sign;
    };
    constexpr engine::Color kRed{0.76f, 0, 0, 1}, kGreen{0, 0.76f, 0, 1};
    EXPECT_FALSE(Show("HideTaskAodingLevel2")->IsActive()) << "before the sapphires are set";

    // Seen before its stage, the cone trial has its cones when it is shown again at its stage.
    Raise(2);
    const auto cones = Show("HideTaskAodingLevel2");
    EXPECT_FALSE(cones->Find("Cones")->IsActive());
    EXPECT_FALSE(cones->Find("Sign/Rune")->IsActive());
    Raise(3);
    // The same object is shown again, so BeShow has to bring out pieces that it kept hidden at
    // stage 2.
    cones->Get<BaseWupi>()->BeShow(kHere, 1, "cones", 0, false);
    EXPECT_TRUE(cones->Find("Cones")->IsActive());
    cones->Destroy();

    // Checks both ends of a trial's range: the fourth trial's sign is red from 5 up to 11 and
    // turns green at 12, while the second needs a single stage to go from red to green.
    for (const Case c : {Case{"HideTaskAodingLevel2", 3, true, kRed}, Case{"HideTaskAodingLevel2", 4, true, kGreen},
                         Case{"HideTaskAodingLevel4", 5, true, kRed}, Case{"HideTaskAodingLevel4", 11, true, kRed},
                         Case{"HideTaskAodingLevel4", 12, true, kGreen}}) {
        Raise(c.stage);
        const auto trial = Show(c.trial);
        EXPECT_EQ(trial->IsActive(), c.shown) << c.trial << " at " << c.stage;
        if (c.shown) EXPECT_EQ(SignOf(*trial), c.sign) << c.trial << " at " << c.stage;
        trial->Destroy();
    }
}

TEST_F(OdinQuestTest, TheDragonBreaksOnlyOnceTheLeafLiesOnTheClearedPile) {
    Raise(2);
    const auto trial = Show("HideTaskAodingLevel1");
    const auto level1 = trial->Get<HideTaskOdinLevel1>();
    const auto leaf = trial->Find("Leaf")->Get<HideTaskOdinLevel1LeafEnity>();
    const auto target = trial->Find("Dragon/Target")->Get<HideTaskOdinLevel1ShootEnity>();

    // A wrong pile clears itself and nothing else; the leaf that falls then lands to no end.
    StepTo(trial->Find("Piles/Pile1")->Position());
    Press(*trial, "Piles/Pile1/Buttons/CleanSnowBtn");
    Seconds(2.1f);
    EXPECT_FALSE(trial->Find("Piles/Pile1")->IsActive());
    leaf->BeDie(DieType::Bow);
    Seconds(0.7f);
    // With the first pile cleared instead of the second, a fallen leaf does not open the dragon,
    // so the hit on the target below changes nothing.
    EXPECT_FALSE(level1->CanShoot());
    target->BeDie(DieType::Bow);
    EXPECT_EQ(Stage(), 2);

    // Shown anew, the leaf is back; the right pile wants the pole.
    level1->BeShow(kHere, 1, "trial", 0, false);
    EXPECT_TRUE(trial->Find("Pile1")->IsActive());
    // The right pile needs the pole and stamina, so both are supplied before its button is
    // pressed.
    ToolDefaultManager::instance->highTool->SetSaveDataEnable(100);
    HealthManager::instance->myTiliNum = 100;
    StepTo(trial->Find("Piles/Pile2")->Position());
    Press(*trial, "Piles/Pile2/Buttons/CleanSnowBtn");
    Seconds(2.1f);
    // Uses a stone first on the same leaf; it must stay up so that the arrow afterwards can still
    // bring it down.
    leaf->BeDie(DieType::Stone);
    Seconds(0.7f);
    EXPECT_FALSE(level1->CanShoot()) << "only an arrow brings the leaf down";
    leaf->BeDie(DieType::Bow);
    Seconds(0.7f);
    EXPECT_TRUE(level1->CanShoot());
    EXPECT_TRUE(trial->Find("Piles/LeafShadow")->IsActive());
    // The same hit that was ignored earlier now raises the stage, since CanShoot() has become
    // true.
    target->BeDie(DieType::Bow);
    EXPECT_EQ(Stage(), 3);
    EXPECT_TRUE(trial->Find("Dragon/Broken")->IsActive());
    EXPECT_EQ(SignOf(*trial), (engine::Color{0, 0.76f, 0, 1}));
}

TEST_F(OdinQuestTest, APushedConeSlidesAboutTwoUnitsAndTheStarsWantEveryRightHole) {
    Raise(3);
    const auto trial = Show("HideTaskAodingLevel2");
    const auto cone = trial->Find("Cones/C1")->Get<HideTaskOdinLevel2Bingzhui>();
    const engine::Vec3 from = cone->Position();
    // The push comes from one unit on the low-x side, so the cone slides towards higher x, away
    // from the pusher. It is moving at 1.4 s and at rest by 1.6 s, about 2.25 units on.
    cone->StartMove(from - engine::Vec3(1, 0, 0));
    Seconds(1.4f);
    EXPECT_TRUE(cone->IsMoving());
    Seconds(0.2f);
    EXPECT_FALSE(cone->IsMoving());
    EXPECT_NEAR(cone->Position().x - from.x, 2.25f, 0.1f);

    const auto holes = trial->Find("Holes");
    const auto cones = trial->Find("Cones")->Children();
    // Six cones go into H1 to H6 and the seventh into the decoy. Seven holes are then filled, but
    // one is wrong, so a plain count of filled holes would pass too early.
    for (int i = 0; i < 6; ++i) cones[i]->SetPosition(holes->Find(fmt::format("H{}", i + 1))->Position());
    cones[6]->SetPosition(holes->Find("Decoy")->Position());
    Frames(3);
    EXPECT_EQ(Stage(), 3);
    // Shows that the decoy did register its cone and that the stage stayed at 3 for want of H7.
    EXPECT_TRUE(holes->Find("Decoy")->Get<HideTaskOdinLevel2Hole>()->bingzhuiIn);
    cones[6]->SetPosition(holes->Find("H7")->Position());
    Frames(3);
    EXPECT_EQ(Stage(), 4);
    EXPECT_TRUE(holes->Find("Stars")->IsActive());
}

TEST_F(OdinQuestTest, TheAxesSpareTheFirstSecondAndAStandingPineFailsTheRun) {
    Raise(4);
    const auto trial = Show("HideTaskAodingLevel3");
    const auto level3 = trial->Get<HideTaskOdinLevel3>();
    // Still, the run goes on without the player near, so he can wait out its 45 seconds here.
    constexpr engine::Vec3 kOutOfReach = kHere + engine::Vec3(0, 0, -200);
    StepTo(trial->Find("Start")->Position());
    ASSERT_TRUE(level3->IsRunning());
    ASSERT_EQ(level3->Axes().size(), 2u);
    // Read right after the start; 1.05 s later the same axe must be able to hurt.
    EXPECT_TRUE(level3->Axes()[0]->IsHarmless());
    Seconds(1.05f);
    EXPECT_FALSE(level3->Axes()[0]->IsHarmless());

    const auto trees = trial->Find("Trees")->Children();
    // Starts at 1 to leave the first pine standing, which is enough to fail the run.
    for (size_t i = 1; i < trees.size(); ++i) trees[i]->Get<HideTaskOdinLevel3Kushu>()->FinishTheKushu();
    StepTo(kOutOfReach);  // of the axes, which would wear him down in 45 s
    Seconds(45);
    EXPECT_FALSE(level3->IsRunning());
    EXPECT_EQ(Stage(), 4);
    // The run is over but its reset comes about two seconds later, so the felled tops are still
    // missing here and back after the next wait.
    EXPECT_FALSE(trees[1]->Find("Top")->IsActive()) << "the trees stand again only with the failure line";
    Seconds(2.1f);
    EXPECT_TRUE(trees[1]->Find("Top")->IsActive());

    StepTo(trial->Find("Start")->Position());
    ASSERT_TRUE(level3->IsRunning());
    StepTo(kOutOfReach);  // of the axes, which would wear him down in 45 s
    // This time the loop includes the first pine, so the end of the run raises the stage to 5.
    for (const auto& tree : trees) tree->Get<HideTaskOdinLevel3Kushu>()->FinishTheKushu();
    Seconds(45.1f);
    EXPECT_EQ(Stage(), 5);
}

TEST_F(OdinQuestTest, ACrystalLightsOnlyAtItsStageAfterThreeSecondsOfTorchlight) {
    Raise(5);
    // The stage is 5, which is the first crystal's turn; the second, six units away, has to wait
    // for stage 6.
    const auto fifth = Show("HtOdinLevel4Sign1");
    const auto sixth = Show("HtOdinLevel4Sign2", kHere + engine::Vec3(6, 0, 0));
    LightTorch();
    StepTo(sixth->Position());
    Press(*sixth, "Buttons/CleanZiseShuijingSnowBtn");
    // Covers the snow clearing and three seconds of torchlight. The snow goes, but the crystal
    // stays unlit because its stage has not come.
    Seconds(5.2f);
    EXPECT_FALSE(sixth->Find("Snow")->IsActive());
    EXPECT_EQ(Stage(), 5);

    StepTo(fifth->Position());
    Press(*fifth, "Buttons/CleanZiseShuijingSnowBtn");
    Seconds(2.1f);
    // Confirms that the torch still burns; otherwise the waits below would prove nothing about the
    // crystal.
    EXPECT_TRUE(ToolManager::instance->toolHuoba->IfHuobaFire());
    // Stops short of three seconds of light, then walks off. If the time were kept, 2.7 + 2.9
    // would light the crystal on the return; it takes 2.9 + 0.2 instead, so leaving starts the
    // count anew.
    Seconds(2.7f);
    StepAway();
    EXPECT_EQ(Stage(), 5);
    StepTo(fifth->Position());
    Seconds(2.9f);
    EXPECT_EQ(Stage(), 5);
    Seconds(0.2f);
    EXPECT_EQ(Stage(), 6);

    // Shown again past their stages, both are lit without a hand laid on them.
    Raise(7);
    const auto lit = Show("HtOdinLevel4Sign2", kHere + engine::Vec3(0, 0, 6));
    EXPECT_FALSE(lit->Find("Snow")->IsActive());
    EXPECT_EQ(lit->Find("Crystal")->Get<engine::SpriteRenderer>()->color, (engine::Color{0.87f, 0.87f, 0.27f, 1}));
}

// Does nothing when it is won or reset, so it can occupy the raid manager without changing the
// Odin stage.
struct OtherFight : HideTaskOdinLevel5 {
    void PassTheGame() override {}
    void ResetGame() override {}
};

TEST_F(OdinQuestTest, AWolfFightThatCannotStartLeavesTheTrialWaiting) {
    Raise(12);
    const auto trial = Show("HideTaskAodingLevel5")->Get<quests::HideTaskOdinLevel5>();
    // Another fight is under way, so the raid manager turns this one down.
    ASSERT_TRUE(AnimalAttackManager::instance->SnowWolfTaskInit(engine::Object::Create("Other")->Add<OtherFight>()));
    StepTo(kHere);
    EXPECT_FALSE(trial->IsFightUnderWay());
    // Called directly because no fight is running. The trial must still accept a win and go from
    // 12 to 13 with a green rune.
    trial->PassTheGame();
    EXPECT_EQ(Stage(), 13);
    EXPECT_EQ(SignOf(trial->Owner(), "Rune"), (engine::Color{0, 0.76f, 0, 1}));
}

TEST_F(OdinQuestTest, TheGhostFollowsUnseenByDayAndIsStruckAtItsPointByNight) {
    Raise(13);
    Show("HideTaskAodingLevel6");
    StepTo(kHere);
    EXPECT_EQ(Stage(), 14);
    StepAway();
    // A second visit must not call a second ghost, hence the count of one.
    StepTo(kHere);
    ASSERT_EQ(Ghosts().size(), 1u);
    const auto ghost = Ghosts().front();

    DayManager::instance->ReloadSaveData(DayPhase::Day, 0);
    // The ghost keeps 1.7 units behind a player who faces right. Standing 1.7 beyond the strike
    // point therefore puts the ghost's own place at x = 160.339.
    Player().SetFaceRight(true);
    const engine::Vec3 strike{160.339f, 0, 31.448f};
    StepTo(strike + engine::Vec3(1.7f, 0, 0));
    // Leaves the ghost time to catch up. It is then in place, so daylight is what keeps it from
    // being struck.
    Seconds(8);
    EXPECT_FALSE(ghost->IsOut());
    EXPECT_NEAR(ghost->Position().x, Player().Position().x - 1.7f, 0.1f);
    EXPECT_FALSE(ghost->WillDie()) << "by day it cannot be struck";

    DayManager::instance->ReloadSaveData(DayPhase::Night, 0);
    // Stops at the first frame on which the ghost is struck, so that the waits below count from
    // there: stage 14 at 2.4 s, 15 at 2.6 s, and the ghost gone by 3.7 s.
    for (int frame = 0; frame < 60 && !ghost->WillDie(); ++frame) Frames();
    ASSERT_TRUE(ghost->WillDie());
    Seconds(2.4f);
    EXPECT_EQ(Stage(), 14);
    Seconds(0.2f);
    EXPECT_EQ(Stage(), 15);
    Seconds(1.1f);
    EXPECT_FALSE(ghost);
}

TEST_F(OdinQuestTest, ASaveAtTheHauntingBringsTheGhostBack) {
    Raise(14);
    Save();
    Restart();
    // The trial is not shown after the restart, so the ghost has to come from the loaded stage
    // alone.
    Seconds(2.1f);
    EXPECT_EQ(Ghosts().size(), 1u);
}

TEST_F(OdinQuestTest, TheSeventhMarkEndsTheLineAndTheHarpSleepsADayBetweenItsPieces) {
    Raise(15);
    const auto trial = Show("HideTaskAodingLevel7");
    // Coming up to the harp at stage 15 starts the run, which appears in the scene apart from the
    // trial.
    StepTo(trial->Find("Harp")->Position());
    const auto run = engine::Scenes::Find("HideTaskAodingLevel7LightingTask");
    ASSERT_TRUE(run);
    Seconds(0.1f);
    EXPECT_FALSE(drive::View::AllActive<HideTaskSaintShiziLineEnity>().empty())
        << "the run strikes with Leo's lightning";
    const auto mark = run->Find("Mark");
    // The position is read afresh for each step because the mark may have moved. Stepping three
    // units off makes the next arrival a new one, even if the mark has not.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(mark->IsActive()) << i;
        StepTo(mark->Position());
        StepTo(mark->Position() + engine::Vec3(0, 0, 3));
    }
    EXPECT_EQ(Stage(), 16);
    EXPECT_TRUE(run->Get<HideTaskOdinLevel7LightingTask>()->IsOver());

    HealthManager& health = *HealthManager::instance;
    // Fixes the day of the first piece at 10, from which the harp's rest is reckoned: silent on
    // 11, ready on 12.
    health.dayNum = 10;
    StepAway();
    StepTo(trial->Find("Harp")->Position());
    health.myHealthNum = 50;
    Press(*trial, "Harp/Buttons/ShuqinBtn");
    EXPECT_TRUE(Player().Mind().IsLocked());
    // 9.9 s and then 0.2 s bracket the ten-second piece. The player is locked throughout and gains
    // about 2 health, from 50 to 52.
    Seconds(9.9f);
    EXPECT_TRUE(Player().Mind().IsLocked());
    Seconds(0.2f);
    EXPECT_FALSE(Player().Mind().IsLocked());
    EXPECT_NEAR(health.myHealthNum, 52, 0.5f);

    health.dayNum = 11;
    Seconds(60);
    // The harp's buttons are checked after a fresh approach, so the player leaves and returns
    // whenever the day changes.
    StepAway();
    StepTo(trial->Find("Harp")->Position());
    EXPECT_FALSE(trial->Find("Harp/Buttons")->IsActive()) << "asleep the day after";
    health.dayNum = 12;
    StepAway();
    StepTo(trial->Find("Harp")->Position());
    EXPECT_TRUE(trial->Find("Harp/Buttons")->IsActive());

    // The harp may be gone before its piece ends; the piece still ends.
    Press(*trial, "Harp/Buttons/ShuqinBtn");
    // The piece is cut off from its harp while the player is locked, so the unlocking must not
    // depend on the destroyed object.
    trial->Destroy();
    Seconds(10.1f);
    EXPECT_FALSE(Player().Mind().IsLocked());
    Seconds(60);
}

}  // namespace
