/*
 * Plays the mountain quests by placing stones, fires and the player at chosen spots and reading
 * the resulting stage. Circle() raises the stage first and then spawns a separate stone circle, so
 * the circle settles into the looks of that stage before a test touches it. Positions are read
 * from the spawned objects, which keeps the distance checks independent of where the circle
 * stands. The ferry test uses the level's own turtle instead, and its crossings depend on their
 * order.
 */
#include "engine/scene/Scenes.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/mountains/HideTaskGaoshanStones.h"
#include "quests/mountains/HideTaskStoneThing.h"
#include "support/LevelTest.h"

namespace {

constexpr int kMountains = 5;

class MountainQuestsTest : public LevelTest {
protected:
    static quests::HideTaskManager& Quests() { return *quests::HideTaskManager::instance; }
    static HandWupingManager& Hand() { return *HandWupingManager::instance; }
    static int Stage() { return Quests().GetTaskEnd(HideTask::GaoshanStones); }

    /// A circle of its own, away from the map's, with its looks applied.
    engine::Ref<engine::Object> Circle(std::string_view path, int stage) {
        Quests().SetTaskToEnd(HideTask::GaoshanStones, stage);
        const auto circle = engine::InstantiateAt(path, {0, 0, 300});
        // Gives the circle time to apply the stage; the tests check active flags straight after
        // this returns.
        Seconds(1.6f);
        return circle;
    }
    static engine::Ref<HideTaskStoneThing> Stone(const engine::Ref<engine::Object>& circle, std::string_view name) {
        return circle->Find(name)->Get<HideTaskStoneThing>();
    }
};

TEST_F(MountainQuestsTest, APatternStoneTakesExactlyItsOfferingAndWakesTheNext) {
    EnterLevel(kMountains);
    const auto circle = Circle("Prefab/HideTask/GaoshanHideStones1", 3);
    const auto first = Stone(circle, "Stones/Stone3"), next = Stone(circle, "Stones/Stone4");
    ASSERT_TRUE(first->Owner().IsActive());
    EXPECT_FALSE(next->Owner().IsActive());
    EXPECT_FALSE(circle->Find("Stones/Stone3/ShowThing")->IsActiveSelf());

    // One item short of the offering: the stage must stay at 3 and the items must remain in the
    // hand, so a partial offering costs nothing.
    Hand().AddHandThing(first->needThing, first->needNum - 1);
    first->CheckPutThing();
    EXPECT_EQ(Stage(), 3);
    EXPECT_EQ(Hand().GetHandThingNum(first->needThing), first->needNum - 1);

    // Completes the exact amount, so a count of 0 afterwards shows that needNum items were taken.
    Hand().AddHandThing(first->needThing, 1);
    first->CheckPutThing();
    EXPECT_EQ(Stage(), 4);
    EXPECT_EQ(Hand().GetHandThingNum(first->needThing), 0);
    EXPECT_TRUE(circle->Find("Stones/Stone3/ShowThing")->IsActiveSelf());
    EXPECT_TRUE(next->Owner().IsActive());
}

TEST_F(MountainQuestsTest, ACircleOpensOnlyToAFireOnItsSign) {
    EnterLevel(kMountains);
    const auto circle = Circle("Prefab/HideTask/GaoshanHideStones1", 8);
    const auto pentagon = circle->Get<HideTaskGaoshanStones1>();
    EXPECT_TRUE(circle->Find("FireSignObj")->IsActiveSelf());
    EXPECT_TRUE(circle->Find("BarrObj")->IsActiveSelf());
    const engine::Vec3 sign = circle->Find("FireTarget")->Position();

    // The sign's reach lies between 0.3 and 0.5. The eight seconds waited here match the 3 + 5 of
    // the successful try below, so a fire wrongly accepted would have shown by then.
    pentagon->CheckFirePutPoint(sign + engine::Vec3(0.5f, 0, 0));
    Seconds(8);
    EXPECT_EQ(Stage(), 8);

    pentagon->CheckFirePutPoint(sign + engine::Vec3(0.3f, 0, 0));
    // Caught midway: the big fire burns at 3 s, and by 8 s it is out, the barrier is gone and the
    // stage has gone from 8 to 10.
    Seconds(3);
    EXPECT_TRUE(circle->Find("BigFireObject")->IsActiveSelf());
    Seconds(5);
    EXPECT_EQ(Stage(), 10);
    EXPECT_FALSE(circle->Find("BarrObj")->IsActiveSelf());
    EXPECT_FALSE(circle->Find("BigFireObject")->IsActiveSelf());
    // The pentagon's stones go with its barrier.
    EXPECT_FALSE(Stone(circle, "Stones/Stone7")->Owner().IsActive());
}

TEST_F(MountainQuestsTest, TheTriangleWantsAStoneOnEachOfItsMarks) {
    EnterLevel(kMountains);
    const auto circle = Circle("Prefab/HideTask/GaoshanHideStones2", 10);
    const auto triangle = circle->Get<HideTaskGaoshanStones2>();
    // Bare objects will do, since the check is given nothing but the stones and their positions
    // vary.
    const auto stoneAt = [](engine::Vec3 at) {
        const auto stone = engine::Object::Create("Stone");
        stone->SetPosition(at);
        return stone;
    };
    const engine::Vec3 left = circle->Find("StoneTarget1")->Position(),
                       right = circle->Find("StoneTarget2")->Position();
    const engine::Vec3 nudge{0.25f, 0, 0};
    // Two stones within reach of the same mark must not pass for two covered marks.
    EXPECT_FALSE(triangle->CheckStonePutPoint(std::vector{stoneAt(left), stoneAt(left + nudge)}));
    // 0.25 * 1.4 = 0.35 is out of reach, while the plain nudge of 0.25 is accepted below, where
    // the stones also come in reverse order.
    EXPECT_FALSE(triangle->CheckStonePutPoint(std::vector{stoneAt(left), stoneAt(right + nudge * 1.4f)}));
    EXPECT_TRUE(triangle->CheckStonePutPoint(std::vector{stoneAt(right + nudge), stoneAt(left)}));
}

TEST_F(MountainQuestsTest, TheFerryIsFreeFromTheIslandAndOnceWhenSheComes) {
    EnterLevel(kMountains);
    PeoplePlayer& player = *PeoplePlayer::instance;
    // Starts the player on the shore, at the same x as kShore below.
    player.Owner().SetPosition({60, 0, 7});
    Quests().SetTaskToEnd(HideTask::TurtleFindMother, 5);
    Quests().SetBigTurtleFirstCome();
    Seconds(8);
    const auto ferry = Quests().gaoshanBigTurtle;
    // Reports whether the player stands within 0.1 of the given x after 14 s, so a refused ferry
    // shows as false rather than as an error.
    const auto crossTo = [&](float x) {
        ferry->ClickToMove();
        Seconds(14);
        return std::abs(player.Position().x - x) < 0.1f;
    };
    constexpr float kIsland = 30.4f, kShore = 60;
    EXPECT_TRUE(crossTo(kIsland)) << "the first crossing after she comes is free";
    EXPECT_TRUE(crossTo(kShore)) << "leaving the island is always free";
    // The free crossing was used up by the first trip, so this one needs a catfish; the player
    // stays on the shore for the paid trip that follows.
    EXPECT_FALSE(crossTo(kIsland)) << "without a catfish";
    Hand().AddHandThing(Wuping::AngciFresh, 1);
    EXPECT_TRUE(crossTo(kIsland));
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::AngciFresh), 0);
    // Neither the paid crossings nor the refused one may leave the player locked.
    EXPECT_FALSE(player.Mind().IsLocked());
}

}  // namespace
