/*
 * Plays a chain of zodiac-house quests house by house: a test sets the shared stage number or day,
 * shows a prefab and walks the player into it. The stage ties the houses together, and passing one
 * shows as the number going up by one. Triggers react to entering, so tests step him well out and
 * back in, or show the object again elsewhere, to get a fresh entry. Timed effects are checked
 * shortly before and after their moment. The later fixtures build on the first and add helpers for
 * a single house.
 */
#include <fmt/format.h>

#include "drive/AnimalHomes.h"
#include "drive/View.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "hud/LookTextManager.h"
#include "level/CameraMove.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/TreeHidden.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/nightmare/HideTaskSaintChunv.h"
#include "quests/nightmare/HideTaskSaintGong.h"
#include "quests/nightmare/HideTaskSaintJinniuBear.h"
#include "quests/nightmare/HideTaskSaintJuxieTask.h"
#include "quests/nightmare/HideTaskSaintPassDoor.h"
#include "quests/nightmare/HideTaskSaintShiziTaskProduce.h"
#include "quests/nightmare/HideTaskSaintShuangziShengyi.h"
#include "quests/nightmare/HideTaskSaintYuanpan.h"
#include "quests/nightmare/SaintSeiya.h"
#include "quests/nightmare/SaintSheshouTaskProduce.h"
#include "quests/nightmare/SaintSheshouTree.h"
#include "quests/nightmare/SaintTiancheng.h"
#include "quests/nightmare/SaintTianxie.h"
#include "quests/nightmare/SaintYadianna.h"
#include "support/LevelTest.h"

namespace {

/// The frame of the zodiac houses on the Nightmare: the disc, gates, barriers, pass doors and the goddess, shown away
/// from the player unless a test walks the player into them.
class SaintSeiyaTest : public LevelTest {
protected:
    void SetUp() override {
        EnterLevel(6);
        // Far enough that showing something here does not count as walking into it; a test that
        // wants contact moves him here or shows the object at his own position.
        away = PeoplePlayer::instance->Position() + engine::Vec3(0, 0, 14);
    }

    // Folder and name make the prefab path, and the name is passed on to BeShow as well. The
    // result is the component, not its object, so a test can call BeShow on it again to move it or
    // have it set itself up for a new stage.
    template <class Wupi>
    engine::Ref<Wupi> Show(std::string_view folder, std::string_view name, engine::Vec3 at) {
        const auto thing = engine::Instantiate(fmt::format("Prefab/HideTask/{}/{}", folder, name))->Get<Wupi>();
        thing->BeShow(at, 1, name, PlaceParam::kPresent, false);
        Frames(2);
        return thing;
    }

    static int Stage() { return quests::HideTaskManager::instance->GetTaskEnd(HideTask::SaintSeiya); }
    static void SetStage(int stage) { quests::HideTaskManager::instance->SetTaskToEnd(HideTask::SaintSeiya, stage); }
    // Writes the day directly and runs no frame, so a gate already standing shows the change only
    // after the next Frames call.
    static void SetDay(int day) { HealthManager::instance->dayNum = day; }

