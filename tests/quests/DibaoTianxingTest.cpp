/*
 * Sets off real small and big blasts beside a freshly shown stone or tree and checks which of them
 * move the DibaoTianxing stage on. SetUp enters level 6 and fixes `near` six units along z from
 * the player, and each test places its objects around that point. The outcome is read in two
 * places: the stage held by HideTaskManager, and which child objects are active.
 */
#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "player/PeoplePlayer.h"
#include "quests/HideTaskManager.h"
#include "quests/nightmare/HideTaskDibaotianxingStone.h"
#include "quests/nightmare/HideTaskDibaotianxingTree.h"
#include "support/LevelTest.h"

namespace {

/// The quake line's stones and tree beside the player on the Nightmare, and real blasts set off on them.
class DibaoTianxingTest : public LevelTest {
protected:
    void SetUp() override {
        EnterLevel(6);
        near = PeoplePlayer::instance->Position() + engine::Vec3(0, 0, 6);
    }

    template <class Wupi>
    engine::Ref<Wupi> Show(std::string_view name, engine::Vec3 at) {
        const auto thing = engine::Instantiate(fmt::format("Prefab/HideTask/DibaoTianxing/{}", name))->Get<Wupi>();
        thing->BeShow(at, 1, name, PlaceParam::kPresent, false);
        Frames(2);
        return thing;
    }

    // The 1.2 seconds are part of the contract: callers read the stage and the children straight
    // after this returns, so the blast has to have done its work by then.
    void Blast(bool big, engine::Vec3 at) {
        engine::InstantiateAt(big ? "Prefab/Build/BigBaozhaObj" : "Prefab/Build/BaozhaObj", at);
        Seconds(1.2f);
    }

    static int Stage() { return quests::HideTaskManager::instance->GetTaskEnd(HideTask::DibaoTianxing); }
    static void SetStage(int stage) { quests::HideTaskManager::instance->SetTaskToEnd(HideTask::DibaoTianxing, stage); }

    engine::Vec3 near{0};
};

TEST_F(DibaoTianxingTest, AStoneBreaksOnTheSecondFirecrackerOnItAndABigBlastIsNoHit) {
    // The stones stand eight units apart because the hit counting below relies on a blast at one
    // not reaching the other.
    const engine::Vec3 atA = near + engine::Vec3(-4, 0, 0), atB = near + engine::Vec3(4, 0, 0);
    const auto a = Show<HideTaskDibaotianxingStone>("DibaoTianxingStone", atA);
    Show<HideTaskDibaotianxingStone>("DibaoTianxingStone", atB);
    Blast(true, atA);
    EXPECT_TRUE(a->Owner().Find("whole")->IsActiveSelf());
    Blast(false, atA);
    EXPECT_TRUE(a->Owner().Find("cracked")->IsActiveSelf());
    // Stone a already has one hit, so if hits were counted together this one would be the second
    // and the stage would go to 1.
    Blast(false, atB);
    EXPECT_EQ(Stage(), 0) << "a hit on each stone is not two on one";
    Blast(false, atB);
    EXPECT_EQ(Stage(), 1);
}

TEST_F(DibaoTianxingTest, OnlyABigBlastWhileThePepperIsRipeFellsTheTree) {
    const auto tree = Show<HideTaskDibaotianxingTree>("DibaoTianxingTree", near);
    const engine::Object& scroll = *tree->Owner().Find("Juanzhou");
    SetStage(2);
    Blast(true, near);
    // This overwrites whatever the blast at stage 2 did to the stage, so the scroll, still hidden
    // below, is what shows that the tree did not fall then.
    SetStage(3);
    Blast(false, near);
    Seconds(1);
    EXPECT_EQ(Stage(), 3);
    EXPECT_FALSE(scroll.IsActiveSelf());

    Blast(true, near);
    EXPECT_EQ(Stage(), 4);
    EXPECT_TRUE(scroll.IsActiveSelf());
    EXPECT_FALSE(tree->Owner().Find("TreeTop")->IsActiveSelf());
    EXPECT_TRUE(tree->Owner().Find("TreeDown")->IsActiveSelf());
}

}  // namespace
