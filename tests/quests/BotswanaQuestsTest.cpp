/*
 * Plays the Botswana quest lines around the wall, the medusa and the monkey, and checks both the
 * stored stage and the state of the objects. Each test raises the stage it needs, shows the
 * objects near the player and then moves him or calls an action, leaving the rest to running time.
 * Followers and the monkey are found through shared places, the static instance of each follower
 * and the player's Around, which are filled and emptied some frames after the objects come and go.
 * That is why short Frames calls stand between creating or destroying something and looking it up.
 */
#include "animals/HideTaskMonkeyAction.h"
#include "level/DayManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/botswana/SeeYouAgain.h"
#include "quests/botswana/StrangeStone.h"
#include "support/LevelTest.h"

namespace {

using engine::Vec3;

// Botswana's quest objects, shown beside the player at the start of the shipped map, far from the woods where the
// followers walk with him, so that they stand still unless they are sent somewhere.
class BotswanaQuestsTest : public LevelTest {
protected:
    void SetUp() override { EnterLevel(11); }

    static int Stage(HideTask line) { return HideTaskManager::instance->GetTaskEnd(line); }
    static void Raise(HideTask line, int stage) { HideTaskManager::instance->SetTaskToEnd(line, stage); }
    static PeoplePlayer& Player() { return *PeoplePlayer::instance; }

    // The tag names the place: the same one is later used to ask PlaceManager whether the place is
    // kept hidden, so two objects of one test get different tags.
    template <class T>
    static engine::Ref<T> Show(std::string_view path, Vec3 offset, std::string_view tag) {
        const Vec3 at = Player().Position() + offset;
        const auto object = engine::InstantiateAt(path, at)->Get<T>();
        object->BeShow(at, 1, tag, 0, false);
        return object;
    }

