/*
 * Puts prey near the player and checks the ways it leaves the scene: fleeing to a burrow or into
 * the air, dying, or being caught into the bag. Frights come from BeDanger or from the player
 * being close, and the tests then let game time run and look at whether the animal is active,
 * where it is and whether its home is recorded as empty. A home counts as empty after a kill but
 * not after a flight.
 */
#include "AnimalTest.h"
#include "player/PeopleActionTail.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowZuzi.h"

namespace {

using PreyTest = AnimalTest;

TEST_F(PreyTest, FleesIntoItsOwnBurrowAndComesBackAfterItsDelay) {
    EnterLevel();
    const auto hare = Place("TuziHome", 12), squirrel = Place("SongshuHome", 12, 8), skink = Place("SijiaosheHome", 14);
    const engine::Vec3 burrow = hare->Position();
    Frames(2);
    // Each animal is first moved 4 off its burrow, so finding the hare exactly at `burrow` later
    // proves that it went back.
    for (const auto& animal : {hare, squirrel, skink}) animal->Owner().Translate({animal == skink ? -4 : 4, 0, 0.01f});
    for (const auto& animal : {hare, squirrel, skink}) animal->BeDanger();
    Seconds(5);
    EXPECT_FALSE(hare->Owner().IsActive() || squirrel->Owner().IsActive() || skink->Owner().IsActive());
    EXPECT_EQ(hare->Position(), burrow);
    // The waits add up to 5, 20 and 35 seconds: the skink is back by 20, the hare between 20 and
    // 35, and the squirrel is still away at 35.
    Seconds(15);
    EXPECT_TRUE(skink->Owner().IsActive());
    EXPECT_FALSE(hare->Owner().IsActive());
    Seconds(15);
    EXPECT_TRUE(hare->Owner().IsActive());
    EXPECT_FALSE(squirrel->Owner().IsActive());
}

TEST_F(PreyTest, EveryCatchGivesItsItemOnceThereIsRoom) {
    using enum Wuping;
    EnterLevel();
    HandWupingManager& bag = *HandWupingManager::instance;
    const std::pair<const char*, Wuping> kinds[] = {{"TuziHome", TuziObj},
                                                    {"FrogHome", FrogMeatFresh},
                                                    {"FrogHqHome", FrogHuangquan},
                                                    {"FishHome", FishMeatFresh},
                                                    {"ShirenyuHome", ShirenFishFresh},
                                                    {"SnakeHome", SnakeObj},
                                                    {"YeyaHome", YeyaObj},
                                                    {"WuyaHome", WuyaObj},
                                                    {"SongshuUpHome", SongshuObj}};
    for (const auto& [home, item] : kinds) {
        SCOPED_TRACE(home);
        const auto animal = Place(home, 8);
        animal->BeDie(DieType::Bow);
        // These hits fall on an animal that is already dead and must not spoil the catch.
        Hit(*animal, 5);
        EXPECT_TRUE(HomeIsRecordedEmpty(*animal));
        animal->Owner().SetPosition(Player().Position() + engine::Vec3(0.38f, 0, 0));
        Frames(2);
        EXPECT_TRUE(animal->Owner().Find("Buttons")->IsActive());

        // Fills whatever room is left, worked out anew for each kind because the bag keeps the
        // earlier catches. With a capacity of 20 and 12 units taken, 8 are added. The first catch
        // then fails and leaves the buttons up, and taking one Shiban out makes the second
        // succeed.
        bag.AddHandThing(Shiban, bag.Contents().Capacity() - bag.Contents().Units());
        animal->BeCatch();
        EXPECT_TRUE(animal->Owner().Find("Buttons")->IsActive());
        bag.RemoveHandThing(Shiban, 1);
        animal->BeCatch();
        EXPECT_EQ(bag.GetHandThingNum(item), 1);
        EXPECT_FALSE(animal->Owner().IsActive());
    }
}

TEST_F(PreyTest, KeepsItsHomeWhenToldOfOneWhoseKindIsNotWhole) {
    EnterLevel();
    const auto hare = Place("TuziHome", 8);
    const std::string home = hare->HomeTag();
    // The bad number must be refused before anything is stored, or the tag would already have
    // changed when the exception leaves.
    EXPECT_THROW(hare->SetHomeTag("elsewhere", 1.5f), std::invalid_argument);
    EXPECT_EQ(hare->HomeTag(), home);
}

TEST_F(PreyTest, AForkThatComesDownOnAFishKillsIt) {
    EnterLevel();
    Player().Owner().SetPosition({-15.2f, 0, -24});
    const auto fork = Player().ActionTail()->throwZuzi;
    for (float rise = -0.2f; rise < 0.15f; rise += 0.02f) {
        fork->SetZuziEnable(1, rise);
        Within(1, [&] { return fork->Position().y < 0.7f; });
        // Place wants a distance from the player, so the player's x is taken off. With the fork at
        // -10 and the player at -15.2 this gives 5.8, which puts the fish at -9.4, 0.6 ahead of
        // the fork.
        const auto fish = Place("FishHome", fork->Position().x + 0.6f - Player().Position().x);
        Seconds(1);
        EXPECT_TRUE(fish->IsDead()) << rise;
        // Clears this fish away so that the next throw meets a new one.
        fish->BeHidden();
    }
}

TEST_F(PreyTest, BirdsAndTreeSquirrelsLeaveWhenFrightened) {
    EnterLevel();
    const auto duck = Place("YeyaHome", 2), bird = Place("BirdHome", -8), squirrel = Place("SongshuUpHome", 8, 4);
    const engine::Vec3 perch = bird->Position();
    bird->BeDanger();
    squirrel->BeDanger();
    Seconds(3);
    // The duck got no BeDanger: standing 2 from the player is enough to make it fly.
    EXPECT_FALSE(duck->Owner().IsActive());
    EXPECT_NEAR(duck->Position().y, 5, 0.1f);
    EXPECT_FALSE(HomeIsRecordedEmpty(*duck));
    EXPECT_FALSE(squirrel->Owner().IsActive());
    EXPECT_LT(engine::Distance(bird->Position(), perch + engine::Vec3(6, 1, 0)), 0.001f);
}

TEST_F(PreyTest, AHomeShowsItsAnimalByChanceButNeverOnceItIsTaken) {
    EnterLevel();
    const auto home = engine::Instantiate<BaseHomeWupi>("Prefab/Animals/PangxieHome");
    const auto isOut = [&](int status) {
        // Hiding first makes every showing a fresh decision.
        home->BeHidden();
        home->BeShow(Player().Position() + engine::Vec3(8, 0, 0), 1, "crab", status, false);
        return home->baseAI->Owner().IsActive();
    };
    // The two draws lie on either side of the limit: 6 keeps the crab in and 7 lets it out. With
    // status 1 no draw may bring it out, hence the 30 tries.
    engine::Random::Script({6, 7});
    EXPECT_FALSE(isOut(0));
    EXPECT_TRUE(isOut(0));
    for (int showing = 0; showing < 30; ++showing) EXPECT_FALSE(isOut(1));
}

}  // namespace