    engine::Vec3 away{0};
};

// Needs no level, since both functions asked here are static and take the day or stage as an
// argument.
TEST(SaintSeiyaTable, EachHouseOpensOnItsDayOfTheRoundAndNoneOnAMultipleOfFive) {
    using enum SaintHome;
    // The days go round in fives: 11 leaves 1 and repeats day 1, 9999 leaves 4 and repeats day 4,
    // while 5 and 10 leave 0 and open nothing.
    const struct {
        int day;
        std::vector<SaintHome> open;
    } days[] = {
        {1, {Baiyang, Shizi, Sheshou}},
        {2, {Jinniu, Chunv, Mojie}},
        {3, {Shuangzi, Tiancheng, Shuiping}},
        {4, {Juxie, Tianxie, Shuangyu}},
        {5, {}},
        {10, {}},
        {11, {Baiyang, Shizi, Sheshou}},
        {9999, {Juxie, Tianxie, Shuangyu}},
    };
    for (const auto& [day, open] : days) {
        for (int h = 0; h < 12; ++h) {
            const auto home = static_cast<SaintHome>(h);
            // A house missing from the day's list must be shut, so each row checks all twelve
            // houses and not just the three that open.
            EXPECT_EQ(SaintSeiya::IsOpenOn(home, day), std::ranges::count(open, home) == 1)
                << engine::NameOf(home) << " on day " << day;
        }
    }
    // Virgo counts as passed from stage 9 on, not at 8. A house stays passed at later stages, as
    // the first one does at 18.
    EXPECT_FALSE(SaintSeiya::IsPassed(Chunv, 8));
    EXPECT_TRUE(SaintSeiya::IsPassed(Chunv, 9));
    EXPECT_TRUE(SaintSeiya::IsPassed(Baiyang, 18));
}

TEST_F(SaintSeiyaTest, AnEntranceGateOpensOnlyOnItsDayUntilPassedAndShutsInTheFirstFrameOfTheNextDay) {
    SetDay(2);
    const auto gate = Show<HideTaskSaintGongStart>("Saint", "GongJinniuStart", away);
    const engine::Object& stones = *gate->Owner().Find("Stones");
    const auto& plate = *gate->Owner().Find("plate")->Get<engine::SpriteRenderer>();
    EXPECT_FALSE(stones.IsActiveSelf());
    EXPECT_EQ(plate.color, SaintSeiyaContants::saintRed);

    SetDay(3);
    // One frame is enough, because the gate follows the day while it stands and needs no new
    // showing.
    Frames(1);
    EXPECT_TRUE(stones.IsActiveSelf()) << "shut again the day after";
    EXPECT_EQ(plate.color, SaintSeiyaContants::saintGreyJianzhu);

    SetStage(3);
    // No house opens on day 5, so the open stones and the green plate can come only from the
    // stage.
    SetDay(5);
    Frames(1);
    EXPECT_FALSE(stones.IsActiveSelf()) << "open for good once passed";
    EXPECT_EQ(plate.color, SaintSeiyaContants::saintGreen);
}

TEST_F(SaintSeiyaTest, WhoeverIsShutInsideAHouseMovesTheEntranceStonesAwayAtTheOpener) {
    SetDay(1);
    // On day 1 this gate is shut, which gives the opener something to do.
    const auto gate = Show<HideTaskSaintGongStart>("Saint", "GongJinniuStart", away);
    EXPECT_TRUE(gate->Owner().Find("Stones")->IsActiveSelf());
    const engine::Vec3 opener = gate->Owner().Find("Opener")->LocalPosition();
    // The gate is moved so that its opener lands on the player. With him at P and the opener at
    // local offset O, the gate goes to P - O and the opener to P - O + O, which is P. The gate's
    // own trigger then sees him without his moving.
    gate->BeShow(PeoplePlayer::instance->Position() - opener, 1, "GongJinniuStart", PlaceParam::kPresent, false);
    Frames(2);
    EXPECT_FALSE(gate->Owner().Find("Stones")->IsActiveSelf());
}

TEST_F(SaintSeiyaTest, AnExitGateAndAShortcutBarrierStandUntilTheHouseIsPassedWhateverTheDay) {
    // Day 1 is the day this house's entrance opens, so stones still standing at the exit show that
    // the exit goes by the stage alone.
    SetDay(1);
    const auto exit = Show<HideTaskSaintGongEnd>("Saint", "GongBaiyangEnd", away);
    const auto barrier = Show<HideTaskSaintGongFastPass>("Saint2", "FastPassBaiyang", away + engine::Vec3(8, 0, 0));
    EXPECT_TRUE(exit->Owner().Find("Stones")->IsActiveSelf()) << "the open day does not open the way out";
    EXPECT_TRUE(barrier->Owner().IsActiveSelf());

    SetStage(2);
    SetDay(2);
    Frames(1);
    EXPECT_FALSE(exit->Owner().Find("Stones")->IsActiveSelf());
    // The exit changed within a frame by itself. The barrier is shown again before it is checked,
    // and it must be gone as soon as BeShow returns.
    barrier->BeShow(away + engine::Vec3(8, 0, 0), 1, "FastPassBaiyang", PlaceParam::kPresent, false);
    EXPECT_FALSE(barrier->Owner().IsActiveSelf());
}

// The line colours the gate's plate and the disc's signs; turning see-through in front of him keeps those colours.
TEST_F(SaintSeiyaTest, AGateAndTheDiscFadeWhileTheyHideHimAndKeepTheColoursOfTheLine) {
    SetDay(1);
    SetStage(1);
    const auto gate = Show<HideTaskSaintGongStart>("Saint", "GongBaiyangStart", away);
    const auto disc = Show<HideTaskSaintYuanpan>("Saint", "Yuanpan", away + engine::Vec3(10, 0, 0));
    // On day 1 the Aries plate is red because its house is open, and the Taurus sign is grey
    // because its house is shut, so the fade is tried on two different colours.
    for (const auto& [owner, part, colour] : {std::tuple{&gate->Owner(), "plate", SaintSeiyaContants::saintRed},
                                              {&disc->Owner(), "Jinniu", SaintSeiyaContants::saintGreyYuanpan}}) {
        TreeHidden& crown = *owner->Find("Crown")->Get<TreeHidden>();
        const auto& sprite = *owner->Find(part)->Get<engine::SpriteRenderer>();
        for (int frame = 0; frame < 60; ++frame) {
            // Hidden is called again before each frame, as it would be while the crown keeps
            // covering him. Once the calls stop, the sprite turns solid again within the ten
            // seconds waited below.
            crown.Hidden();
            Frames(1);
        }
        EXPECT_LT(sprite.seeThrough, 0.7f) << part;
        // The see-through value is kept apart from the colour, so the colour can be compared
        // exactly even in the middle of the fade.
        EXPECT_EQ(sprite.color, colour) << part;
        Seconds(10);
        EXPECT_EQ(sprite.seeThrough, 1) << part;
        EXPECT_EQ(sprite.color, colour) << part;
    }
}

TEST_F(SaintSeiyaTest, TheDiscStartsTheLineAndColoursEachSignForItsHouse) {
    SetDay(3);
    SetStage(0);
    // Shown right where he stands, so he touches the disc at once and the stage goes from 0 to 1.
    const auto disc = Show<HideTaskSaintYuanpan>("Saint", "Yuanpan", PeoplePlayer::instance->Position());
    Frames(2);
    EXPECT_EQ(Stage(), 1);
    // Looks the sprite up anew on each call, so it reads the colour of the current frame.
    const auto colour = [&](std::string_view sign) {
        return disc->Owner().Find(sign)->Get<engine::SpriteRenderer>()->color;
    };
    EXPECT_EQ(colour("Shuangzi"), SaintSeiyaContants::saintRed);
    EXPECT_EQ(colour("Baiyang"), SaintSeiyaContants::saintGreyYuanpan);

    // At stage 2 Aries is passed and turns green for good. Day 4 shuts Gemini, which goes from red
    // to grey, and opens Cancer.
    SetStage(2);
    SetDay(4);
    Frames(1);
    EXPECT_EQ(colour("Baiyang"), SaintSeiyaContants::saintGreen);
    EXPECT_EQ(colour("Shuangzi"), SaintSeiyaContants::saintGreyYuanpan);
    EXPECT_EQ(colour("Juxie"), SaintSeiyaContants::saintRed);
}

TEST_F(SaintSeiyaTest, APassDoorPassesItsHouseOnceAndOnlyFromTheStageBefore) {
    const engine::Vec3 here = PeoplePlayer::instance->Position();
    SetStage(4);
    // Shown on top of him at stage 4, one short of the stage this door needs, so the touch must
    // change nothing.
    const auto door = Show<HideTaskSaintPassDoor>("Saint", "PassShiziObj", here);
    EXPECT_EQ(Stage(), 4) << "Leo's door before the crabs are beaten";

    // Takes the door away and puts it back on him, which gives a fresh entry without moving the
    // player. The frames between the two showings let the first contact end.
    const auto walkThrough = [&] {
        door->BeShow(away, 1, "PassShiziObj", PlaceParam::kPresent, false);
        Frames(2);
        door->BeShow(here, 1, "PassShiziObj", PlaceParam::kPresent, false);
        Frames(2);
    };
    SetStage(5);
    walkThrough();
    EXPECT_EQ(Stage(), 6);
    // Touching the door again at stage 6 must not raise the stage to 7, or one door could pass the
    // following house too.
    walkThrough();
    EXPECT_EQ(Stage(), 6);
}

TEST_F(SaintSeiyaTest, TheGoddessStandsFromTheWaterBearerOnAndHerShieldTeachesTheSkillOnlyAtSeventeen) {
    const engine::Vec3 here = PeoplePlayer::instance->Position();
    // Sets the stage before the prefab is built, since what she shows is settled by the stage at
    // that time. Each call makes a new goddess and leaves the earlier ones in the scene.
    const auto show = [&](int stage, engine::Vec3 at) {
        SetStage(stage);
        return Show<SaintYadianna>("Saint2", "Yadianna", at);
    };
    const auto music = [](const SaintYadianna& goddess) {
        return goddess.Owner().Find("Music")->Get<engine::AudioSource>()->IsPlaying();
    };
    // Before the water bearer is passed nothing of her stands where he walks, not even her music.
    const auto hidden = show(15, here);
    EXPECT_FALSE(hidden->Owner().IsActiveSelf());
    EXPECT_FALSE(music(*hidden));
    // Calls the button's action directly although the button is hidden. The action has to check
    // the stage itself and leave it at 15.
    hidden->GetYadiannaDunpai();
    EXPECT_EQ(Stage(), 15);

    const auto waiting = show(16, here);
    EXPECT_TRUE(waiting->Owner().IsActiveSelf());
    EXPECT_TRUE(waiting->Owner().Find("Shield")->IsActiveSelf());
    EXPECT_TRUE(music(*waiting)) << "her music, as he walks up";
    EXPECT_FALSE(waiting->Owner().Find("Buttons")->IsActiveSelf()) << "the shield waits for the fishes' house";

    // Stage 17 is the one stage at which the shield can be taken; taking it moves on to 18 and
    // puts away both the shield and its button.
    const auto goddess = show(17, here);
    EXPECT_TRUE(goddess->Owner().Find("Buttons")->IsActiveSelf());
    goddess->GetYadiannaDunpai();
    EXPECT_EQ(Stage(), 18);
    EXPECT_FALSE(goddess->Owner().Find("Shield")->IsActiveSelf());
    EXPECT_FALSE(goddess->Owner().Find("Buttons")->IsActiveSelf());
    EXPECT_TRUE(engine::Scenes::Find("SaintObj")->IsActiveSelf()) << "the shield skill's button";
    // The stage is 18 by now, so a second press must not raise it again.
    goddess->GetYadiannaDunpai();
    EXPECT_EQ(Stage(), 18);
}

TEST_F(SaintSeiyaTest, TaurusIsPassedOnlyByBeatingBothBearsBetweenTwoSetUps) {
    SetStage(1);
    const auto house = Show<HideTaskSaintJinniuBear>("Saint", "HideTaskSaintJinniuBear", away);
    EXPECT_FALSE(house->Owner().IsActiveSelf()) << "no bears before Aries is passed";

    SetStage(2);
    // The same house is shown again rather than a new one, so it must also be able to come back
    // from being hidden at stage 1.
    house->BeShow(away, 1, "HideTaskSaintJinniuBear", PlaceParam::kPresent, false);
    auto& west = *house->Owner().Find("Bear1")->Get<HideTaskSaintJinniuBearEnity>();
    auto& east = *house->Owner().Find("Bear2")->Get<HideTaskSaintJinniuBearEnity>();
    const auto beat = [](HideTaskSaintJinniuBearEnity& bear) {
        // Four hits of 3 make 12 damage. Each blow comes from a point one unit to the bear's west.
        for (int hit = 0; hit < 4; ++hit) bear.SetWolfDamage(3, bear.Position() - engine::Vec3(1, 0, 0));
    };
    beat(west);
    EXPECT_TRUE(west.IsEngaged()) << "a beaten bear runs home";
    // If these hits counted, one bear beaten twice would pass for two and the stage would reach 3.
    beat(west);
    EXPECT_EQ(Stage(), 2) << "hits on a bear that has given up count for nothing";

    // It vanishes once he is out of sight, and the next set-up stands both bears up unhurt.
    west.BeHidden();
    house->CheckBearShow();
    EXPECT_EQ(west.GetDangerAnimalHead(), 1);
    // The western bear was beaten before this set-up and the eastern one after it. That must not
    // add up to a pass, so the western one has to be beaten again.
    beat(east);
    EXPECT_EQ(Stage(), 2) << "the count started over";
    beat(west);
    EXPECT_EQ(Stage(), 3);
}

TEST_F(SaintSeiyaTest, GeminiSendsTheHyenaAwayFirstAndThenRestsLongEnoughToCross) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    const engine::Vec3 returnPoint{-35.86f, 0, 46.88f};
    SetStage(2);
    const auto statue = Show<HideTaskSaintShuangziShengyi>("Saint", "ShuangziShunyiObj", player.Position());
    // Three seconds outlast the 2.4 or so that a teleport takes, so a circle wrongly working at
    // stage 2 would have sent him by now.
    Seconds(3);
    EXPECT_GT(engine::Distance(player.Position(), returnPoint), 10) << "the circle waits for Taurus to be passed";

