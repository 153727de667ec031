/*
 * Checks what hurts or helps a player standing on or near dangerous ground: a mine, thorns,
 * poisoned water and the way out. The fixture enters the level before each test, and Walk moves
 * the player in one jump and then runs a few frames, so that contacts end and begin as in play.
 * Health is compared with its value at the start, so losses add up through a test.
 */
#include "level/BasePlace.h"
#include "world_objects/NatureTest.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"
#include "world_objects/hazards/DileiWupi.h"
#include "world_objects/hazards/DuWaterWupi.h"

namespace {

class Hazards : public NatureTest {
protected:
    void SetUp() override { EnterLevel(); }
    static float Health() { return HealthManager::instance->myHealthNum; }
    void Walk(float east) {
        Player().Owner().Translate({east, 0, 0});
        Frames(3);
    }
};

TEST_F(Hazards, AMineSparesWhoeverLeavesWithinASecond) {
    const float health = Health();
    engine::Random::Script({3});
    const auto mine = Show<DileiWupi>("GrassBig/Dilei");
    // Two stays of 0.7 seconds make 1.4 in all, yet do no harm, so leaving must restart the count.
    // Only the further 0.5 takes the second stay past one second.
    Seconds(0.7f);
    Walk(3);
    Seconds(2);
    Walk(-3);
    Seconds(0.7f);
    EXPECT_EQ(Health(), health);
    Seconds(0.5f);
    EXPECT_LT(Health(), health);
    EXPECT_FALSE(mine->Owner().IsActive());
}

TEST_F(Hazards, ThornsHurtUntilASmallBlastBreaksThem) {
    const float health = Health();
    const auto thorns = Show<BaseStayHurtWupi>("GrassBig/DreamCi");
    EXPECT_EQ(Health(), health - 1);
    // The big blast comes first and leaves the thorns standing, so coming back costs a second
    // point. After the small one the same walk costs nothing, which is why both rounds expect the
    // same health.
    for (const bool big : {true, false}) {
        thorns->SetDestory(big, true);
        Walk(3);
        Walk(-3);
        EXPECT_EQ(Health(), health - 2);
    }
}

TEST_F(Hazards, FloorThornsSpareAPlayerInSandals) {
    const float health = Health();
    // Moved right under the player, because Show places things a step to the north.
    Show<BaseWupi>("Grass/BociwanaFloorCi")->Owner().SetPosition(Player().Position());
    Frames(3);
    EXPECT_EQ(Health(), health - 1);
    Player().ToWearClothes(Wuping::Shoe);
    Walk(3);
    Walk(-3);
    EXPECT_EQ(Health(), health - 1);
}

TEST_F(Hazards, AnAntidoteCleansThePoolUnderThePlayer) {
    const auto pool = Show<DuWaterWupi>("Floor/SmallDuWater");
    pool->PutJieduyaoToWater();
    // Without an antidote in the bag the call changes nothing.
    EXPECT_EQ(Player().Water().GetWaterType(), WaterKind::Undrinkable);
    Bag().AddHandThing(Wuping::JieduJi, 1);
    pool->PutJieduyaoToWater();
    EXPECT_EQ(Player().Water().GetWaterType(), WaterKind::Drinkable);
    EXPECT_EQ(Held(Wuping::JieduJi), 0);

    Player().Owner().SetPosition(Wupi("tag_4")->Position());
    Frames(3);
    // Poisoning the first pool must not alter the water the player now stands at.
    pool->ChangeWaterToYoudu();
    EXPECT_EQ(Player().Water().GetWaterType(), WaterKind::Drinkable) << "another pond";
}

TEST_F(Hazards, TheWayOutLeadsBackToTheStart) {
    // Moves away first, so that being back at the start proves something.
    Walk(9);
    Show<BaseWupi>("Floor/GoOutObj");
    EXPECT_LT(engine::Distance(Player().Position(), PlaceManager::instance->Definition()->GetPeoplePos()), 0.1f);
}

}  // namespace
