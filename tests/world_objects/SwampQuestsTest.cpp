// The crayfish, the floating flowers and the hive of the Swamp's two quest lines.

#include <fmt/format.h>

#include "NatureTest.h"
#include "drive/AnimalHomes.h"
#include "level/LevelNumbers.h"
#include "player/WorldButtons.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "progress/HideTaskManager.h"
#include "quests/swamp/HideTaskFengcaoEnity.h"
#include "quests/swamp/HideTaskFengmiWupi.h"
#include "world_objects/gathering/BaseCaijiWupi.h"

namespace {

using enum Wuping;

constexpr engine::Vec3 kStart{-86.8f, 0, -27.4f};  // where the Swamp begins
// Eight units east of the start, which puts its centre at x = -78.8.
constexpr engine::Vec3 kPond = kStart + engine::Vec3(8, 0, 0);

// Begin comes first in each test, as it enters the level and sets the line that Stage reads.
// Objects are then placed by hand and the player is moved between them.
class SwampQuests : public NatureTest {
protected:
    /// The Swamp with nothing in it but a pond east of the start, and a quest at that stage.
    void Begin(HideTask quest, int stage) {
        // The 4 in the file name has to agree with Level::kSwamp, or the level entered would not
        // be the one written here. The second record takes its place from kPond, so the tests can
        // measure from the same point.
        assets.Write("GameData/GameDataPlace4.txt", fmt::format("53,1,0,0,0\n5,1,{},0,{}\n", kPond.x, kPond.z));
        EnterLevel(Level::kSwamp);
        line = quest;
        if (stage > 0) HideTaskManager::instance->SetTaskToEnd(line, stage);
    }
    int Stage() const { return HideTaskManager::instance->GetTaskEnd(line); }

    /// Shows a template where the streamer would put it.
    template <class T>
    engine::Ref<T> ShowAt(std::string_view prefab, engine::Vec3 pos) {
        const auto object = engine::Instantiate<T>("Prefab/" + std::string(prefab));
        // The counter gives each object a name of its own, swamp_1, swamp_2 and so on, so that two
        // shown in one test are not taken for the same thing.
        object->BeShow(pos, 1, "swamp_" + std::to_string(++shownHere), PlaceParam::kPresent, false);
        Frames(2);
        return object;
    }

    // The player is set down at once instead of walking, so nothing on the way is touched. The
    // three frames let the things around notice him before a test looks at them.
    void StepTo(engine::Vec3 pos) {
        Player().Owner().SetPosition(pos);
        Frames(3);
    }

    /// Presses a button over the world, as a tap on it does.
    void Press(engine::Object& root, std::string_view path) {
        const auto button = root.Find(path);
        // A fatal assertion leaves only this helper. It keeps a missing button from being
        // dereferenced, but the calling test runs on.
        ASSERT_TRUE(button && button->IsActive()) << path;
        WorldButtons::Press(*button, Player());
    }