    // The hyena and the player step onto the circle together.
    SetStage(3);
    // The statue is moved off him first, so that he and the hyena can then enter the circle in the
    // same frames.
    statue->BeShow(away, 1, "ShuangziShunyiObj", PlaceParam::kPresent, false);
    Frames(2);
    const auto hyena = drive::PlaceAnimal("Prefab/Animals/LiegouHome", away);
    // Sets the hyena chasing before it is sent away, so the test can see that a teleport ends the
    // chase properly.
    hyena->BeDanger();
    player.Owner().SetPosition(away + engine::Vec3(0.6f, 0, 0));
    // Taken after he has been placed and before the teleport runs, to be compared exactly once the
    // hyena has gone.
    const engine::Vec3 stoodAt = player.Position();
    Frames(2);
    EXPECT_TRUE(statue->Owner().Find("Shunyi")->IsActiveSelf());
    Seconds(2.4f);
    EXPECT_FALSE(hyena->Owner().IsActive());
    // Exactly zero matters: a chase never ended would leave 1, and one ended twice would take the
    // count too low.
    EXPECT_EQ(player.Mind().Chasers(), 0) << "the hyena's chase ended once";
    EXPECT_EQ(player.Position(), stoodAt) << "he was not sent while the hyena went";

    // Still standing on it when the rest is over, he is sent back after all.
    Seconds(2.6f + 2.4f);
    EXPECT_LT(engine::Distance(player.Position(), returnPoint), 0.01f);

    SetStage(4);
    // At stage 4 Gemini is passed, and showing the statue again must put its circle away.
    statue->BeShow(away, 1, "ShuangziShunyiObj", PlaceParam::kPresent, false);
    EXPECT_FALSE(statue->Owner().Find("Circle")->IsActiveSelf());
}

TEST_F(SaintSeiyaTest, EachHyenaOnTheGeminiCircleIsSentInItsTurnAndATeleportEndsIfItsHyenaIsGone) {
    SetStage(3);
    const auto statue = Show<HideTaskSaintShuangziShengyi>("Saint", "ShuangziShunyiObj", away);
    const engine::Object& effect = *statue->Owner().Find("Shunyi");
    const auto first = drive::PlaceAnimal("Prefab/Animals/LiegouHome", away);
    Frames(2);
    ASSERT_TRUE(effect.IsActiveSelf());
    Seconds(1);
    // Steps in one second into the first hyena's teleport. That teleport ends about 1.5 seconds
    // later and must not take the newcomer along.
    const auto second = drive::PlaceAnimal("Prefab/Animals/LiegouHome", away + engine::Vec3(0.8f, 0, 0));
    Seconds(1.5f);
    EXPECT_FALSE(first->Owner().IsActive());
    EXPECT_TRUE(second->Owner().IsActive()) << "only the first one goes in the first teleport";
    EXPECT_FALSE(effect.IsActiveSelf());

    Seconds(2.6f);
    ASSERT_TRUE(effect.IsActiveSelf()) << "the second one goes once the statue has rested";
    // Destroys the parent, which takes the hyena with it while its own teleport is running. The
    // statue must still end the effect with nobody left to send.
    second->Owner().Parent()->Destroy();
    Seconds(2.4f);
    EXPECT_FALSE(effect.IsActiveSelf());
}

TEST_F(SaintSeiyaTest, OnTheGeminiCircleTheViewRisesToTheStatueUntilHeStepsOffOrItIsStreamedOut) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    const engine::Object& camera = CameraMove::instance->Owner();
    // At stage 4 the circle no longer sends anyone, so he can stand on it for seconds while the
    // view is measured.
    SetStage(4);
    const auto statue = Show<HideTaskSaintShuangziShengyi>("Saint", "ShuangziShunyiObj", away);
    // Gives the camera's place along z relative to his, so his own move drops out of the figure.
    // Three seconds let the view settle before it is read.
    const auto standAt = [&](engine::Vec3 at) {
        player.Owner().SetPosition(at);
        Seconds(3);
        return camera.Position().z - player.Position().z;
    };
    const float usual = standAt(away + engine::Vec3(0, 0, -4));
    EXPECT_NEAR(standAt(away), usual + 2, 0.05f);
    EXPECT_NEAR(standAt(away + engine::Vec3(0, 0, -4)), usual, 0.05f);
    // He is brought back onto the circle so that the view is raised when the statue disappears
    // under him.
    EXPECT_NEAR(standAt(away), usual + 2, 0.05f);
    // Streamed out under him, it gives no exit: the view must not stay raised.
    statue->Owner().SetActive(false);
    EXPECT_NEAR(standAt(away), usual, 0.05f);
}

/// The Cancer race shown away from the player, with its stone opened at stage 4; each second, every crab sent after
/// the first `spared` is killed as it comes out.
class CancerRaceTest : public SaintSeiyaTest {
protected:
    // Sets the stage before showing the race and then opens the stone directly, in place of the
    // player's press. The race runs from this call on.
    void StartRace() {
        SetStage(4);
        race = Show<HideTaskSaintJuxieTask>("Saint", "GongjuxieTask", away);
        race->Owner().Find("GameStart")->Get<HideTaskSaintJuxieGameStart>()->OpenTheStone();
    }

