/*
 * Plays short scenes with the player and checks what they leave behind in his pace, health,
 * stamina, clip and clothes. A test sets up the state it needs through his own methods or the
 * level's managers, lets time pass with Seconds or Frames, and then reads the result, because
 * walking, weather and hits take effect over time. Losses are counted from 80 health and 700
 * stamina. Several waits run 0.1 past a whole second, so that a change due on that second falls
 * inside them.
 */
#include "SurvivorTest.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BasePlant.h"
#include "level/DayManager.h"
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"

namespace {

class BodyTest : public SurvivorTest {
protected:
    // Sends a single event. The key stays down until its KeyUp is sent, so a test that walks him
    // must release it too.
    static void SetKey(engine::Key key, bool down) {
        using Type = engine::InputEvent::Type;
        engine::Input::Send({.type = down ? Type::KeyDown : Type::KeyUp, .key = key});
    }
};

TEST_F(BodyTest, SpeedFollowsStaminaWaterAimAndTheGaze) {
    // The penalties do not simply add up: at 2000 stamina, water or aiming alone takes 0.9 off
    // 1.95, but both together take 1.4, leaving 0.55. Petrifying then halves that to 0.275.
    const struct {
        float stamina;
        bool water, aiming, petrified;
        float speed;
    } cases[] = {
        {2000, false, false, false, 1.95f}, {3000, false, false, false, 2.05f}, {0, false, false, false, 1.45f},
        {2000, true, false, false, 1.05f},  {2000, false, true, false, 1.05f},  {2000, true, true, false, 0.55f},
        {2000, true, true, true, 0.275f},
    };
    for (const auto& given : cases) {
        Vitals().myTiliNum = given.stamina;
        // Every row uses area 1, so a dry row takes him out of the water that an earlier row put
        // him in.
        Player().CrossesWaterArea(1, given.water, false, WaterKind::Undrinkable);
        given.aiming ? Player().ToReadyShoot() : Player().ToResetShootFaceRight();
        Player().Walk().SetPetrified(given.petrified);
        Player().ResetSpeed();
        EXPECT_FLOAT_EQ(Player().Walk().Pace(), given.speed);
    }
}

TEST_F(BodyTest, WalksDiagonallyAtHisSpeedFacesTheWayAndPaysStamina) {
    Player().ResetSpeed();
    const engine::Vec3 start = Player().Position();
    SetKey(engine::Key::A, true);
    SetKey(engine::Key::W, true);
    Seconds(2.1f);
    // Two keys must not add their speeds: a full pace along both axes would carry him about 1.4
    // times as far, well outside the tolerance.
    EXPECT_NEAR(engine::Distance(start, Player().Position()), 2.1f * Player().Walk().Pace(), 0.1f);
    EXPECT_FALSE(Player().Walk().GetFaceRight());
    EXPECT_FLOAT_EQ(Vitals().myTiliNum, 699);

    SetKey(engine::Key::A, false);
    SetKey(engine::Key::W, false);
    Frames(3);
    EXPECT_EQ(Player().CurrentClip(), "idle");
}

// At sixty frames a second one frame in six has no fixed step, and a quick tap may fall into it.
TEST_F(BodyTest, ATapOfAWalkingKeyTurnsHimEvenBetweenSteps) {
    for (const float frame : {engine::Time::kStep, engine::Time::kStep / 4}) {
        for (const auto& [key, right] : {std::pair{engine::Key::D, true}, {engine::Key::Left, false}}) {
            // He starts turned the wrong way, so the check cannot pass unless the tap turned him.
            Player().SetFaceRight(!right);
            SetKey(key, true);
            // Press and release both arrive before the frame advances, so no frame ever sees the
            // key held.
            SetKey(key, false);
            game->Engine().Advance(frame);
            Frames(2);
            EXPECT_EQ(Player().Walk().GetFaceRight(), right) << engine::NameOf(key) << " in a frame of " << frame;
        }
    }
}

TEST_F(BodyTest, RainTakesThePlaceOfTheNightsDrainAndClothesSoftenIt) {
    Player().SetHealthCuntValue(2, 3);
    DayManager::instance->currentType = DayPhase::Night;
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(Vitals().myHealthNum, 79);

    Player().AsAvatar().SetClothesServerToNpc({.yupi = 5, .douli = 5});
    Player().ClothesAllInit();
    WeatherManager::instance->level = WeatherManager::kHeavy;
    // Two losses of 0.35 leave 78.3. Had the night's drain gone on beside the rain, its whole
    // point would break the tolerance.
    Seconds(4.1f);
    EXPECT_NEAR(Vitals().myHealthNum, 79 - 2 * 0.35f, 0.001f);
}

TEST_F(BodyTest, SwimsOnlyWhereThereIsNothingButOpenSea) {
    constexpr engine::ObjectId kCoast = 1, kOpenSea = 2;
    Player().CrossesWaterArea(kCoast, true, false, WaterKind::Undrinkable);
    // The areas overlap, each under its own id. The coast keeps him from swimming until he leaves
    // it, although he is already in the open sea.
    Player().CrossesWaterArea(kOpenSea, true, true, WaterKind::Undrinkable);
    EXPECT_FALSE(Player().Water().IsSwimming());
    EXPECT_FALSE(Shows("WaterBtn"));

    Player().CrossesWaterArea(kCoast, false, false, WaterKind::Undrinkable);
    Player().ToIdle();
    Seconds(6.1f);
    EXPECT_EQ(Player().CurrentClip(), "swim");
    EXPECT_TRUE(Player().DoingSomething());
    EXPECT_FLOAT_EQ(Vitals().myTiliNum, 675);

    Player().CrossesWaterArea(kOpenSea, false, true, WaterKind::Undrinkable);
    EXPECT_FALSE(Player().Water().IsSwimming() || Player().Water().IsWading());
    EXPECT_FALSE(Player().DoingSomething());
}

TEST_F(BodyTest, AHitCostsOnceASecondLaterAndLessInArmour) {
    Player().AsAvatar().SetClothesServerToNpc({.piyi = 9, .piyiWuping = Wuping::BearPiyi, .hutui = 9});
    Player().ClothesAllInit();
    Player().ToBeHurt(Animals::Bear);
    Seconds(0.5f);
    // The second hit lands while the first is still pending and must add nothing: the tolerance
    // allows a loss of 5 to 7.5 health, too little for two such hits.
    Player().ToBeHurt(Animals::Bear);
    EXPECT_FALSE(Player().Walk().CanMove());
    EXPECT_EQ(Vitals().myHealthNum, 80);

    Seconds(2);
    EXPECT_TRUE(Player().Walk().CanMove());
    EXPECT_NEAR(Vitals().myHealthNum, 80 - 6.25f, 1.25f);
    EXPECT_NEAR(Vitals().myTiliNum, 700 - 18.75f, 1.25f);
}

TEST_F(BodyTest, TheSnowChillsHimByDayUnlessHeHoldsATorch) {
    GameData::gameLevel = 8;
    const auto endure = [](float seconds) {
        // Steps only the player, not the engine, so 76 seconds pass without the rest of the world
        // moving.
        for (int step = 0; step < seconds / engine::Time::kStep; ++step) Player().OnStep();
    };
    endure(76);
    EXPECT_EQ(Vitals().myHealthNum, 79);
    Tools().GetHuobaStart();
    endure(76);
    EXPECT_EQ(Vitals().myHealthNum, 79);
}

TEST_F(BodyTest, IceHoldsHimOnceAndPutsHisTorchOut) {
    Tools().GetHuobaStart();
    Player().SetHealthCuntValue(20, 40);
    EXPECT_EQ(Player().GetFrozenTime(), 1.5f);
    // Asking changes the state: the first call gives the time, the next one nothing.
    EXPECT_EQ(Player().GetFrozenTime(), std::nullopt);
    Seconds(1.1f);
    EXPECT_TRUE(Player().DoingSomething());
    EXPECT_FALSE(Player().InHands().IsHuobaInHand());
    // Only 1.1 of the 1.5 seconds have passed, so it is this call that frees him, not the clock.
    Player().AwayFromFrozen(Wuping::GoodSnow);
    EXPECT_FALSE(Player().DoingSomething());
}

TEST_F(BodyTest, TheShieldLastsTenSeconds) {
    Player().ShowWudi();
    Seconds(9.9f);
    Player().ToBeHurt(Animals::Wolf);
    EXPECT_FALSE(Player().Condition().IsHurt());
    Seconds(0.2f);
    Player().ToBeHurt(Animals::Wolf);
    EXPECT_TRUE(Player().Condition().IsHurt());
}

TEST_F(BodyTest, ACoatLastsLongerWithBothRewardsIsNotReplacedAndSurvivesARestart) {
    PrefsUtil::SetPefectStatus(8, 1);
    PrefsUtil::SetShopThingStatus(ShopThing::ClothesAddLife, 1);
    Player().ToWearClothes(Wuping::BearPiyi);
    Player().ToWearClothes(Wuping::WolfPiyi);
    Player().DamageTheClothes(true);
    Save();
    Restart();
    EXPECT_EQ(Player().Outfit().GetClothesData().piyi, 39);
    EXPECT_EQ(Player().Outfit().GetClothesData().piyiWuping, Wuping::BearPiyi);
    EXPECT_TRUE(Shows("ClothesPiyi"));
}

TEST_F(BodyTest, WornOutSandalsComeOffButADarkenedOrnamentDoesNotWear) {
    // Both pieces have one point left, so the same wear that finishes the sandals would finish the
    // ornament too if it counted.
    Player().AsAvatar().SetClothesServerToNpc({.shipin = 1, .shoe = 1});
    Player().ClothesAllInit();
    Player().Outfit().SetClothesShipinBlack();
    Player().DamageTheClothes(true);
    EXPECT_FALSE(Shows("SandalNear"));
    EXPECT_EQ(Player().Outfit().Protects().speed, 0);
    EXPECT_TRUE(Player().Outfit().GetClothesShipinEnable());
}

TEST_F(BodyTest, AGrownFruitTreeStopsHimAndFadesWhileHeIsBehindItButASaplingDoesNeither) {
    const engine::Vec3 start = Player().Position();
    const auto tree = engine::InstantiateAt("Prefab/Plants/PlantApple", start + engine::Vec3(1.5f, 0, 0));
    const auto look = [&](int stage) { return tree->Find("Stage" + std::to_string(stage) + "/NormalObj"); };
    for (const int stage : {9, 3}) {
        SCOPED_TRACE(stage);
        tree->Get<BasePlant>()->SetPlantStatus(stage, false, false, false);
        // The previous stage left him behind the tree, so he goes back to the start before walking
        // at it again.
        Player().Owner().SetPosition(start);
        Frames(3);
        SetKey(engine::Key::D, true);
        // Even at 1.45, the pace of an exhausted man, he would cover about 2.2, more than the 1.5
        // to the tree, so only a solid trunk keeps him short of it.
        Seconds(1.5f);
        SetKey(engine::Key::D, false);
        EXPECT_EQ(Player().Position().x < tree->Position().x, stage == 9);

        Player().Owner().SetPosition(tree->Position() + engine::Vec3(0, 0, 1));
        Seconds(2);
        EXPECT_EQ(look(stage)->Get<engine::SpriteRenderer>()->seeThrough < 0.6f, stage == 9);
    }
}

}  // namespace
