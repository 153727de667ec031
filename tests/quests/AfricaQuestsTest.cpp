/*
 * Plays two quest lines of the Africa level, the pangolin's and the secret water's, from their
 * objects' actions to the stored stage. Show puts a quest object near the player, Raise sets the
 * stage it starts from, and Stage reads what the action made of it. The objects take their look
 * from that stage when BeShow runs, so a test raises the stage first and shows the object again to
 * see it as after a return. Delays are pinned down by one check shortly before the moment and one
 * shortly after.
 */
#include "engine/render/SpriteRenderer.h"
#include "level/WeatherManager.h"
#include "player/PeoplePlayer.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/africa/HideTaskChuansanjiaEnity.h"
#include "quests/africa/HideTaskChuansanjiaFindThingWupi.h"
#include "quests/africa/HideTaskChuansanjiaVelunderWupi.h"
#include "quests/africa/HideTaskWaterSignStoneWupi.h"
#include "quests/africa/HideTaskWaterWupi.h"
#include "quests/africa/WaterScaler.h"
#include "support/LevelTest.h"

namespace {

// Africa's quest objects, shown beside the player at the start of the shipped map, far from their own places.
class AfricaQuestsTest : public LevelTest {
protected:
    void SetUp() override { EnterLevel(2); }

    static int Stage(HideTask line) { return HideTaskManager::instance->GetTaskEnd(line); }
    static void Raise(HideTask line, int stage) { HideTaskManager::instance->SetTaskToEnd(line, stage); }