    // Runs the race in short stretches and looks at the active crabs before each one. A crab seen
    // for the first time gets the next number, starting at 0, and keeps it by object id. With 4
    // spared, numbers 0 to 3 walk on and those from 4 up are killed.
    void RunFor(float seconds, int spared) {
        const int frames = static_cast<int>(std::lround(seconds / engine::Time::kStep));
        for (int frame = 0; frame < frames; frame += kGlance) {
            for (const auto& crab : drive::View::AllActive<HideTaskSaintJuxiePangxie>()) {
                // The size is read before the new entry goes in, so the first crab gets 0 and the
                // numbers have no gaps.
                if (!sent.contains(crab->Owner().Id())) sent.emplace(crab->Owner().Id(), static_cast<int>(sent.size()));
                if (sent.at(crab->Owner().Id()) >= spared) crab->BeDie(DieType::Stone);
            }
            // The last stretch is cut to what remains, so 95 frames run as nine tens and a five
            // and the timing stays exact.
            Frames(std::min(kGlance, frames - frame));
        }
    }

    std::string Count() const { return race->Owner().Find("GameEnd/Post/Count")->Get<engine::WorldText>()->text; }
    engine::Color CountColour() const {
        return race->Owner().Find("GameEnd/Post/Count")->Get<engine::WorldText>()->color;
    }
    // How far the slab has slid along x: near 0 it covers the hole, above 0.7 the hole is open.
    float Slab() const { return race->Owner().Find("GameStart/FloorStone")->LocalPosition().x; }

    static constexpr int kGlance = 10;  ///< Frames between looks at the crabs.
    engine::Ref<HideTaskSaintJuxieTask> race;
    // Grows for as long as the fixture lives, so a test that runs more than one race must clear
    // it, or the new crabs would be numbered after the old ones.
    std::map<engine::ObjectId, int> sent;
};

TEST_F(CancerRaceTest, FourCrabsThroughWinTheRaceAndTheFifthLosesItAndTheStoneClosesForAnotherTry) {
    const struct {
        int through;
        bool won;
    } cases[] = {{5, false}, {4, true}};  // lost first: a passed house is not taken back
    for (const auto& [through, won] : cases) {
        SCOPED_TRACE(through);
        sent.clear();
        StartRace();
        EXPECT_EQ(Count(), "0 / 5");
        EXPECT_GT(Slab(), 0.7f);
        // Forty seconds bring out the whole race, twenty crabs in all, but come before its
        // verdict, so the counter still shows how many got through.
        RunFor(40, through);
        EXPECT_EQ(Count(), fmt::format("{} / 5", through));
        // Green alone tells the two colours apart: 1.0 in white and 0.5 in orange.
        EXPECT_EQ(CountColour().g, won ? 1.0f : 0.5f) << "white while it may still be won, orange once lost";
        EXPECT_EQ(sent.size(), 20u);
        // Leaves time for the verdict and, after a loss, for the slab to slide back and the
        // counter to return to zero.
        RunFor(8, through);
        EXPECT_EQ(Stage(), won ? 5 : 4);
        if (!won) {
            EXPECT_EQ(Count(), "0 / 5") << "the count starts over";
            EXPECT_LT(Slab(), 0.1f) << "the slab is back over the hole";
        }
        // The race is removed before the next one is built, so that crabs and counters of two
        // races do not mix.
        race->Owner().Destroy();
        Frames(2);
    }
}

TEST_F(CancerRaceTest, ARaceWithEveryCrabKilledIsJudgedTwoSecondsAfterItsFortiethSecond) {
    StartRace();
    // The verdict is due at 42 seconds: the stage is still 4 at 41.5 and must be 5 at 42.5.
    RunFor(41.5f, 0);
    EXPECT_EQ(Stage(), 4);
    RunFor(1, 0);
    EXPECT_EQ(Stage(), 5);
    EXPECT_EQ(Count(), "0 / 5") << "a won race leaves its count";
}

TEST_F(CancerRaceTest, ShownAgainTheRaceKeepsItsStoneAndCounterForTheStage) {
    const struct {
        int stage;
        bool open;
    } cases[] = {{4, false}, {5, true}, {9, true}};
    // Stage 4 leaves the race still to be run, with the slab shut and the counter up. From stage 5
    // on the hole is open and the counter is put away.
    for (const auto& [stage, open] : cases) {
        SCOPED_TRACE(stage);
        SetStage(stage);
        race = Show<HideTaskSaintJuxieTask>("Saint", "GongjuxieTask", away);
        EXPECT_EQ(Slab() > 0.7f, open);
        EXPECT_EQ(race->Owner().Find("GameEnd/Post/Count")->IsActiveSelf(), !open);
        EXPECT_EQ(Count(), "0 / 5");
        race->Owner().Destroy();
    }
}

/// The strikes of Leo's lightning now falling, to the player's left and to his right.
struct Strikes {
    // Both sides are counted at one moment, so a strike that has ended is no longer in the
    // figures.
    int left = 0, right = 0;
};
Strikes StrikesBeside(const PeoplePlayer& player) {
    Strikes strikes;
    for (const auto& strike : drive::View::AllActive<HideTaskSaintShiziLineEnity>()) {
        // A strike exactly level with him in x counts as right, since only a smaller x goes to the
        // left.
        ++(strike->Position().x < player.Position().x ? strikes.left : strikes.right);
    }
    return strikes;
}

TEST_F(SaintSeiyaTest, LeosLightningFallsOnTheRightAtOnceAndOnTheLeftFromFourSecondsAndWaitsWhileHeIsOut) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    const engine::Vec3 outside = away - engine::Vec3(0, 0, 30);
    // He is put outside before the ground is shown, so that moving him in afterwards is a real
    // entry.
    player.Owner().SetPosition(outside);
    SetStage(4);
    Show<HideTaskSaintShiziTaskProduce>("Saint", "ShiziTaskProduce", away);
    player.Owner().SetPosition(away);
    Seconds(1);
    EXPECT_EQ(StrikesBeside(player).right, 0) << "no lightning before Cancer is passed";

    // The stage is read as he enters, so he steps out, the stage is raised and he comes in again.
    // The frames between let the exit be noticed.
    player.Owner().SetPosition(outside);
    Frames(2);
    SetStage(5);
    player.Owner().SetPosition(away);
    Frames(2);
    EXPECT_EQ(StrikesBeside(player).right, 1);
    // Together with the 0.4 seconds below this reaches 4.2, on either side of the fourth second,
    // when the first left strike falls.
    Seconds(3.8f);
    EXPECT_EQ(StrikesBeside(player).left, 0);
    Seconds(0.4f);
    EXPECT_EQ(StrikesBeside(player).left, 1);
    const Strikes beforeLeaving = StrikesBeside(player);
    // With a new strike each half second and a life of 2.5 seconds, 2.5 / 0.5 = 5 stand at a time.
    EXPECT_GE(beforeLeaving.right, 5) << "one every half second, each for 2.5 s";

    // Out of the lion's ground nothing falls, and the next left strike keeps the 0.75 s it still had to come.
    Seconds(0.5f);
    player.Owner().SetPosition(outside);
    // Longer than the 2.5 seconds a strike lasts, so those that fell before he left are over as
    // well.
    Seconds(3);
    EXPECT_EQ(StrikesBeside(player).left + StrikesBeside(player).right, 0);
    player.Owner().SetPosition(away);
    // At 0.6 seconds the 0.75 left over are not yet up, and at 0.9 they are. A countdown started
    // anew on entering would still have more than three seconds to go.
    Seconds(0.6f);
    EXPECT_EQ(StrikesBeside(player).left, 0);
    Seconds(0.3f);
    EXPECT_EQ(StrikesBeside(player).left, 1);
}

