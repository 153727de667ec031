/*
 * Puts predators near the player in a running level and checks when they start a chase, what ends
 * it and what is then recorded for their homes. The tests move game time on with Frames, Seconds
 * and Within, and strike with Hit. They then read the animal's own fields through Read and compare
 * them with state that all animals share: the player's chaser count and the hidden homes kept by
 * PlaceManager. The level has to be entered before an animal is placed. As the count is shared, a
 * test with several animals must account for all of them.
 */
#include "AnimalTest.h"
#include "animals/predators/ZhuziHomeWupi.h"
#include "level/LevelNumbers.h"
#include "progress/HideTaskManager.h"

namespace {

using PredatorTest = AnimalTest;

TEST_F(PredatorTest, EachKindChasesAndIsDrivenOffByItsOwnNumberOfHits) {
    EnterLevel();
    // The number beside a home is exact: a wolf must still be chasing after 4 hits and give up on
    // the 5th.
    const std::pair<const char*, int> kinds[] = {{"WolfHome", 5},  {"LiegouHome", 5}, {"BearHome", 10},
                                                 {"HemaHome", 10}, {"DaeyuHome", 5},  {"JuxiHome", 9},
                                                 {"EmoHome", 5},   {"SharkHome", 9}};
    for (const auto& [home, hits] : kinds) {
        SCOPED_TRACE(home);
        const auto animal = Place(home, 3.5f);
        Frames(2);
        // All kinds take their turn in the same level, so a count of 1 also shows that the animal
        // before this one has left the count.
        EXPECT_EQ(Player().Mind().Chasers(), 1);
        Hit(*animal, hits - 1);
        EXPECT_EQ(Read(*animal, "isGiveUp"), "false");
        Hit(*animal, 1);
        EXPECT_EQ(Player().Mind().Chasers(), 0);
        EXPECT_TRUE(HomeIsRecordedEmpty(*animal));

        // The home is held back while the beaten animal is still in the scene, and let go once the
        // animal's parent object is inactive. The middle wait is what separates the two answers.
        EXPECT_TRUE(PlaceManager::instance->IsKeptHidden(animal->HomeTag()));
        EXPECT_TRUE(Within(20, [&] { return !animal->Owner().Parent()->IsActive(); }));
        EXPECT_FALSE(PlaceManager::instance->IsKeptHidden(animal->HomeTag()));
    }
}

TEST_F(PredatorTest, KeepsBitingAPlayerWhoSitsOrStandsStill) {
    EnterLevel();
    Place("WolfHome", 1.8f);
    Seconds(4);
    Player().ToSit();
    for (int bite = 0; bite < 3; ++bite) {
        // Health is read afresh in each round, so one bite can't pass for three.
        const float health = HealthManager::instance->myHealthNum;
        ASSERT_TRUE(Within(20, [&] { return HealthManager::instance->myHealthNum < health; }));
    }
}

TEST_F(PredatorTest, AKillInATrapCountsOnceAndFreesTheHome) {
    EnterLevel();
    const auto unaware = Place("BearHome", 15), chasing = Place("WolfHome", 4);
    Frames(2);
    unaware->KillTheDangerAnimal();
    // The bear at 15 was never chasing, so its death must leave the wolf's chase in the count.
    // Taking one off for any kill would give 0 here.
    EXPECT_EQ(Player().Mind().Chasers(), 1);

    chasing->AnimalEnterTheDangerTrap(chasing->Position());
    Hit(*chasing, 1);
    Hit(*chasing, 3);
    EXPECT_EQ(chasing->TrapStrength(), 6);
    const engine::Vec3 heldAt = chasing->Position();
    Seconds(10);
    // The position is compared exactly: a wolf held in the trap may not drift at all in ten
    // seconds, even after being hit.
    EXPECT_EQ(chasing->Position(), heldAt);

    chasing->KillTheDangerAnimal();
    // The wolf is killed and then hidden, two ends to a single chase, and the count must still
    // come out at 0.
    chasing->BeHidden();
    EXPECT_EQ(Player().Mind().Chasers(), 0);
    EXPECT_FALSE(PlaceManager::instance->IsKeptHidden(unaware->HomeTag()) ||
                 PlaceManager::instance->IsKeptHidden(chasing->HomeTag()));
}

TEST_F(PredatorTest, ADangerTrapHoldsAWolfUntilItDiesOrBreaksOut) {
    EnterLevel();
    const auto trap =
        engine::InstantiateAt("Prefab/Build/DangerTrap", Player().Position() + engine::Vec3(5, 0, 0))->Get<BaseWupi>();
    trap->RebuildSaveData(*trap->GetPlaceSave());
    // Place takes its distance from the player, so the wolf comes out on the trap's own spot, 5
    // along x.
    const auto wolf = Place("WolfHome", 5);
    wolf->BeDanger();
    ASSERT_TRUE(Within(1, [&] { return wolf->IsInDangerTrap(); }));
    // Death and escape are both accepted. What fails is a wolf that is still alive and held when
    // the time runs out.
    EXPECT_TRUE(Within(30, [&] { return wolf->IsDead() || !wolf->IsInDangerTrap(); }));
}

TEST_F(PredatorTest, WhoGivesUpWhen) {
    EnterLevel();
    const auto crocodile = Place("DaeyuHome", 4), hippo = Place("HemaHome", -4), shark = Place("SharkHome", 0, 4);
    const auto ratel = Place("MiguanHome", 12);
    Frames(2);
    // The crocodile goes from about 4 to 25 and the hippo from about -4 to -25. Both end up
    // equally far from the player, so their different answers come from their kind and not from
    // the distance.
    crocodile->Owner().Translate({21, 0, 0});
    hippo->Owner().Translate({-21, 0, 0});
    Seconds(4.6f);
    EXPECT_EQ(Read(*crocodile, "isGiveUp"), "true");
    EXPECT_EQ(Read(*hippo, "isGiveUp"), "false");
    EXPECT_EQ(Read(*shark, "isGiveUp"), "true") << "the player is on land";
    EXPECT_FALSE(shark->CanBeTrapped());

    ratel->RunAboutCiAndFire();
    EXPECT_EQ(Read(*ratel, "isGiveUp"), "true");
    // The one chaser left is the hippo, since the crocodile, the shark and the ratel have all
    // given up.
    EXPECT_EQ(Player().Mind().Chasers(), 1);
}

TEST_F(PredatorTest, ABeatenRatelIsCarriedOff) {
    EnterLevel();
    const auto ratel = Place("MiguanHome", 0.45f);
    Frames(2);
    // The draw is scripted after the two frames so that they can't use it up before the hits.
    engine::Random::Script({5});
    Hit(*ratel, 5);
    ASSERT_TRUE(ratel->IsDead());
    EXPECT_TRUE(ratel->Owner().Find("Buttons")->IsActive());
    ratel->BeCatch();
    Seconds(1);
    // This has to be an ASSERT, because the next line reads the name of what is carried.
    ASSERT_TRUE(Player().Arms().Thing());
    EXPECT_EQ(Player().Arms().Thing()->name, "FloorMiguan");
    EXPECT_FALSE(PlaceManager::instance->IsKeptHidden(ratel->HomeTag()));
}

TEST_F(PredatorTest, TheBambooMonsterStrikesFromAfarAndBurstsIntoBamboo) {
    EnterLevel();
    const auto clump = engine::Instantiate<ZhuziHomeWupi>("Prefab/Animals/ZhuziHome");
    clump->BeShow(Player().Position() + engine::Vec3(6, 0, 0), 1, "clump", 0, false);
    clump->ReleaseMonster();
    const auto monster = clump->Owner().GetInChildren<BaseAI>();
    const float stamina = HealthManager::instance->myTiliNum;
    EXPECT_TRUE(Within(15, [&] { return HealthManager::instance->myTiliNum < stamina - 40; }));
    // The clump stands 6 away, so a monster still more than 5 off when the stamina has dropped by
    // over 40 must have struck without coming close.
    EXPECT_GT(engine::Distance(monster->Position(), Player().Position()), 5);

    Hit(*monster, 5);
    Seconds(0.5f);
    EXPECT_EQ(std::ranges::count_if(engine::Scenes::Roots(), [](auto root) { return root->name == "ZhuziDown"; }), 4);
    EXPECT_EQ(Player().Mind().Chasers(), 0);
    EXPECT_FALSE(PlaceManager::instance->IsKeptHidden(monster->HomeTag()));
}

TEST_F(PredatorTest, BitingFishLeaveAPlayerOnLandAlone) {
    EnterLevel();
    const auto stonefish = Place("StoneFishHome", 2);
    const float health = HealthManager::instance->myHealthNum;
    Seconds(3);
    EXPECT_LT(engine::Distance(stonefish->Position(), Player().Position()), 3.5f);
    EXPECT_TRUE(stonefish->IsAware());
    // Being aware and chasing are separate states: the fish knows of the player and stays near,
    // yet adds nothing to the count.
    EXPECT_EQ(Player().Mind().Chasers(), 0);
    EXPECT_GE(HealthManager::instance->myHealthNum, health);
}

TEST_F(PredatorTest, OneThatThePartnerDrivesOnlyFollowsAndRunsOffWhenHeIsGone) {
    EnterLevel();
    const auto wolf = Place("WolfHome", 8);
    OnlineConstants::OnlineType = OnlineConstants::kHost;
    const engine::Vec3 target = Player().Position() + engine::Vec3(3, 0, 0);
    // The status names the second player as the one who drives the wolf, so it runs to the given
    // target and takes no part in the local chase. Five hits would drive off a wolf of the
    // player's own, but here the damage stays 0.
    wolf->SetOnlineAnimalStatus({{wolf->Position(), target, AnimalStatus::Running, OnlineConstants::kSecondPlayer}},
                                true);
    Seconds(2);
    Hit(*wolf, 5);
    EXPECT_LT(engine::Distance(wolf->Position(), target), 0.11f);
    EXPECT_EQ(Read(*wolf, "damage"), "0");
    EXPECT_FALSE(wolf->IsAware());

    OnlineConstants::OnlineType = OnlineConstants::kOffline;
    Frames(2);
    EXPECT_EQ(Read(*wolf, "isGiveUp"), "true");
    EXPECT_EQ(Player().Mind().Chasers(), 0);
}

TEST_F(PredatorTest, TheTurtleBearReturnsToItsPostUntilItIsBeaten) {
    // The template is the bear's home with just the AI swapped, so whatever TurtleBearAI leaves
    // alone works as for a bear.
    assets.Write("Prefab/Animals/TurtlePost.yaml",
                 "extends: Prefab/Animals/BearHome\nchildren: {Animal: {TurtleBearAI: {replaces: BearAI}}}\n");
    assets.Write("GameData/GameDataPlace5.txt", "53,1,0,0,0\n");
    EnterLevel(Level::kMountains);
    const auto bear = Place("TurtlePost", 4);
    const engine::Vec3 post = bear->Position();
    Frames(2);
    // A shift of 21 made the crocodile give up, while this bear is moved 36, walks back to the
    // exact post and has still not given up.
    bear->Owner().Translate({36, 0, 0});
    ASSERT_TRUE(Within(30, [&] { return bear->Position() == post; }));
    EXPECT_EQ(Read(*bear, "isGiveUp"), "false");

    Hit(*bear, 10);
    EXPECT_TRUE(Within(20, [&] { return !bear->Owner().IsActive(); }));
    EXPECT_EQ(HideTaskManager::instance->GetTaskEnd(HideTask::TurtleFindMother), 1);
    EXPECT_EQ(Player().Mind().Chasers(), 0);
}

}  // namespace
