/*
 * Follows the old man's ghost from his grave into the player's ornament, to his dog on level 1 and
 * on to his flute in a tree. SetUp() stores the earlier quest's stage before the level loads,
 * because the grave depends on it. Tests then raise the line to the stage they need, spawn the
 * grave or the tree beside the player and fire its trigger through Enter(). Talks are checked by
 * the balloon's text at set times, and the player's lock shows how long a scene holds him. The
 * last test crosses two levels, so it reads the stage from the database while on level 1.
 */
#include "core/GameData.h"
#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphics.h"
#include "level/LevelNumbers.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/ghostdom/HideTaskChibaOnTreeWupi.h"
#include "quests/ghostdom/HideTaskOldmanFengmuWupi.h"
#include "quests/ghostdom/OldManAgain.h"
#include "quests/jungle/HelpOldMan.h"
#include "support/LevelTest.h"
#include "world_objects/building/BaseBoxWupi.h"

namespace {

using namespace OldManAgain;

// The old man's grave and his flute's tree on an empty map of the land of the dead, beside the player, once he was
// buried on level 1.
class OldManAgainTest : public LevelTest {
protected:
    void SetUp() override {
        assets.Write("GameData/GameDataPlace12.txt", "53,1,0,0,0\n");
        Launch();
        // Goes between Launch and EnterLevel, so the level finds the row when it loads. The flag
        // is read here, so a derived fixture has to set it in its constructor.
        SqliteUtil::SaveMyHideTasks({{HideTask::HelpOldMan, buried ? HelpOldMan::Buried : HelpOldMan::ToBeBuried}});
        EnterLevel(Level::kUnderworld);
    }

    static PeoplePlayer& Player() { return *PeoplePlayer::instance; }
    static HandWupingManager& Bag() { return *HandWupingManager::instance; }
    static void Raise(Stage stage) { HideTaskManager::instance->SetTaskToEnd(HideTask::OldManAgain, stage); }
    static void WearOrnament() { Player().ToWearClothes(Wuping::Shipin); }
    static bool OrnamentDark() {
        // Takes any tint other than white as dark, so it does not depend on the exact shade.
        return engine::Scenes::Find("ClothesShipin")->Get<engine::SpriteRenderer>()->color != engine::kWhite;
    }
    static std::string Balloon() {
        return engine::Scenes::Find("TextEnity")->Find("Back/Text")->Get<engine::Text>()->text;
    }
    static void FillBag() {
        Bag().AddHandThing(Wuping::BigLeaf, Bag().Contents().Capacity() - Bag().Contents().Units());
    }

    template <class T>
    static engine::Ref<T> Show(std::string_view path) {
        const engine::Vec3 at = Player().Position() + engine::Vec3(3, 0, 0);
        const auto object = engine::InstantiateAt(path, at)->Get<T>();
        object->BeShow(at, 1, path, PlaceParam::kPresent, true);
        return object;
    }
    engine::Ref<HideTaskOldmanFengmuWupi> Grave() {
        return Show<HideTaskOldmanFengmuWupi>("Prefab/HideTask/OldmanAgain/OldmanFengmu");
    }
    static engine::Ref<engine::SpriteRenderer> Ghost(const HideTaskOldmanFengmuWupi& grave) {
        return grave.Owner().Find("GhostTran/Look")->Get<engine::SpriteRenderer>();
    }
    /// A full box of water set down there and taken up again.
    static void TakeUpWaterAt(engine::Vec3 at) {
        const auto box = engine::InstantiateAt("Prefab/Box/BambooBox", at)->Get<BaseBoxWupi>();
        box->ChangeYingdiThings("10");
        box->SyncDoingCaiji();
    }
    /// The player walks into its trigger.
    static void Enter(BaseWupi& object) {
        // Calls the trigger by hand with a throwaway collider tagged as the player. The real
        // player stays where he is, and the same object can be entered repeatedly.
        const auto body = engine::Object::Create("Body");
        body->tag = Tags::Player;
        object.OnTriggerEnter(*body->Add<engine::SphereCollider>());
        body->Destroy();
    }