    HideTask line{};

private:
    int shownHere = 0;
};

TEST_F(SwampQuests, OnlyTheFirstTouchOfACrayfishStartsTheHuntAndEveryTouchFrightensIt) {
    // A line not begun goes from 0 to 1, while 1 and 57 stay as they are, which is what
    // std::max(stage, 1) says below.
    for (const int stage : {0, 1, 57}) {
        Begin(HideTask::Catch100Longxia, stage);
        const auto crayfish = drive::PlaceAnimal("Prefab/HideTask/XiaolongxiaHome", kStart + engine::Vec3(0, 0, 5));
        Frames(2);
        ASSERT_FALSE(crayfish->IsFrightened());
        StepTo(crayfish->Position());
        EXPECT_TRUE(crayfish->IsFrightened()) << stage;
        EXPECT_EQ(Stage(), std::max(stage, 1)) << stage;
        // Drops the whole game, so that the next round enters the level anew and carries over
        // neither the stage nor the frightened crayfish.
        game.reset();
    }
}

TEST_F(SwampQuests, AStrayedCrayfishOnlyEverCrawlsBackTowardsItsMound) {
    Begin(HideTask::Catch100Longxia, 0);
    const auto crayfish = drive::PlaceAnimal("Prefab/HideTask/XiaolongxiaHome", kStart + engine::Vec3(0, 0, 6));
    // Taken before the crayfish is moved, as this is the middle it has to return to.
    const float center = crayfish->Position().x;
    crayfish->Owner().SetPosition(crayfish->Position() + engine::Vec3(1.5f, 0, 0));
    bool cameBack = false;
    for (int frame = 0; frame < 1200 && !cameBack; ++frame) {
        const float was = crayfish->Position().x;
        Frames();
        // Judged by where it was before the frame, so the frame that crosses the limit is checked
        // too. Within one unit of the middle it may crawl either way, and the loop ends there.
        if (was > center + 1) ASSERT_LE(crayfish->Position().x, was) << frame;
        cameBack = crayfish->Position().x <= center + 1;
    }
    EXPECT_TRUE(cameBack);
}

TEST_F(SwampQuests, AFlowerDriftsFromAWaderAndOffersItselfOnlyOnceTheHiveIsFound) {
    for (const int stage : {0, 1}) {
        Begin(HideTask::TasteOfHoney, stage);
        // Half a unit east of the pond's middle. The player comes from 1.5 units west of the
        // middle, so the push is along x alone and z must not change.
        const engine::Vec3 at = kPond + engine::Vec3(0.5f, 0, 0);
        const auto flower = ShowAt<BaseCaijiWupi>("HideTask/ShuihuluHua", at);
        StepTo(kPond - engine::Vec3(1.5f, 0, 0));
        // The drift depends on the player wading; on land, as the next test shows, the flower
        // stays put.
        ASSERT_TRUE(Player().Water().IsWading());
        StepTo(at - engine::Vec3(0.4f, 0, 0));
        EXPECT_EQ(flower->buttons->IsActive(), stage >= 1) << stage;
        // Stepping out and in again while it drifts brings nothing, not even the button.
        StepTo(kPond - engine::Vec3(1.5f, 0, 0));
        StepTo(flower->Position() - engine::Vec3(0.4f, 0, 0));
        EXPECT_FALSE(flower->buttons->IsActive()) << stage;
        Seconds(1.5f);
        // A single drift is about 0.25 long. The second touch came while the flower was still
        // moving and must not have added another.
        EXPECT_NEAR(flower->Position().x - at.x, 0.25f, 0.05f) << stage;
        EXPECT_NEAR(flower->Position().z, at.z, 0.01f) << stage;
        game.reset();
    }
}

TEST_F(SwampQuests, AFlowerOnLandStaysWhereItIsAndOffersItselfOnceTheHiveIsFound) {
    Begin(HideTask::TasteOfHoney, 1);
    const engine::Vec3 at = kStart + engine::Vec3(0, 0, 4);
    const auto flower = ShowAt<BaseCaijiWupi>("HideTask/ShuihuluHua", at);
    StepTo(at);
    Seconds(1);
    EXPECT_TRUE(flower->buttons->IsActive());
    EXPECT_EQ(flower->Position(), at);
}

// SetUp begins the line at 0 and walks to the hive, which by itself raises the stage to 1. Each
// test therefore starts at stage 1 with the player at the hive's foot.
class Hive : public SwampQuests {
protected:
    void SetUp() override {
        Begin(HideTask::TasteOfHoney, 0);
        hive = ShowAt<HideTaskFengmiWupi>("HideTask/HideTaskFengmi", kStart + engine::Vec3(0, 0, 8));
        root = &hive->Owner();
        StepTo(Foot("Hive"));
    }

    // The height is dropped, since parts of the hive may hang above the ground on which the player
    // stands.
    engine::Vec3 Foot(std::string_view part) const {
        const engine::Vec3 pos = root->Find(part)->Position();
        return {pos.x, 0, pos.z};
    }
    bool Offers(std::string_view buttons) const { return root->Find(buttons)->IsActive(); }

    /// Lays three flowers on the stone and waits for the honey.
    void LureTheBees() {
        Bag().AddHandThing(ShuihuluHua, 3);
        StepTo(Foot("Stone"));
        Press(*root, "Stone/Buttons/FengmiPutHuaBtn");
        Seconds(8.1f);
    }

    // Meets all that the honey asks for: the tool, a burning torch and enough stamina. The step to
    // the hive comes last, so the player arrives there equipped.
    void ReadyToTakeHoney() {
        Tools().highTool->SetStoneEnable();
        ToolManager::instance->GetHuobaStart();
        ToolManager::instance->Switch(HandThing::Torch);
        Stamina() = 100;
        StepTo(Foot("Hive"));
    }