TEST_F(SaintSeiyaTest, AStrikeOfLeosLightningHurtsOnlyWhoStandsInItWhenItLands) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    const engine::Vec3 at = player.Position();
    // Aims at the spot where he first stood, not at where he is when it is called, so he can step
    // out from under it.
    const auto strike = [&] { engine::InstantiateAt("Prefab/HideTask/Saint/ShiziLight", at); };

    strike();
    // The strike has not landed at 1.3 seconds. The second one below has hurt him by 1.6, so the
    // landing falls between the two, and stepping aside at 1.3 is in time.
    Seconds(1.3f);
    EXPECT_FALSE(player.Condition().IsHurt());
    player.Owner().SetPosition(at + engine::Vec3(0, 0, 3));
    Seconds(0.5f);
    EXPECT_FALSE(player.Condition().IsHurt()) << "he stepped out of it in time";

    player.Owner().SetPosition(at);
    // The first strike is about 2.8 seconds old after this wait and over, so the harm checked next
    // comes from the second one.
    Seconds(1);
    strike();
    Seconds(1.6f);
    EXPECT_TRUE(player.Condition().IsHurt());
}

/// Whether every strike now falling lies ahead of the player on his right (x and z beyond his) or behind him on his
/// left, and how many bamboo shoots stand round him.
struct ArcherHazards {
    // Strikes are sorted by where he stands at the moment of counting; the shoots are counted
    // wherever they are.
    int ahead = 0, behind = 0, shoots = 0;
};
ArcherHazards HazardsAround(const PeoplePlayer& player) {
    ArcherHazards hazards;
    const engine::Vec3 at = player.Position();
    for (const auto& strike : drive::View::AllActive<HideTaskSaintShiziLineEnity>()) {
        const engine::Vec3 off = strike->Position() - at;
        // Both offsets must reach a full unit: (2, 3) is ahead, (-2, -3) is behind, and (2, -3) or
        // (0.5, 3) goes into neither count. A strike in the wrong quarter therefore shows up as
        // one missing.
        if (off.x >= 1 && off.z >= 1) ++hazards.ahead;
        if (off.x <= -1 && off.z <= -1) ++hazards.behind;
    }
    hazards.shoots = static_cast<int>(drive::View::AllActive<SaintSheshouZhushunEnity>().size());
    return hazards;
}

TEST_F(SaintSeiyaTest, TheArchersGroundStrikesAheadAtOnceAndBehindWithABambooShootFromTheFirstSecond) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    const engine::Vec3 outside = away - engine::Vec3(0, 0, 40);
    player.Owner().SetPosition(outside);
    SetStage(11);
    Show<SaintSheshouTaskProduce>("Saint2", "SheshouTaskProduce", away);
    player.Owner().SetPosition(away);
    // Longer than the first second in which a working area would already have struck on both
    // sides, so none at stage 11 means the area stayed off.
    Seconds(1.5f);
    EXPECT_EQ(HazardsAround(player).ahead + HazardsAround(player).shoots, 0) << "nothing before Leo's pass door";

    player.Owner().SetPosition(outside);
    Frames(2);
    // Raised while he is outside, because the area looks at the stage when he comes in.
    SetStage(12);
    player.Owner().SetPosition(away);
    Frames(2);
    EXPECT_EQ(HazardsAround(player).ahead, 1);
    EXPECT_EQ(HazardsAround(player).behind + HazardsAround(player).shoots, 0);
    Seconds(1.05f);
    const ArcherHazards first = HazardsAround(player);
    EXPECT_EQ(first.behind, 1);
    EXPECT_EQ(first.shoots, 1);
    // In a little over a second the strikes at 0, 0.4 and 0.8 seconds have come, which makes
    // three.
    EXPECT_GE(first.ahead, 3) << "one every 0.4 s";

    // Raised meanwhile, the stage does not stop an area that is on; out of it, nothing more comes.
    SetStage(13);
    // About two seconds after he entered, so the shoots of the first and second seconds are both
    // standing.
    Seconds(1);
    EXPECT_EQ(HazardsAround(player).shoots, 2);
    player.Owner().SetPosition(outside);
    Seconds(3);
    EXPECT_EQ(HazardsAround(player).ahead + HazardsAround(player).behind, 0);
    EXPECT_EQ(HazardsAround(player).shoots, 2) << "the shoots stand 7 to 9 s";
    // Even the younger shoot is about 12 seconds old by now, past the 9 that the longest-lived
    // stand.
    Seconds(9);
    EXPECT_EQ(HazardsAround(player).shoots, 0);
}

TEST_F(SaintSeiyaTest, ABambooShootHurtsOnlyWhileItGrows) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    const engine::Vec3 at = player.Position();
    const engine::Vec3 aside = at + engine::Vec3(4, 0, 0);
    const auto shoot =
        engine::InstantiateAt("Prefab/HideTask/Saint2/SheshouTaskZhushun", at)->Get<SaintSheshouZhushunEnity>();
    Seconds(0.9f);
    EXPECT_FALSE(player.Condition().IsHurt()) << "still under the sand";
    // The shoot is 1.2 seconds old here and growing, with him still standing on its spot.
    Seconds(0.3f);
    ASSERT_TRUE(shoot->IsGrowing());
    EXPECT_TRUE(player.Condition().IsHurt());

    // A second one, met once it has finished growing.
    player.Owner().SetPosition(aside + engine::Vec3(0, 0, 6));
    Seconds(3);
    const auto grown =
        engine::InstantiateAt("Prefab/HideTask/Saint2/SheshouTaskZhushun", aside)->Get<SaintSheshouZhushunEnity>();
    // The second shoot grows to its end with nobody near it; he steps onto it afterwards.
    Seconds(2.6f);
    ASSERT_FALSE(grown->IsGrowing());
    player.Owner().SetPosition(aside);
    Frames(3);
    EXPECT_FALSE(player.Condition().IsHurt());
}

TEST_F(SaintSeiyaTest, OnlyAnArrowAtTwelveStrikesTheArchersTargetAndItBrightensAndKeepsTheArrow) {
    const auto tree = Show<SaintSheshouTree>("Saint2", "SheshouBigTree", away);
    const auto target = tree->Owner().Find("Target")->Get<SaintSheshouTreeTrigger>();
    const auto arrow = tree->Owner().Find("Arrow");
    const auto board = tree->Owner().Find("Board")->Get<engine::SpriteRenderer>();
    // The first row has the right weapon one stage too early; the others have the right stage with
    // the wrong cause of damage. Each must leave the stage, the arrow and the board as they were.
    const struct {
        int stage;
        DieType by;
    } misses[] = {{11, DieType::Bow}, {12, DieType::Stone}, {12, DieType::Fork}, {12, DieType::Blast}};
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.stage);
        SetStage(miss.stage);
        target->BeDie(miss.by);
        Frames(2);
        EXPECT_EQ(Stage(), miss.stage);
        EXPECT_FALSE(arrow->IsActiveSelf());
    }
    EXPECT_LT(board->color.a, 0.1f) << "nearly invisible before it is struck";

    SetStage(12);
    target->BeDie(DieType::Bow);
    Frames(2);
    EXPECT_EQ(Stage(), 13);
    EXPECT_TRUE(arrow->IsActiveSelf());
    // A second arrow at 13 changes nothing, so the target cannot be used to skip ahead.
    target->BeDie(DieType::Bow);
    EXPECT_EQ(Stage(), 13);
    // The board is at full strength before the text comes. The text is still absent at 2.9 seconds
    // and there at 3.1.
    Seconds(2.9f);
    EXPECT_EQ(board->color.a, 1);
    EXPECT_FALSE(LookTextManager::instance->IsShowing());
    Seconds(0.2f);
    EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "the archer's name, three seconds after the hit";

    // Showing the tree again at stage 13 must bring the arrow and the bright board back at once,
    // without the fade.
    tree->BeShow(away, 1, "SheshouBigTree", PlaceParam::kPresent, false);
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_EQ(board->color.a, 1);
}