    // T must be a component on the prefab's root object. The offset is relative to where the
    // player stands at the time of the call.
    template <class T>
    static engine::Ref<T> Show(std::string_view path, engine::Vec3 offset, std::string_view tag) {
        const engine::Vec3 at = PeoplePlayer::instance->Position() + offset;
        const auto object = engine::InstantiateAt(path, at)->Get<T>();
        object->BeShow(at, 1, tag, 0, false);
        return object;
    }
};

TEST_F(AfricaQuestsTest, TheRockBreaksOnlyWithTheAxAFullSwingAndRainAndFreesThePangolinFiveSecondsLater) {
    Raise(HideTask::HelpChuansanjia, 1);
    const auto rock = Show<HideTaskChuansanjiaVelunderWupi>("Prefab/HideTask/ChuanSanjiaVelunder", {6, 0, 0}, "rock");
    const auto pangolin = rock->Owner().Find("Chuansanjia");
    ToolDefault& ax = *ToolDefaultManager::instance->ax;
    HealthManager& health = *HealthManager::instance;

    struct Try {
        bool hasAx;
        float stamina, weather;
    };
    // Each try fails one condition alone: no ax, stamina just under 70, or weather without rain.
    for (const Try refused : {Try{false, 100, 3}, Try{true, 69.9f, 3}, Try{true, 70, 1}}) {
        refused.hasAx ? ax.SetSaveDataEnable(50) : ax.Owner().SetActive(false);
        health.myTiliNum = refused.stamina;
        WeatherManager::instance->level = refused.weather;
        pangolin->Get<HideTaskChuansanjiaEnity>()->HelpChuansanjia();
        // Compared before time runs, as a refused swing must cost nothing at the moment of the
        // call.
        EXPECT_EQ(health.myTiliNum, refused.stamina);
        // Longer than the five seconds a successful blow takes, so a late break would show up
        // here.
        Seconds(6);
        EXPECT_EQ(Stage(HideTask::HelpChuansanjia), 1) << refused.stamina;
        EXPECT_TRUE(rock->Owner().Find("VelunderStone")->IsActive());
    }

    // The swing takes 18 from the ax, 50 to 32, and about 60 stamina, 70 to 10. The 70 needed to
    // start is thus more than what is spent.
    ax.SetSaveDataEnable(50);
    health.myTiliNum = 70;
    WeatherManager::instance->level = WeatherManager::kLight;
    const float startX = pangolin->Position().x;
    pangolin->Get<HideTaskChuansanjiaEnity>()->HelpChuansanjia();
    EXPECT_EQ(ax.num, 32);
    EXPECT_NEAR(health.myTiliNum, 10, 0.5f);
    // The rain stops right after the blow, and the rock still breaks: the weather counts at the
    // start of the action, not at its end.
    WeatherManager::instance->level = WeatherManager::kClear;
    Seconds(4.9f);
    EXPECT_EQ(Stage(HideTask::HelpChuansanjia), 1);
    Seconds(0.2f);
    EXPECT_EQ(Stage(HideTask::HelpChuansanjia), 2);
    EXPECT_FALSE(rock->Owner().Find("VelunderStone")->IsActive());
    EXPECT_TRUE(PeoplePlayer::instance->Mind().IsLocked());

    // A 2 s dash to the right, 3 s facing back; then it is off to the lower left and lets him go.
    Seconds(4.8f);
    // This is 9.9 s after the blow and 4.8 s after the last check. The distance is that of the
    // dash alone, as the pangolin stands still while it faces back.
    EXPECT_NEAR(pangolin->Position().x - startX, 4.1f, 0.1f);
    EXPECT_LT(pangolin->Scale().x, 0);
    EXPECT_TRUE(PeoplePlayer::instance->Mind().IsLocked());
    Seconds(0.4f);
    EXPECT_FALSE(PeoplePlayer::instance->Mind().IsLocked());
    Seconds(15);
    EXPECT_FALSE(pangolin->IsActive());

    // At stage 2 a rock shown anew must bring back neither its stone nor the pangolin, or the
    // quest could be played twice.
    rock->BeShow(rock->Position(), 1, "rock", 0, false);
    EXPECT_FALSE(rock->Owner().Find("VelunderStone")->IsActive() || rock->Owner().Find("Chuansanjia")->IsActive());
}

TEST_F(AfricaQuestsTest, TheHiddenPlaceShowsItsPangolinOnlyOnceTheRockIsBrokenAndIsUncoveredFiveSecondsAfterItsTap) {
    const auto place =
        Show<HideTaskChuansanjiaFindThingWupi>("Prefab/HideTask/ChuanSanjiaFindThing", {5, 0, 0}, "heap");
    const auto heap = place->Owner().Find("HideThing"), pangolin = place->Owner().Find("Chuansanjia");
    // Gives the activity of heap and pangolin, in this order, as a fresh showing at the given
    // stage leaves them.
    const auto showAt = [&](int stage) {
        Raise(HideTask::HelpChuansanjia, stage);
        place->BeShow(place->Position(), 1, "heap", 0, false);
        return std::pair{heap->IsActive(), pangolin->IsActive()};
    };
    EXPECT_EQ(showAt(1), std::pair(true, false));
    EXPECT_EQ(showAt(2), std::pair(true, true));

    // The heap goes between 4.9 and 5.1 s, and the stage moves to 3 with it. The pangolin stays
    // longer and has left by 9.1 s.
    pangolin->Get<HideTaskChuansanjiaEnity>()->ChuanSanjiaHelpFindStone();
    Seconds(4.9f);
    EXPECT_TRUE(heap->IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(heap->IsActive());
    EXPECT_EQ(Stage(HideTask::HelpChuansanjia), 3);
    Seconds(4);
    EXPECT_FALSE(pangolin->IsActive());
    EXPECT_EQ(showAt(3), std::pair(false, false));
}

TEST_F(AfricaQuestsTest, StonesShownOnTheFourPointsFillThePoolASecondLaterAndAreThenFixed) {
    const auto pool = Show<HideTaskWaterWupi>("Prefab/HideTask/FeiZhoushuitang", {0, 0, 6}, "pool");
    std::vector<engine::Ref<HideTaskWaterSignStoneWupi>> stones;
    for (const auto& point : pool->fourPoints) {
        // Show adds the player's position again, so it is taken off here and the stone ends up on
        // the point itself.
        const engine::Vec3 offset = point->Position() - PeoplePlayer::instance->Position();
        stones.push_back(Show<HideTaskWaterSignStoneWupi>("Prefab/HideTask/WaterSignFloorStone", offset, "stone"));
    }
    const auto fourth = stones.back();
    const engine::Vec3 point = pool->fourPoints.back()->Position();
    // No time has run since the four stones were laid, so the pool has not begun to fill. A stone
    // counts within about 0.3 of its point: 0.31 is too far, 0.29 below is near enough.
    fourth->BeShow(point + engine::Vec3(0.31f, 0, 0), 1, "stone", 0, false);
    Seconds(1.6f);
    EXPECT_EQ(Stage(HideTask::SecretWater), 0);
    // A stone on its point shows its sign by itself, without waiting for the other three.
    EXPECT_TRUE(stones.front()->Owner().Find("Sign")->IsActive());
    EXPECT_FALSE(fourth->Owner().Find("Sign")->IsActive());

    // Laid before the dry bed was ever entered, the line goes straight to its end.
    fourth->BeShow(point + engine::Vec3(0.29f, 0, 0), 1, "stone", 0, false);
    Seconds(1.1f);
    EXPECT_EQ(Stage(HideTask::SecretWater), 2);
    const auto surface = pool->Owner().Find("FullWater/Surface");
    EXPECT_TRUE(surface->IsActive());
    // The surface gains about 0.2 opacity a second: near 0.4 after 2 s and at its final 0.8 after
    // 4 s, when the scaler switches itself off.
    Seconds(2);
    EXPECT_NEAR(surface->Get<engine::SpriteRenderer>()->color.a, 0.4f, 0.1f);
    Seconds(2.1f);
    EXPECT_FALSE(surface->Get<WaterScaler>()->IsEnabled());
    EXPECT_FLOAT_EQ(surface->Get<engine::SpriteRenderer>()->color.a, 0.8f);

    // Once the pool is full, picking up a stone has no effect: it stays where it is, with its
    // sign.
    fourth->StartPick();
    EXPECT_TRUE(fourth->Owner().IsActive());
    EXPECT_TRUE(fourth->Owner().Find("Sign")->IsActive());
}

TEST_F(AfricaQuestsTest, AFullPoolIsShownFullAfterALoadWithoutTheRise) {
    // The stage is raised before the pool is shown, as it would be when a saved game is loaded.
    Raise(HideTask::SecretWater, 2);
    const auto pool = Show<HideTaskWaterWupi>("Prefab/HideTask/FeiZhoushuitang", {0, 0, 6}, "pool");
    const auto full = pool->Owner().Find("FullWater");
    // The full water appears between 1.4 and 1.6 s after the showing.
    Seconds(1.4f);
    EXPECT_FALSE(full->IsActive());
    Seconds(0.2f);
    EXPECT_TRUE(full->IsActive());
    EXPECT_FALSE(pool->Owner().Find("EmptyWater")->IsActive());
    EXPECT_TRUE(full->Find("Surface")->Get<WaterScaler>()->IsEnabled());
    // A quarter of a second is far too short for the four-second rise, so reaching 0.8 here means
    // that the rise was skipped.
    Seconds(0.25f);
    EXPECT_FALSE(full->Find("Surface")->Get<WaterScaler>()->IsEnabled());
    EXPECT_FLOAT_EQ(full->Find("Surface")->Get<engine::SpriteRenderer>()->color.a, 0.8f);
}

}  // namespace