    engine::Ref<HideTaskFengmiWupi> hive;
    engine::Object* root = nullptr;
};

TEST_F(Hive, FindingItStartsTheLineAndTheStoneWantsThreeFlowers) {
    EXPECT_EQ(Stage(), 1);
    EXPECT_FALSE(Offers("Hive/Buttons"));
    // One flower is too few: the press leaves it in the bag and the stone bare.
    Bag().AddHandThing(ShuihuluHua, 1);
    StepTo(Foot("Stone"));
    Press(*root, "Stone/Buttons/FengmiPutHuaBtn");
    Seconds(1.5f);
    EXPECT_EQ(Held(ShuihuluHua), 1);
    EXPECT_FALSE(root->Find("Stone/Look/flowers")->IsActive());
}

TEST_F(Hive, TheBeesFlyToTheFlowersAndBackAndLeaveHoneyWhileTheStoneOffersNothing) {
    Bag().AddHandThing(ShuihuluHua, 3);
    StepTo(Foot("Stone"));
    Press(*root, "Stone/Buttons/FengmiPutHuaBtn");
    // Read before any frame has passed, so the flowers leave the bag with the press itself and not
    // when they appear on the stone a second later.
    EXPECT_EQ(Held(ShuihuluHua), 0);
    Seconds(1.1f);
    EXPECT_TRUE(root->Find("Stone/Look/flowers")->IsActive());
    Seconds(2.5f);  // 3.6 s: over the stone
    // Local to the hive, as mifengLocalTarget is; back home the swarm is therefore at exactly
    // zero.
    const engine::Vec3 atStone = root->Find("Hive/Swarm")->LocalPosition();
    EXPECT_LT(engine::Distance(atStone, hive->mifengLocalTarget), 0.05f);
    // Out and in again: nothing while the bees are away, nor once the honey waits.
    StepTo(kStart);
    StepTo(Foot("Stone"));
    EXPECT_FALSE(Offers("Stone/Buttons"));
    Seconds(4.5f);  // 8.1 s
    EXPECT_EQ(root->Find("Hive/Swarm")->LocalPosition(), engine::Vec3(0));
    EXPECT_TRUE(hive->fengcao->canCaijiFengmi);
    EXPECT_TRUE(root->Find("Hive/Comb/honey")->IsActive());
    EXPECT_FALSE(root->Find("Stone/Look/flowers")->IsActive());
    StepTo(kStart);
    StepTo(Foot("Stone"));
    EXPECT_FALSE(Offers("Stone/Buttons"));
}

TEST_F(Hive, HoneyWantsTheHighToolAndFireAndTakesThirtyStamina) {
    LureTheBees();
    ReadyToTakeHoney();
    ToolManager::instance->Switch(HandThing::Torch);  // put away: an unlit torch keeps no bee off
    ASSERT_FALSE(ToolManager::instance->toolHuoba->IfHuobaFire());
    // With the tool and full stamina but no fire the press must cost nothing: no honey, no stamina
    // lost, and the comb still ready for another try.
    Press(*root, "Hive/Buttons/FengmiCaijiBtn");
    Seconds(1.5f);
    EXPECT_EQ(Held(Fengmi), 0);
    EXPECT_EQ(Stamina(), 100);
    EXPECT_TRUE(hive->fengcao->canCaijiFengmi);

    ToolManager::instance->Switch(HandThing::Torch);
    // Low enough to show the price plainly: 40 less 30 leaves 10.
    Stamina() = 40;
    // Read just before the press, because one taking wears the tool by 8.
    const int wear = Tools().highTool->num;
    Press(*root, "Hive/Buttons/FengmiCaijiBtn");
    Seconds(1.2f);
    EXPECT_EQ(Held(Fengmi), 1);
    EXPECT_EQ(Stamina(), 10);
    EXPECT_EQ(Tools().highTool->num, wear - 8);
    EXPECT_EQ(Stage(), 2);
    EXPECT_FALSE(root->Find("Hive/Comb/honey")->IsActive());

    // The stone takes flowers again, and each three give another honey.
    LureTheBees();
    // Also refills the stamina, as the 10 left over is less than the 30 that a second taking
    // costs.
    ReadyToTakeHoney();
    Press(*root, "Hive/Buttons/FengmiCaijiBtn");
    Seconds(1.2f);
    EXPECT_EQ(Held(Fengmi), 2);
    // The second honey is given but no longer moves the line.
    EXPECT_EQ(Stage(), 2);
}

}  // namespace