TEST_F(SaintSeiyaTest, OnlyABigBlastWhileVirgoIsCrossedFellsTheMaidensTreeAndItStaysDown) {
    const auto tree = Show<HideTaskSaintChunvTree>("Saint", "GongChunvTree", away);
    const engine::Object& crown = *tree->Owner().Find("TreeTop");
    // Sets off a real explosion at the tree's own position and waits for it to act, so the tree is
    // felled through the blast itself and not by a direct call.
    const auto blast = [&](bool big) {
        engine::InstantiateAt(big ? "Prefab/Build/BigBaozhaObj" : "Prefab/Build/BaozhaObj", away);
        Seconds(1.2f);
    };
    // First the right blast at the wrong stage, then the small blast at the right one. The crown
    // must survive both before the real attempt.
    SetStage(5);
    blast(true);
    SetStage(6);
    blast(false);
    EXPECT_EQ(Stage(), 6);
    EXPECT_TRUE(crown.IsActiveSelf());

    blast(true);
    EXPECT_EQ(Stage(), 7);
    EXPECT_FALSE(crown.IsActiveSelf());
    EXPECT_TRUE(tree->Owner().Find("TreeDown")->IsActiveSelf());
    EXPECT_FALSE(tree->Owner().Find("Solid")->Get<engine::Collider>()->IsEnabled()) << "the way past it is open";
    // The felled look has to come from the stage too, or showing the tree again would stand it up
    // and block the way.
    tree->BeShow(away, 1, "GongChunvTree", PlaceParam::kPresent, false);
    EXPECT_FALSE(crown.IsActiveSelf());
}

/// Virgo's pond shown away from the player and set up, and the player put on its bank beside a lotus.
class VirgoPondTest : public SaintSeiyaTest {
protected:
    void ShowPond(int stage) {
        SetStage(stage);
        pond = Show<HideTaskSaintChunvHuangxiangTrigger>("Saint", "ChunvHuanxiangTrigger", away);
        // The lotuses are set up two seconds after a showing, so the extra tenth makes sure that
        // their kinds are valid when a test reads them.
        Seconds(2.1f);
    }

    std::vector<int> Kinds() const {
        // Kept in the order of the pond's own list, so a result can be compared entry by entry
        // with the expected kinds.
        std::vector<int> kinds;
        for (const auto& lotus : pond->hehuas) kinds.push_back(lotus->type);
        return kinds;
    }

    /// Onto the bank beside the last lotus, from out of every trigger of the pond.
    HideTaskSaintChunvHehua& WalkUpToLastLotus() {
        PeoplePlayer& player = *PeoplePlayer::instance;
        // The far point comes first so that the second move is an entry into the pond and into the
        // lotus's reach, even if he was on the bank already.
        player.Owner().SetPosition(away + engine::Vec3(0, 0, -20));
        Frames(2);
        player.Owner().SetPosition(away + engine::Vec3(-3.7f, 0, 0));
        Frames(2);
        return *pond->hehuas.back();
    }

    static bool ButtonShown(const HideTaskSaintChunvHehua& lotus) {
        return lotus.Owner().Find("Buttons")->IsActiveSelf();
    }

    engine::Ref<HideTaskSaintChunvHuangxiangTrigger> pond;
};

TEST_F(VirgoPondTest, EachShowingSetsTheLotusesUpFromTheStageAloneTwoSecondsLater) {
    using enum HideTaskSaintChunvHehua::Kind;
    ShowPond(7);
    // Two lotuses are changed by hand before the first showing. If a showing kept their old kinds,
    // the first row would fail at entries 0 and 3.
    pond->hehuas[3]->CheckHehua(Withered);
    pond->hehuas[0]->CheckHehua(Open);
    const struct {
        int stage;
        std::vector<int> kinds;
    } showings[] = {
        {7, {Bud, Bud, Open, Open, Open, Open}},
        {0, {Bud, Bud, Open, Open, Open, Open}},
        {8, {Bud, Bud, Withered, Withered, Withered, Withered}},
        {18, {Bud, Bud, Withered, Withered, Withered, Withered}},
    };
    for (const auto& [stage, kinds] : showings) {
        SetStage(stage);
        pond->BeShow(away, 1, "ChunvHuanxiangTrigger", PlaceParam::kPresent, false);
        // Each showing has to shut canCheck again and reopen it two seconds later, so it is false
        // at 1.9 and true at 2.1 even though it was true before.
        Seconds(1.9f);
        EXPECT_FALSE(pond->canCheck) << stage;
        Seconds(0.2f);
        EXPECT_TRUE(pond->canCheck) << stage;
        EXPECT_EQ(Kinds(), kinds) << stage;
    }
}

TEST_F(VirgoPondTest, FreshWaterGoesFirstAndOpensSeaWaterWithersAndEachPouringRestsTheLotus) {
    HandWupingManager& bag = *HandWupingManager::instance;
    ShowPond(7);
    // Both kinds of water are in the bag from the start, so the first pouring shows which one is
    // chosen.
    bag.AddHandThing(Wuping::ShupiBoxWithSeaWater, 1);
    bag.AddHandThing(Wuping::BambooBoxWithWater, 1);
    HideTaskSaintChunvHehua& lotus = WalkUpToLastLotus();
    ASSERT_TRUE(ButtonShown(lotus));

    // At stage 7 this lotus is open already, so fresh water leaves it open. The bag tells what was
    // poured: the tube is empty and the sea water untouched.
    lotus.GiveTheWater();
    EXPECT_FALSE(ButtonShown(lotus));
    Seconds(2.1f);
    EXPECT_EQ(lotus.type, HideTaskSaintChunvHehua::Open);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::BambooBoxWithWater), 0);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::BambooBox), 1) << "the tube comes back empty";
    EXPECT_EQ(bag.GetHandThingNum(Wuping::ShupiBoxWithSeaWater), 1);
    WalkUpToLastLotus();
    EXPECT_FALSE(ButtonShown(lotus)) << "resting";
    // The rest is over after this, but he has not moved, and the button comes back only on a new
    // entry.
    Seconds(30);
    EXPECT_FALSE(ButtonShown(lotus)) << "until he walks up to it again";
    WalkUpToLastLotus();
    ASSERT_TRUE(ButtonShown(lotus));

    // Only sea water is left in the bag now, so this pouring withers the lotus.
    lotus.GiveTheWater();
    Seconds(2.1f);
    EXPECT_EQ(lotus.type, HideTaskSaintChunvHehua::Withered);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::ShupiBox), 1);
    // Waits out the rest here too, so a missing button is owed to the withered lotus and not to
    // the pause after pouring.
    Seconds(30);
    WalkUpToLastLotus();
    EXPECT_FALSE(ButtonShown(lotus)) << "withered for good";

    // Called with no water left: it must bring up the text, start no action and leave the empty
    // box in the bag.
    lotus.GiveTheWater();
    Frames(2);
    EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "Water?";
    EXPECT_FALSE(PeoplePlayer::instance->DoingSomething());
    EXPECT_EQ(bag.GetHandThingNum(Wuping::ShupiBox), 1);
}