    bool buried = true;  ///< The old man of level 1 lies in his grave.
};

TEST_F(OldManAgainTest, TheGraveWaitsForTheBurialAndTheGhostFadesInAndOutWithTheStage) {
    const auto grave = Grave();
    ASSERT_TRUE(grave->Owner().IsActive());
    struct Look {
        Stage stage;
        bool shown;
        float alpha;
    };
    // The alpha is compared just for the shown looks; the 1 given for the hidden ones is not used.
    for (const Look look : {Look{GraveOpen, true, HideTaskOldmanFengmuWupi::kFaintAlpha}, Look{GhostAtGrave, true, 1},
                            Look{GhostInOrnament, false, 1}, Look{FluteFound, false, 1}}) {
        SCOPED_TRACE(look.stage);
        // Passes the stage in directly, so the looks are tested without raising the stored stage.
        grave->CheckWupingsShow(look.stage);
        EXPECT_EQ(Ghost(*grave)->IsEnabled(), look.shown);
        if (look.shown) EXPECT_FLOAT_EQ(Ghost(*grave)->color.a, look.alpha);
    }
}

class OldManAgainBeforeTheBurialTest : public OldManAgainTest {
protected:
    OldManAgainBeforeTheBurialTest() { buried = false; }
};

TEST_F(OldManAgainBeforeTheBurialTest, ThereIsNoGraveToFind) {
    const auto grave = Grave();
    EXPECT_FALSE(grave->Owner().IsActive());
    // Water is taken up exactly at the grave's point, where distance cannot be the reason that
    // nothing happens.
    TakeUpWaterAt(grave->Owner().Find("FenmuTran")->Position());
    EXPECT_EQ(Current(), GraveOpen);
}

TEST_F(OldManAgainTest, WaterLeftBesideTheGraveCallsTheGhostWhoTalksInTheLanguageHeBeganIn) {
    const auto grave = Grave();
    const engine::Vec3 point = grave->Owner().Find("FenmuTran")->Position();
    // The grave's reach lies between 1.4 and 1.6 units; this box is just outside it.
    TakeUpWaterAt(point + engine::Vec3(1.6f, 0, 0));
    EXPECT_EQ(Current(), GraveOpen);
    EXPECT_FALSE(Player().Mind().IsLocked());

    // Set before the talk begins and changed to English halfway through. Later lines must still
    // come in the first language, so the talk has to keep the one it started with.
    GameData::lang = Language::ChineseFt;
    TakeUpWaterAt(point + engine::Vec3(1.4f, 0, 0));
    EXPECT_EQ(Current(), GhostAtGrave);
    // Both boxes are in the bag, so the water is kept whether or not it called the ghost.
    EXPECT_EQ(Bag().GetHandThingNum(Wuping::BambooBoxWithWater), 2);
    EXPECT_TRUE(Player().Mind().IsLocked());
    // The ghost starts from the faint look of the open grave and is fully visible 2.1 s later.
    EXPECT_FLOAT_EQ(Ghost(*grave)->color.a, HideTaskOldmanFengmuWupi::kFaintAlpha);
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(Ghost(*grave)->color.a, 1);
    Seconds(2);
    EXPECT_EQ(Balloon(), "我記得你...");

    GameData::lang = Language::English;
    Seconds(14.5f);
    EXPECT_EQ(Balloon(), "它一直趴在埋你的地方") << "the player's answer, in the talk's language";
    // Counted from the call, the player is still locked at 34.4 s and free at 34.8 s, with the
    // last line left in the balloon.
    Seconds(16 - 0.2f);
    EXPECT_TRUE(Player().Mind().IsLocked());
    Seconds(0.4f);
    EXPECT_FALSE(Player().Mind().IsLocked());
    EXPECT_EQ(Balloon(), "然後請你帶我去找它");

    // The water is only called for once.
    TakeUpWaterAt(point);
    EXPECT_FALSE(Player().Mind().IsLocked());
}

TEST_F(OldManAgainTest, TheGhostEntersOnlyAWornOrnamentOfAPlayerNoAnimalChases) {
    Raise(GhostAtGrave);
    const auto grave = Grave();
    Enter(*grave);
    EXPECT_EQ(Current(), GhostAtGrave) << "nothing to carry him in";

    WearOrnament();
    // The ornament is worn now, so the chase is the one thing left to stop the ghost. It is ended
    // again before the next try.
    Player().Mind().ChaseBegins();
    Enter(*grave);
    EXPECT_EQ(Current(), GhostAtGrave);
    Player().Mind().ChaseEnds();

    Enter(*grave);
    EXPECT_EQ(Current(), GhostInOrnament);
    EXPECT_TRUE(Player().Mind().IsLocked());
    Seconds(1.1f);
    EXPECT_EQ(Balloon(), "Very beautiful necklace.");
    // The player is free at about 4.1 s while the ornament is still bright. It darkens within the
    // next second, once the ghost has reached him, so control returns before the scene is quite
    // over.
    Seconds(3);
    EXPECT_FALSE(Player().Mind().IsLocked());
    EXPECT_FALSE(OrnamentDark());
    Seconds(1);
    EXPECT_FALSE(Ghost(*grave)->IsEnabled()) << "he has reached the player";
    EXPECT_TRUE(OrnamentDark());
}

TEST_F(OldManAgainTest, BackFromHisDogTheGhostThanksThePlayerAndAsksForHisFlute) {
    WearOrnament();
    // Raising the stage skips the scene that darkens the ornament, so it is darkened by hand;
    // otherwise its brightening below would prove nothing.
    Player().Outfit().SetClothesShipinBlack();
    Raise(DogFetched);
    const auto grave = Grave();
    EXPECT_FALSE(Ghost(*grave)->IsEnabled());
    Player().Mind().ChaseBegins();
    Enter(*grave);
    EXPECT_EQ(Current(), DogFetched);
    Player().Mind().ChaseEnds();

    Enter(*grave);
    EXPECT_EQ(Current(), AsksForFlute);
    EXPECT_FALSE(OrnamentDark());
    EXPECT_TRUE(Ghost(*grave)->IsEnabled());
    Seconds(1.1f);
    EXPECT_EQ(Balloon(), "Thanks for fulfilling my last wish.");
    // 1.1 + 16.8 = 17.9 s is still within the talk, and 18.1 s is past it. The ghost vanishes as
    // the player is freed.
    Seconds(16.8f);
    EXPECT_TRUE(Player().Mind().IsLocked());
    Seconds(0.2f);
    EXPECT_FALSE(Player().Mind().IsLocked());
    EXPECT_FALSE(Ghost(*grave)->IsEnabled());
    // Entering again after the talk must neither repeat it nor move the stage.
    Enter(*grave);
    EXPECT_EQ(Current(), AsksForFlute);
}

TEST_F(OldManAgainTest, ABirdShotOnItsPerchKnocksTheFluteDownForThePlayerToPickUp) {
    Raise(AsksForFlute);
    const auto tree = Show<HideTaskChibaOnTreeWupi>("Prefab/HideTask/OldmanAgain/ChibaOnTree");
    const auto hanging = tree->Owner().Find("ChibaoTreeObj");
    const auto lying = tree->Owner().Find("ChibaFloorObj");
    const engine::Vec3 perch = tree->Owner().Find("BirdPoint")->Position();
    EXPECT_FALSE(hanging->IsActiveSelf());

    // The musician tells where it hangs.
    Raise(FluteInTree);
    // The tree is shown again so that it takes up the new stage and hangs out the flute.
    tree->BeShow(tree->Position(), 1, "tree", PlaceParam::kPresent, false);
    EXPECT_TRUE(hanging->IsActiveSelf());
    // A bird 0.6 from the perch is too far to touch the flute, while one 0.4 away knocks it down.
    // The miss is checked first because the fall cannot be undone without showing the tree again.
    HideTaskManager::instance->CheckChibaNeedDown(perch + engine::Vec3(0.6f, 0, 0));
    Frames(2);
    EXPECT_FALSE(tree->startDown);
    HideTaskManager::instance->CheckChibaNeedDown(perch + engine::Vec3(0, 0, 0.4f));
    Seconds(1);
    EXPECT_TRUE(tree->chibaDown);
    EXPECT_FALSE(hanging->IsActiveSelf());
    EXPECT_TRUE(lying->IsActiveSelf());
    Seconds(1.7f);
    EXPECT_EQ(Balloon(), "Haha..it touched the flute.");

    Enter(*tree);
    EXPECT_TRUE(tree->Owner().Find("Buttons")->IsActiveSelf());
    // With a full bag the flute stays on the ground and the stage holds. The buttons close as
    // well, so the player has to enter the trigger again to retry.
    FillBag();
    tree->GetChibaOnPackage();
    EXPECT_EQ(Current(), FluteInTree);
    EXPECT_TRUE(lying->IsActiveSelf());
    EXPECT_FALSE(tree->Owner().Find("Buttons")->IsActiveSelf());

    Bag().RemoveHandThing(Wuping::BigLeaf, 1);
    Enter(*tree);
    tree->GetChibaOnPackage();
    EXPECT_EQ(Bag().GetHandThingNum(Wuping::Chiba), 1);
    EXPECT_EQ(Current(), FluteFound);
    EXPECT_FALSE(lying->IsActiveSelf());
}

TEST_F(OldManAgainTest, AFluteThatFellBeforeALoadHangsInTheTreeAgain) {
    Raise(FluteInTree);
    const auto tree = Show<HideTaskChibaOnTreeWupi>("Prefab/HideTask/OldmanAgain/ChibaOnTree");
    HideTaskManager::instance->CheckChibaNeedDown(tree->Owner().Find("BirdPoint")->Position());
    Seconds(1);
    ASSERT_TRUE(tree->chibaDown);
    // The stage is still FluteInTree, because it rises when the flute is picked up and not when it
    // falls. Showing the tree again therefore hangs the flute back up, and it can be shot down
    // once more.
    tree->BeShow(tree->Position(), 1, "tree", PlaceParam::kPresent, false);
    EXPECT_FALSE(tree->chibaDown);
    EXPECT_TRUE(tree->Owner().Find("ChibaoTreeObj")->IsActiveSelf());
    EXPECT_FALSE(tree->Owner().Find("ChibaFloorObj")->IsActiveSelf());
}

// On level 1 the ghost in the ornament leaves it at his old grave and leads his dog away; this level's manager
// keeps no stage of that line, so it is written down at once, and the land of the dead finds it.
TEST_F(OldManAgainTest, OnLevelOneTheGhostLeadsHisDogAwayAndTheLandOfTheDeadKnows) {
    // Stored before the change of level, so that level 1 can read it and darken the ornament by
    // itself.
    SqliteUtil::SaveMyHideTasks({{HideTask::OldManAgain, GhostInOrnament}});
    EnterLevel(1);
    WearOrnament();
    Seconds(2.1f);
    EXPECT_TRUE(OrnamentDark());
    const auto oldMan = Show<BaseWupi>("Prefab/HideTask/OldMan");
    const auto dog = oldMan->Owner().Find("DogObj");
    EXPECT_TRUE(dog->IsActiveSelf());
    Seconds(2.5f);  // As long as it takes the grave to learn the other line's stage after a load.
    // He barks as the ghost comes for him, and stops once he runs.
    const auto dogLook = dog->Get<engine::Animator>();
    // Set by hand so that the later check can tell that running switches the barking off.
    dogLook->SetBool("ToShout", true);

    Enter(*oldMan);
    EXPECT_EQ(SqliteUtil::GetOneHideTaskEnd(HideTask::OldManAgain), DogFetched);
    EXPECT_FALSE(OrnamentDark());
    EXPECT_TRUE(oldMan->Owner().Find("GhostTran")->IsActiveSelf());
    // At 6 s the dog is running, and by 12 s it has gone from the scene.
    Seconds(6);
    EXPECT_TRUE(dogLook->GetBool("ToRun"));
    EXPECT_FALSE(dogLook->GetBool("ToShout"));
    Seconds(6);
    EXPECT_FALSE(dog->IsActiveSelf());
    Enter(*oldMan);
    EXPECT_EQ(SqliteUtil::GetOneHideTaskEnd(HideTask::OldManAgain), DogFetched) << "he comes only once";

    // Going back loads the stage from the database, so the value written on level 1 must be there
    // already.
    EnterLevel(Level::kUnderworld);
    EXPECT_EQ(Current(), DogFetched);
}

}  // namespace