    // Followers are only created, without BeShow; they register themselves as the instance of
    // their type in the frames that follow.
    static engine::Ref<engine::Object> Follower(std::string_view kind, Vec3 at) {
        return engine::InstantiateAt(std::string("Prefab/HideTask/SeeYouAgain/") + std::string(kind), at);
    }
};

TEST_F(BotswanaQuestsTest, TheStoneWaitsForBothAnimalsAndOneThatIsGoneHasNotCome) {
    constexpr std::string_view kWall = "Prefab/HideTask/SeeYouAgain/BociwanaCsjMiguanStoneWupi";
    Raise(HideTask::SeeYouAgain, 4);
    const Vec3 start = Player().Position();
    const auto wall = Show<HideTaskBociwanaCsjMiguanStoneWupi>(kWall, {12, 0, 0}, "wall");
    const auto pangolin = Follower("BociwanaChuanSanjiaFollow", wall->Position() + Vec3(2, 0, -2));
    // Gives the pangolin time to register. The empty badger instance is the condition under test
    // here.
    Frames(2);
    ASSERT_TRUE(HideTaskBociwanaChuansanjiaFollow::instance);
    EXPECT_FALSE(HideTaskBociwanaMiguanFollow::instance);

    // Called without the badger, the pangolin comes alone, and the stage waits.
    Player().Owner().SetPosition(wall->Position() + Vec3(0, 0, -1.5f));
    // The call comes about three seconds after he steps up to the wall, so this position is taken
    // just before it.
    Seconds(2.9f);
    const Vec3 waited = pangolin->Position();
    Seconds(6);
    EXPECT_NE(pangolin->Position(), waited);
    // It did come, right up to the wall. The unchanged stage is therefore due to the missing
    // badger and not to a pangolin that is still on its way.
    EXPECT_LT(engine::Distance(pangolin->Position(), wall->Position()), 1);
    EXPECT_EQ(Stage(HideTask::SeeYouAgain), 4);

    // Gone, it is no follower any more; a load brings both back, and the stone is called again.
    pangolin->Destroy();
    // The instance has to be empty again after the destruction; otherwise a follower that no
    // longer exists could count as having arrived.
    Frames(2);
    EXPECT_FALSE(HideTaskBociwanaChuansanjiaFollow::instance);
    // He goes back to the start so that he is away from the first wall while the second is set up.
    Player().Owner().SetPosition(start);
    const auto again = Show<HideTaskBociwanaCsjMiguanStoneWupi>(kWall, {12, 0, 12}, "wall again");
    // The two start on opposite sides of the wall, so both have to walk to it.
    Follower("BociwanaChuanSanjiaFollow", again->Position() + Vec3(3, 0, -2));
    Follower("BociwanaMiguanFollow", again->Position() + Vec3(-3, 0, -2));
    Frames(2);
    Player().Owner().SetPosition(again->Position() + Vec3(0, 0, -1.5f));
    Seconds(3 + 1.5f + 1.6f);
    EXPECT_EQ(Stage(HideTask::SeeYouAgain), 5);
    // The followers are gone only some frames after the stage has changed.
    Frames(2);
    EXPECT_FALSE(HideTaskBociwanaChuansanjiaFollow::instance);
    EXPECT_FALSE(HideTaskBociwanaMiguanFollow::instance);
    EXPECT_TRUE(again->Owner().Find("entrance")->IsActive());
    EXPECT_TRUE(again->Owner().Find("closed")->IsActive());
}

TEST_F(BotswanaQuestsTest, TheMedusaHoldsWhomItSeesFromTheLeftUntilTwoSmallBlastsOnItsBodyBreakIt) {
    Raise(HideTask::StrangeStone, 2);
    const auto medusa =
        Show<HideTaskMeidushaStoneWupi>("Prefab/HideTask/StrangeStone/BociwanaMeidushaStoneWupi", {12, 0, 0}, "medusa");
    HealthManager& health = *HealthManager::instance;
    health.myHealthNum = 100;
    // Taken while he is still free, as the measure for the slowed and the restored pace.
    const float freePace = Player().Walk().Pace();

    // To its right, facing right, he is not seen.
    Player().Owner().SetPosition(medusa->Position() + Vec3(1.2f, 0, 0));
    Seconds(2.5f);
    EXPECT_NEAR(health.myHealthNum, 100, 0.5f);

    // To its left, facing it, he is held: 10 health at once and then every second, at half the very slow pace.
    Player().Owner().SetPosition(medusa->Position() + Vec3(-3, 0, 0));
    Seconds(1.1f);
    // One loss has landed by 1.1 s and two more by 3.1 s: 100, 90, 70.
    EXPECT_NEAR(health.myHealthNum, 90, 0.5f);
    Seconds(2);
    EXPECT_NEAR(health.myHealthNum, 70, 0.5f);
    EXPECT_LT(Player().Walk().Pace(), freePace / 2);

    // Against the blast that works, with both flags false, each of these differs in one flag: the
    // first is too big, the second hits the trigger instead of the body.
    for (const auto& [isBig, onTrigger] : {std::pair(true, false), std::pair(false, true)}) {
        medusa->SetDestory(isBig, onTrigger);
        EXPECT_FALSE(medusa->Owner().Find("crack")->IsActive());
    }
    // The first fitting blast leaves a crack but not a new stage; it takes the second to reach
    // stage 3.
    medusa->SetDestory(false, false);
    EXPECT_TRUE(medusa->Owner().Find("crack")->IsActive());
    EXPECT_EQ(Stage(HideTask::StrangeStone), 2);
    // Streamed out and in again, the stone keeps its crack, and the next blast breaks it.
    medusa->BeHidden();
    medusa->BeShow(medusa->Position(), 1, "medusa", 0, false);
    EXPECT_TRUE(medusa->Owner().Find("crack")->IsActive());
    medusa->SetDestory(false, false);
    EXPECT_EQ(Stage(HideTask::StrangeStone), 3);
    EXPECT_TRUE(medusa->Owner().Find("broken")->IsActive());
    EXPECT_FALSE(medusa->Owner().Find("Wall")->IsActive());
    // He has not moved since he was held, so the steady health and the faster pace come from the
    // broken stone and not from distance.
    const float released = health.myHealthNum;
    Seconds(2);
    EXPECT_NEAR(health.myHealthNum, released, 0.5f);
    EXPECT_GT(Player().Walk().Pace(), freePace / 2);
}

TEST_F(BotswanaQuestsTest, AFedMonkeyFollowsHalfAMinuteThroughThrowsThenLeavesAndIsGone) {
    Raise(HideTask::SeeYouAgain, 5);
    Raise(HideTask::StrangeStone, 3);
    // Stages and daytime are set before the tree is shown, so that the monkey finds them when it
    // appears.
    DayManager::instance->currentType = DayPhase::Day;
    Show<HideTaskMonkeyHelpChuansanjiaWupi>("Prefab/HideTask/SeeYouAgain/MonkeyTreeHelpChuansanjia", {3, 0, 0},
                                            "monkey tree");
    Frames(3);
    const engine::Ref<HideTaskMonkeyAction> monkey = Player().Around().Monkey();
    ASSERT_TRUE(monkey);
    EXPECT_TRUE(monkey->Owner().IsActive());

    monkey->LetMonkeyFollow();
    EXPECT_TRUE(monkey->isFollowPeople);
    // The tree's place is kept hidden from the moment the monkey follows, not from when it leaves.
    EXPECT_TRUE(PlaceManager::instance->IsKeptHidden("monkey tree"));
    // A hurt that would drive it off does not end the following: it can still be shown, and it
    // stays with him for the full time.
    monkey->RunAwayByHurt();
    EXPECT_TRUE(monkey->canShow);

    // The following ends between 29.5 and 30.5 s after it began.
    Seconds(29.5f);
    EXPECT_TRUE(monkey->isFollowPeople);
    Seconds(1);
    EXPECT_FALSE(monkey->isFollowPeople);
    EXPECT_FALSE(monkey->canShow);
    // The player loses sight of it at once, so it cannot be fed again, while its object stays
    // until it has run off, by 33.9 s at the latest.
    EXPECT_FALSE(Player().Around().Monkey());
    Seconds(3.4f);
    EXPECT_FALSE(monkey->Owner().IsActive());
}

TEST_F(BotswanaQuestsTest, TheMonkeyTakesTheMangoAtFourSecondsFreesThePangolinAtTenAndIsGoneAtThirteen) {
    Raise(HideTask::SeeYouAgain, 1);
    DayManager::instance->currentType = DayPhase::Day;
    // Two mangoes, so that taking exactly one can be told from emptying the bag.
    HandWupingManager::instance->AddHandThing(Wuping::Mangguo, 2);
    const auto tree = Show<HideTaskBociwanaChuansanjiaVelunderWupi>(
        "Prefab/HideTask/SeeYouAgain/ChuanshanjiaTreeVelunder", {8, 0, 0}, "pangolin tree");
    Show<HideTaskMonkeyHelpChuansanjiaWupi>("Prefab/HideTask/SeeYouAgain/MonkeyTreeHelpChuansanjia", {3, 0, 0},
                                            "monkey tree");
    Frames(3);
    const engine::Ref<HideTaskMonkeyAction> monkey = Player().Around().Monkey();
    ASSERT_TRUE(monkey);
    EXPECT_TRUE(tree->Owner().Find("Chuansanjia")->IsActive());

    monkey->RunToEatMangguo();
    // From the call on, the monkey is no longer offered to the player, though it is still busy in
    // the scene.
    EXPECT_FALSE(Player().Around().Monkey());
    // Times count from the call: the mango goes between 3.9 and 4.1 s, and the stage changes
    // between 9.9 and 10.1 s.
    Seconds(3.9f);
    EXPECT_EQ(HandWupingManager::instance->GetHandThingNum(Wuping::Mangguo), 2);
    Seconds(0.2f);
    EXPECT_EQ(HandWupingManager::instance->GetHandThingNum(Wuping::Mangguo), 1);
    Seconds(5.8f);
    EXPECT_EQ(Stage(HideTask::SeeYouAgain), 1);
    Seconds(0.2f);
    EXPECT_EQ(Stage(HideTask::SeeYouAgain), 2);
    // The pangolin in the tree is switched off and a separate follower takes over, half a unit to
    // the right of the tree.
    EXPECT_FALSE(tree->Owner().Find("Chuansanjia")->IsActive());
    EXPECT_FALSE(tree->Owner().Find("Vines")->IsActive());
    ASSERT_TRUE(HideTaskBociwanaChuansanjiaFollow::instance);
    EXPECT_LT(
        engine::Distance(HideTaskBociwanaChuansanjiaFollow::instance->Position(), tree->Position() + Vec3(0.5f, 0, 0)),
        0.01f);
    // At 13.1 s the monkey is still there, and by 13.6 s it is gone.
    Seconds(3);
    EXPECT_TRUE(monkey->Owner().IsActive());
    Seconds(0.5f);
    EXPECT_FALSE(monkey->Owner().IsActive());
}

}  // namespace