TEST_F(VirgoPondTest, WalkingInPassesThePondAtSevenOnceNoLotusIsOpen) {
    using enum HideTaskSaintChunvHehua::Kind;
    ShowPond(6);
    // Reports the stage right after a fresh entry, which is the moment when the pond is judged.
    const auto walkIn = [&] {
        WalkUpToLastLotus();
        return Stage();
    };
    // Lotuses 2 to 5 are the ones that start open here. The two buds at 0 and 1 are left alone,
    // since a bud does not hold up the pass.
    for (int i = 2; i < 6; ++i) pond->hehuas[i]->CheckHehua(Withered);
    EXPECT_EQ(walkIn(), 6) << "before the tree is felled";
    SetStage(7);
    pond->hehuas[4]->CheckHehua(Open);
    EXPECT_EQ(walkIn(), 7) << "one lotus still open";
    pond->hehuas[4]->CheckHehua(Withered);
    // Opening a former bud must block the pond just as an original open lotus does, so the check
    // has to cover all six.
    pond->hehuas[0]->CheckHehua(Open);
    EXPECT_EQ(walkIn(), 7) << "a bud opened with fresh water";
    pond->hehuas[0]->CheckHehua(Withered);
    // Lotus 1 is still a bud here, so the pass needs no open lotus rather than six withered ones.
    EXPECT_EQ(walkIn(), 8);
}

TEST_F(SaintSeiyaTest, VirgosIllusionThrowsHimEastUntilThePondIsPassedThenLetsHimThroughOnce) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    const engine::Object& camera = CameraMove::instance->Owner();
    Show<HideTaskSaintChunvHuanxiang>("Saint", "ChunvHuanxiang", away);
    // The view is thrown with him, and so keeps its place behind him.
    float behind = 0;
    // Stops 4 units short for two seconds so that the view comes to rest, and notes its distance
    // from him before he goes in. The result is how far from the entry point he ended up.
    const auto walkIn = [&] {
        player.Owner().SetPosition(away + engine::Vec3(0, 0, -4));
        Seconds(2);
        behind = camera.Position().x - player.Position().x;
        player.Owner().SetPosition(away);
        Frames(2);
        return player.Position() - away;
    };
    for (int stage : {0, 3, 7}) {
        SetStage(stage);
        // The illusion throws him 22.8 units along x, the same at each stage before the pond is
        // passed.
        EXPECT_NEAR(walkIn().x, 22.8f, 0.01f) << stage;
        // Had the view stayed behind and followed slowly, it would be off by nearly the whole 22.8
        // units two frames later.
        EXPECT_NEAR(camera.Position().x - player.Position().x, behind, 0.5f) << stage;
        EXPECT_EQ(Stage(), stage);
    }
    // At stage 8 he stays where he walked in, and the entry itself raises the stage to 9.
    SetStage(8);
    EXPECT_NEAR(walkIn().x, 0, 0.01f);
    EXPECT_EQ(Stage(), 9);
    EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "Is Quenlo here?";
    // Walking in a second time must neither throw him nor raise the stage again.
    EXPECT_NEAR(walkIn().x, 0, 0.01f);
    EXPECT_EQ(Stage(), 9);
}

// Shows the scales once in SetUp, so the tests change the stage under an object already standing.
// That works because the buttons are judged as he walks up.
class LibraScalesTest : public SaintSeiyaTest {
protected:
    void SetUp() override {
        SaintSeiyaTest::SetUp();
        scales = Show<SaintTianchengTask>("Saint2", "GongTianchengTask", away);
    }

    /// Up to the scales from well away on one side; returns which buttons show, left and right.
    std::pair<bool, bool> WalkUp(float side) {
        PeoplePlayer& player = *PeoplePlayer::instance;
        // Side is -1 for left and 1 for right. Both points have the same x, so he comes in along z
        // and stays 2 units to that side.
        player.Owner().SetPosition(away + engine::Vec3(side * 2, 0, -20));
        Frames(2);
        player.Owner().SetPosition(away + engine::Vec3(side * 2, 0, 0));
        Frames(2);
        return {Part("ButtonLeft").IsActiveSelf(), Part("ButtonRight").IsActiveSelf()};
    }

    engine::Object& Part(std::string_view path) const { return *scales->Owner().Find(path); }

    engine::Ref<SaintTianchengTask> scales;
};

TEST_F(LibraScalesTest, EachPansButtonShowsOnlyAtItsStageToOneWhoWalksUpOnItsSide) {
    // Stage 9 wants the left pan and stage 10 the right one. The neighbours 8 and 11 show no
    // button even on the side that fits the stage next to them.
    const struct {
        int stage;
        float side;
        std::pair<bool, bool> shown;
    } walks[] = {
        {9, -1, {true, false}}, {9, 1, {false, false}},  {10, -1, {false, false}},
        {10, 1, {false, true}}, {8, -1, {false, false}}, {11, 1, {false, false}},
    };
    for (const auto& [stage, side, shown] : walks) {
        SetStage(stage);
        EXPECT_EQ(WalkUp(side), shown) << stage << " " << side;
    }
    // The side is judged on entering: crossing over inside shows nothing new.
    SetStage(10);
    // He enters on the left at stage 10, where no button is due, and then crosses to the right
    // without leaving. The right button must stay away until he enters again.
    WalkUp(-1);
    PeoplePlayer::instance->Owner().SetPosition(away + engine::Vec3(2, 0, 0));
    Frames(2);
    EXPECT_FALSE(Part("ButtonRight").IsActiveSelf());
}

TEST_F(LibraScalesTest, ThePansTakeExactlyTheirGoodsTipTheBeamAndBringItLevel) {
    HandWupingManager& bag = *HandWupingManager::instance;
    const float beamAtRest = Part("Look/beam").Rotation();
    SetStage(9);
    // One carrot short of the two needed, with potatoes to spare. Neither pan may take anything,
    // not even the goods that are there in plenty.
    bag.AddHandThing(Wuping::Huluobo, 1);
    bag.AddHandThing(Wuping::TudouFresh, 10);
    scales->TianchengPutRight();
    scales->TianchengPutLeft();
    Frames(2);
    EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "What should I put?";
    EXPECT_EQ(Stage(), 9);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::TudouFresh), 10);
    EXPECT_FALSE(Part("Look/goodsLeft").IsActiveSelf());
    EXPECT_EQ(Part("Look/beam").Rotation(), beamAtRest);

    bag.AddHandThing(Wuping::Huluobo, 1);
    WalkUp(-1);
    scales->TianchengPutLeft();
    // The pan takes two carrots and four potatoes, so 10 potatoes become 6 and the surplus stays
    // in the bag.
    EXPECT_EQ(Stage(), 10);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::Huluobo), 0);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::TudouFresh), 6);
    EXPECT_FALSE(Part("ButtonLeft").IsActiveSelf());
    EXPECT_TRUE(Part("Look/goodsLeft").IsActiveSelf());
    EXPECT_TRUE(Part("Look/tablet").IsActiveSelf());
    EXPECT_FALSE(Part("Look/goodsRight").IsActiveSelf());
    EXPECT_NE(Part("Look/beam").Rotation(), 0);
    // The pan is turned by the opposite of the beam's angle, so the two cancel out and it does not
    // tilt along with the beam.
    EXPECT_EQ(Part("Look/panLeft").Rotation(), -Part("Look/beam").Rotation()) << "hanging straight";
    scales->TianchengPutLeft();
    EXPECT_EQ(bag.GetHandThingNum(Wuping::TudouFresh), 6) << "loaded once";

    bag.AddHandThing(Wuping::Xigua, 1);
    // Two grapes are one too few: the right pan takes the melon and three grapes together, so this
    // first try must leave the stage at 10.
    bag.AddHandThing(Wuping::Putao, 2);
    Seconds(2.5f);
    scales->TianchengPutRight();
    EXPECT_EQ(Stage(), 10);
    bag.AddHandThing(Wuping::Putao, 1);
    Seconds(2.5f);
    scales->TianchengPutRight();
    EXPECT_EQ(Stage(), 11);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::Putao), 0);
    EXPECT_TRUE(Part("Look/goodsRight").IsActiveSelf());
    EXPECT_EQ(Part("Look/beam").Rotation(), 0);
    // The closing words come three seconds after the second load: not yet at 2.9, there at 3.1.
    Seconds(2.9f);
    EXPECT_FALSE(LookTextManager::instance->IsShowing());
    Seconds(0.2f);
    EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "How clever I am.";

    // Shown again, the scales keep both loads for the stage.
    scales->BeShow(away, 1, "GongTianchengTask", PlaceParam::kPresent, false);
    EXPECT_TRUE(Part("Look/goodsRight").IsActiveSelf());
    EXPECT_EQ(Part("Look/beam").Rotation(), 0);
}

class ScorpioFieldTest : public SaintSeiyaTest {
protected:
    void ShowField(int stage, int hooks) {
        SetStage(stage);
        // The hook count has to be in place before the field is shown, because the field lays its
        // hooks from that number. The 1.6 seconds then outlast the set-up delay of about 1.5.
        PlaceManager::instance->SetHiddenQuestCount(hooks);
        field = Show<SaintTianxieTask>("Saint2", "GongTianxieTask", away);
        Seconds(1.6f);
    }

    /// Which holes hold a hook: the wrong ones, then the right ones.
    std::string Hooks() const {
        // Draws the field as text, x for a hook and a dot for an empty hole. The five holes before
        // the bar are off the lines and the seven after it are on them.
        std::string hooks;
        for (const auto& hole : field->wrongHoles) hooks += hole->dugouShow ? 'x' : '.';
        hooks += '|';
        for (const auto& hole : field->rightHoles) hooks += hole->dugouShow ? 'x' : '.';
        return hooks;
    }

    static int Count() { return PlaceManager::instance->HiddenQuestCount(); }
    bool FigureShown() const { return field->Owner().Find("Figure")->Get<engine::SpriteRenderer>()->IsEnabled(); }

    engine::Ref<SaintTianxieTask> field;
};

TEST_F(ScorpioFieldTest, EachShowingLaysTheCountedHooksOffTheLinesFirstAndIgnoresPressesUntilThen) {
    HandWupingManager::instance->AddHandThing(Wuping::XieziDugou, 1);
    ShowField(11, 0);
    // A second showing starts the delay afresh. The press 1.4 seconds later is still ignored and
    // keeps the hook in the bag; the one at 1.6 counts.
    field->BeShow(away, 1, "GongTianxieTask", PlaceParam::kPresent, false);
    Seconds(1.4f);
    field->rightHoles[0]->PutTheDugou();
    EXPECT_EQ(HandWupingManager::instance->GetHandThingNum(Wuping::XieziDugou), 1) << "not set up yet";
    Seconds(0.2f);
    field->rightHoles[0]->PutTheDugou();
    EXPECT_EQ(HandWupingManager::instance->GetHandThingNum(Wuping::XieziDugou), 0);
    EXPECT_EQ(Hooks(), ".....|x......");

    // The stage only rises, so the showings go in its order.
    const struct {
        // At stage 11 the wrong holes fill first, so 7 hooks make five wrong and two right. From
        // stage 12 on the count no longer matters: with 0 or with 4, the seven right holes are
        // full and the wrong ones empty.
        int stage, hooks;
        std::string laid;
        bool figure;
    } showings[] = {
        {11, 0, ".....|.......", false}, {11, 3, "xxx..|.......", false}, {11, 7, "xxxxx|xx.....", false},
        {12, 0, ".....|xxxxxxx", true},  {18, 4, ".....|xxxxxxx", true},
    };
    for (const auto& [stage, hooks, laid, figure] : showings) {
        ShowField(stage, hooks);
        EXPECT_EQ(Hooks(), laid) << stage << " " << hooks;
        EXPECT_EQ(FigureShown(), figure) << stage;
    }
}

TEST_F(ScorpioFieldTest, TheFieldIsJudgedAfterEveryPressAndTheCountFollowsTheHooks) {
    HandWupingManager& bag = *HandWupingManager::instance;
    ShowField(11, 0);
    field->wrongHoles[2]->PutTheDugou();
    Frames(2);
    EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "no hook in hand";
    EXPECT_EQ(Hooks(), ".....|.......");

    // Seven for the lines and one to go astray.
    bag.AddHandThing(Wuping::XieziDugou, 8);
    field->wrongHoles[2]->PutTheDugou();
    EXPECT_EQ(Count(), 1);
    // A press on a filled hole takes its hook back into the bag, and the shared count drops with
    // it.
    field->wrongHoles[2]->PutTheDugou();
    EXPECT_EQ(Count(), 0) << "in and out again";
    EXPECT_EQ(bag.GetHandThingNum(Wuping::XieziDugou), 8);

    field->wrongHoles[2]->PutTheDugou();
    // All seven right holes are full after this, yet the stray hook alone keeps the stage at 11.
    for (const auto& hole : field->rightHoles) hole->PutTheDugou();
    EXPECT_EQ(Hooks(), "..x..|xxxxxxx");
    EXPECT_EQ(Count(), 8);
    EXPECT_EQ(Stage(), 11) << "a hook off the lines";
    EXPECT_FALSE(FigureShown());

    // A full bag keeps the stray hook in its hole.
    bag.AddHandThing(Wuping::BigLeaf, 30);
    // CheckPagIsEnough answers true here when the bag has no room for one more thing, which is the
    // case being set up.
    ASSERT_TRUE(bag.CheckPagIsEnough(1));
    field->wrongHoles[2]->PutTheDugou();
    EXPECT_TRUE(field->wrongHoles[2]->dugouShow);
    EXPECT_EQ(Count(), 8);
    bag.RemoveHandThing(Wuping::BigLeaf, 30);

    // Taking out the stray hook is itself the press that passes the field, so it must be judged on
    // removal as well as on placing. Seven hooks stay counted and one returns to the bag.
    field->wrongHoles[2]->PutTheDugou();
    EXPECT_EQ(Stage(), 12);
    EXPECT_EQ(Count(), 7);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::XieziDugou), 1);
    EXPECT_TRUE(FigureShown());
    // Reads the sprite on each call, because the value changes while the figure fades in.
    const auto alpha = [&] { return field->Owner().Find("Figure")->Get<engine::SpriteRenderer>()->color.a; };
    EXPECT_LT(alpha(), 0.1f) << "fading in";
    // The fade takes about a second: near 0 at once, about 0.5 here and exactly 1 after 1.1
    // seconds, when startShowTu must be off again.
    Seconds(0.5f);
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    Seconds(0.6f);
    EXPECT_EQ(alpha(), 1);
    EXPECT_FALSE(field->startShowTu);
}

}  // namespace
