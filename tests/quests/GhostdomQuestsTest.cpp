/*
 * Takes the FindAolufei line on level 12 through its stages with the woman, the ghost's place and
 * the hidden sprites, and also checks the music player that belongs to them. A test usually raises
 * the stage, shows a prefab near the player and either walks him into its trigger with StandAt or
 * calls the object's method directly. It then waits out the talk and compares stage, bag, the
 * player's lock and the visible parts. Stage and Raise mean FindAolufei unless another line is
 * given, as the OldManAgain test does.
 */
#include <set>
#include <string>
#include <vector>

#include "animals/family/SefraManager.h"
#include "animals/family/SefraPlayer.h"
#include "engine/Enum.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphics.h"
#include "hud/LookTextManager.h"
#include "level/sound/HideTaskYoulidisiMusic.h"
#include "level/sound/ScenePlayBackSound.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/ghostdom/HideTaskAolufeiWupi.h"
#include "quests/ghostdom/HideTaskMusicSignWupi.h"
#include "quests/ghostdom/HideTaskYoulidisiStoneWupi.h"
#include "support/LevelTest.h"

namespace {

using engine::Vec3;
using enum Wuping;

constexpr int kGhostdom = 12;
// How long her talks and the ghost's first one last, with the wait before them.
constexpr float kFirstTalk = 1 + 38.5f, kLastTalk = 2 + 23, kGhostTalk = 5 + 2 + 38.5f;

// The line's objects, shown beside the player at the start of the shipped map, where nothing of the line stands.
class GhostdomQuestsTest : public LevelTest {
protected:
    void SetUp() override { EnterLevel(kGhostdom); }

    static int Stage(HideTask line = HideTask::FindAolufei) { return HideTaskManager::instance->GetTaskEnd(line); }
    static void Raise(int stage, HideTask line = HideTask::FindAolufei) {
        HideTaskManager::instance->SetTaskToEnd(line, stage);
    }
    static PeoplePlayer& Player() { return *PeoplePlayer::instance; }
    static HandWupingManager& Hand() { return *HandWupingManager::instance; }

    // `name` serves twice, as the prefab's name under Youlidisi and as the name handed to BeShow.
    // T has to be on the prefab's root, since Get is called on the new object itself.
    template <class T>
    engine::Ref<T> Show(std::string_view name, Vec3 offset) {
        const Vec3 at = Player().Position() + offset;
        const auto object = engine::InstantiateAt(std::string("Prefab/HideTask/Youlidisi/") + std::string(name), at);
        object->Get<T>()->BeShow(at, 1, name, PlaceParam::kPresent, false);
        Frames(2);
        return object->Get<T>();
    }
    /// Walks in from far away, so that the trigger hears him come.
    void StandAt(Vec3 point) {
        // The two frames spent 20 units away let him leave a trigger he may already stand in.
        // Tests call this several times with the same point, and without the detour the later
        // calls would be no new arrival.
        Player().Owner().SetPosition(point + Vec3(0, 0, -20));
        Frames(2);
        Player().Owner().SetPosition(point);
        Frames(2);
    }
    // `part` may be a path such as "Tree/Beads". It has to name an existing child, because the
    // result of Find is used at once.
    static bool Shows(const engine::Component& thing, std::string_view part) {
        return thing.Owner().Find(part)->IsActive();
    }
};

TEST_F(GhostdomQuestsTest, TheWomanWaitsForAFreePlayerAndAtTheEndTakesEveryHarpAndBeadsAndTurnsToStone) {
    const auto woman = Show<HideTaskYoulidisiStoneWupi>("YoulidisiStone", {12, 0, 0});
    const Vec3 before = woman->Position() + Vec3(-1.6f, 0, 0);

    // The hunt is the only obstacle here: after ChaseEnds the same approach to the same point
    // raises the stage from 0 to 1.
    Player().Mind().ChaseBegins();
    StandAt(before);
    EXPECT_EQ(Stage(), 0) << "an animal hunts him";
    Player().Mind().ChaseEnds();
    StandAt(before);
    EXPECT_EQ(Stage(), 1);
    EXPECT_TRUE(Player().Mind().IsLocked());
    Seconds(kFirstTalk);
    EXPECT_FALSE(Player().Mind().IsLocked()) << "the first talk lets him go";

    // Jumps straight to the handover stage; the steps between are covered by the tests of the
    // ghost and the sprites.
    Raise(6);
    Hand().AddHandThing(Shuqin, 1);
    // A refused handover must also leave the player unlocked, or he could not go and fetch the
    // missing beads.
    StandAt(before);
    EXPECT_EQ(Stage(), 6) << "without the beads";
    EXPECT_EQ(Hand().GetHandThingNum(Shuqin), 1);
    EXPECT_FALSE(Player().Mind().IsLocked());

    // Two more harps make three in the bag. The handover takes all three together with the beads,
    // not just the one it asks for.
    Hand().AddHandThing(Shuqin, 2);
    Hand().AddHandThing(Fozhu, 1);
    StandAt(before);
    EXPECT_EQ(Stage(), 7);
    EXPECT_EQ(Hand().GetHandThingNum(Shuqin), 0);
    EXPECT_EQ(Hand().GetHandThingNum(Fozhu), 0);
    EXPECT_TRUE(Shows(*woman, "Harp") && Shows(*woman, "Beads"));
    // The last talk takes 2 + 23 = 25 seconds, and the further 1.1 leave time for the stone's
    // alpha to reach the full 1 checked below.
    Seconds(kLastTalk + 1.1f);
    EXPECT_FALSE(Player().Mind().IsLocked());
    EXPECT_TRUE(Shows(*woman, "stone"));
    EXPECT_FALSE(Shows(*woman, "woman"));
    EXPECT_FLOAT_EQ(woman->Owner().Find("stone")->Get<engine::SpriteRenderer>()->color.a, 1);
}

TEST_F(GhostdomQuestsTest, WhileSheWaitsSheIsFoundAsleepOnceAndHearingOfHimWakesHerForOneRemarkMore) {
    const auto bubble = [] { return engine::Scenes::Find("TextEnity/Text")->Get<engine::Text>()->text; };
    const auto sayingNothing = [&] {
        // The 2.2 seconds outlast one remark. The bubble has to be gone before the next approach,
        // or the old remark would pass for a new one.
        Seconds(2.2f);
        EXPECT_FALSE(LookTextManager::instance->IsShowing());
    };
    // Stages 0, 2 and 6 are left out because there an approach can move the quest on: she talks at
    // 0 and 2 and takes harp and beads at 6.
    for (const int stage : {1, 3, 4, 5}) {
        Raise(stage);
        const auto woman = Show<HideTaskYoulidisiStoneWupi>("YoulidisiStone", {12, 0, 0});
        const Vec3 before = woman->Position() + Vec3(-1.6f, 0, 0);
        StandAt(before);
        EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "at " << stage;
        EXPECT_EQ(bubble(), "She seems to have fallen asleep.") << "at " << stage;
        EXPECT_EQ(Stage(), stage);
        EXPECT_FALSE(Player().Mind().IsLocked());
        sayingNothing();
        StandAt(before);
        EXPECT_FALSE(LookTextManager::instance->IsShowing()) << "found asleep again at " << stage;

        if (stage == 1) {
            // Told of his death, she talks, and falls asleep again afterwards.
            Raise(2);
            // The same woman has already made her remark at stage 1. Stage 2 makes her talk and
            // moves the line to 3, after which the remark is due once again.
            StandAt(before);
            EXPECT_EQ(Stage(), 3);
            // Steps a second at a time until the talk unlocks him, so its length need not be known
            // here. The bound of 120 keeps a lock that never opens from hanging the test.
            for (int second = 0; second < 120 && Player().Mind().IsLocked(); ++second) Seconds(1);
            sayingNothing();
            StandAt(before);
            EXPECT_EQ(bubble(), "She seems to have fallen asleep.");
            EXPECT_EQ(Stage(), 3);
        }
        // Each round needs a woman who has not spoken yet. The old one is removed so that she
        // cannot answer at the same spot in the next round.
        woman->Owner().Destroy();
        Frames(2);
    }
}

TEST_F(GhostdomQuestsTest, TheBeadsOfARopeAnd22BodhiFruitsCallTheGhostWhoTakesAllFourStrings) {
    Raise(0);
    const auto place = Show<HideTaskAolufeiWupi>("Aolufei", {12, 0, 0});
    EXPECT_FALSE(place->Owner().Get<engine::Collider>()->IsEnabled()) << "nothing to find before she asks";

    Raise(3);
    // The place was shown at stage 0, so after the raise it is told to look at the stage again;
    // until then its collider was off and no approach could be noticed.
    place->CheckWupingsShow();
    StandAt(place->Position() + Vec3(0, 0, -1.5f));
    EXPECT_TRUE(Shows(*place, "FozhuBtn"));
    Hand().AddHandThing(ShuLine, 1);
    // One fruit short of 22. The attempt must take nothing, so the 21 are still there when the
    // last one is added.
    Hand().AddHandThing(PutiGuo, 21);
    place->PutFozhuOnTree();
    EXPECT_EQ(Stage(), 3);
    EXPECT_EQ(Hand().GetHandThingNum(PutiGuo), 21);

    Hand().AddHandThing(PutiGuo, 1);
    place->PutFozhuOnTree();
    EXPECT_EQ(Stage(), 4);
    EXPECT_EQ(Hand().GetHandThingNum(ShuLine) + Hand().GetHandThingNum(PutiGuo), 0);
    EXPECT_TRUE(Shows(*place, "Tree/Beads"));
    EXPECT_TRUE(Player().Mind().IsLocked());
    // The ghost comes about five seconds after the beads are laid; 0.1 second later he is active
    // but still mostly transparent.
    Seconds(5.1f);
    EXPECT_TRUE(Shows(*place, "Ghost"));
    EXPECT_LT(place->Owner().Find("Ghost/Look")->Get<engine::SpriteRenderer>()->color.a, 0.5f) << "fading in";
    // kGhostTalk is 5 + 2 + 38.5 = 45.5 seconds counted from the laying of the beads. With 5.1
    // already waited, the remaining 40.5 end at 45.6, just after the talk.
    Seconds(kGhostTalk - 5);
    EXPECT_FALSE(Player().Mind().IsLocked());
    EXPECT_TRUE(Shows(*place, "QinxianBtn"));

    Hand().AddHandThing(MusicSign1, 1);
    // The second MusicSign2 brings the number of strings to four with only three kinds. The
    // refusal below shows that each kind is needed and that a spare does not stand in for a
    // missing one.
    Hand().AddHandThing(MusicSign2, 2);
    Hand().AddHandThing(MusicSign3, 1);
    place->PutFourQinxian();
    EXPECT_EQ(Stage(), 4);
    EXPECT_EQ(Hand().GetHandThingNum(MusicSign2), 2);
    Hand().AddHandThing(MusicSign4, 1);
    place->PutFourQinxian();
    EXPECT_EQ(Stage(), 5);
    for (const Wuping sign : {MusicSign1, MusicSign2, MusicSign3, MusicSign4}) {
        // The spare MusicSign2 goes too: the bag held two of them, and none is left.
        EXPECT_EQ(Hand().GetHandThingNum(sign), 0) << engine::NameOf(sign);
    }
    EXPECT_TRUE(Shows(*place, "Harp/strings"));
    Seconds(2.5f + 3.1f);
    EXPECT_FALSE(Shows(*place, "Ghost")) << "gone into the beads";
    EXPECT_TRUE(Shows(*place, "ShuqinBtn"));

    // One free place in the bag is not enough for harp and beads; the button waits.
    Hand().AddHandThing(BigLeaf, Hand().Contents().Capacity() - Hand().Contents().Units() - 1);
    place->GetFozhuShuqing();
    EXPECT_EQ(Stage(), 5);
    EXPECT_TRUE(Shows(*place, "ShuqinBtn"));
    // Taking one leaf out frees a second place, so harp and beads now both fit. The refused
    // attempt left the stage at 5 and the button in place, and the same call can simply be made
    // again.
    Hand().RemoveHandThing(BigLeaf, 1);
    place->GetFozhuShuqing();
    EXPECT_EQ(Stage(), 6);
    EXPECT_EQ(Hand().GetHandThingNum(Shuqin), 1);
    EXPECT_EQ(Hand().GetHandThingNum(Fozhu), 1);
    EXPECT_FALSE(Shows(*place, "ShuqinBtn") || Shows(*place, "Harp") || Shows(*place, "Tree/Beads"));
}

TEST_F(GhostdomQuestsTest, TheWifesOfferOfTheBoyRisesAboveTheHarpsButtonWhereverSheStands) {
    Raise(5);
    const auto place = Show<HideTaskAolufeiWupi>("Aolufei", {12, 0, 0});
    // The family comes in carrying the boy.
    Seconds(2.1f);
    const engine::Object& harpButton = *place->Owner().Find("GetFozhuShuqinBtn");
    const engine::Object& boyButton = *SefraPlayer::instance->Owner().Find("HungToviBtn");
    const engine::View view;
    // Where her button, 2.4 over her feet, would lie on the harp's, 1.5 over the musician.
    const Vec3 onTheHarp = place->Position() + Vec3(0.2f, 0, -1.1f);
    // Beside her, so that she offers the boy: once nearer to him than the musician, once farther.
    for (const Vec3 him : {Vec3(0.9f, 0, 0.3f), Vec3(-0.4f, 0, 0.9f)}) {
        StandAt(onTheHarp + him);
        for (int frame = 0; frame < 50; ++frame) {
            // Setting her position before each frame keeps her from walking off while her button
            // finds its place.
            SefraPlayer::instance->Owner().SetPosition(onTheHarp);
            Frames();
        }
        ASSERT_TRUE(harpButton.IsActive() && boyButton.IsActive());
        // The harp's button lies at (0.2, 1.5, -0.2) from the musician. Hers, 2.4 over feet at z
        // -1.1, has the same height plus depth, 1.5 - 0.2 = 2.4 - 1.1 = 1.3, so one of them has to
        // give way, and it must not be this one.
        EXPECT_NEAR(view.Flatten(harpButton.Position() - place->Position()).y, view.Flatten({0.2f, 1.5f, -0.2f}).y,
                    0.01f)
            << "the quest's button keeps its place";
        const engine::Vec2 apart = glm::abs(view.Flatten(boyButton.Position() - harpButton.Position()));
        EXPECT_GT(std::max(apart.x, apart.y), 0.9f) << "faces apart";
        for (const engine::Object* button : {&harpButton, &boyButton}) {
            EXPECT_EQ(PressedAt(*button), button) << button->name << " covered";
        }
    }
}

TEST_F(GhostdomQuestsTest, TheGhostTellsOfTheFluteOnceAVisitAndMovesTheOldMansLineOnOnlyFromFour) {
    Raise(4);
    // Stage 3 is too early and stays, 4 goes to 5, and 5 stays although the ghost still speaks.
    // Speaking and moving the line on are thus checked separately.
    const struct { int before, after; } kVisits[] = {{3, 3}, {4, 5}, {5, 5}};
    for (const auto [before, after] : kVisits) {
        Raise(before, HideTask::OldManAgain);
        const auto place = Show<HideTaskAolufeiWupi>("Aolufei", {12, 0, 0});
        StandAt(place->Position() + Vec3(0, 0, -1.5f));
        EXPECT_EQ(Stage(HideTask::OldManAgain), after) << "from " << before;
        Seconds(0.6f);
        EXPECT_EQ(LookTextManager::instance->IsShowing(), before >= 4) << "from " << before;
        // Lets his words run out before the place is destroyed, so that no bubble is left over to
        // be counted for the next visit.
        Seconds(10);
        place->Owner().Destroy();
        Frames(2);
    }
}

TEST_F(GhostdomQuestsTest, AFlutePlayedByTwoHiddenSpritesFindsOnlyTheFirstAndAFoundOneStaysHidden) {
    Raise(4);
    const auto first = Show<HideTaskMusicSignWupi>("Music1Wupi", {5, 0, 0});
    const auto second = Show<HideTaskMusicSignWupi>("Music2Wupi", {6, 0, 0});
    // The point is equally far from both sprites, 0.5 along x and 2 along z, so nearness cannot
    // decide which of them answers.
    const Vec3 between = Player().Position() + Vec3(5.5f, 0, 2);
    HideTaskManager::instance->CheckMusicCome(between);
    EXPECT_TRUE(Shows(*first, "Sign"));
    EXPECT_FALSE(Shows(*second, "Sign"));
    Seconds(3.1f);
    EXPECT_FALSE(Shows(*first, "Sign"));
    EXPECT_EQ(Hand().GetHandThingNum(MusicSign1), 1);
    EXPECT_EQ(HideTaskManager::instance->getMusicSignList, std::vector<std::string>{"1"});

    // The same tune at the same point now reaches the second sprite, because the first is already
    // on the found list and no longer stands in its way.
    HideTaskManager::instance->CheckMusicCome(between);
    EXPECT_TRUE(Shows(*second, "Sign"));
    Seconds(3.1f);
    EXPECT_EQ(Hand().GetHandThingNum(MusicSign2), 1);

    // Shown again, as after a load, a found sprite does not answer; the list decides, not the bag.
    Hand().RemoveHandThing(MusicSign1, 1);
    first->BeShow(first->Position(), 1, "again", PlaceParam::kPresent, false);
    // Asked at its own position, so distance cannot be the reason for the refusal. The string was
    // taken out of the bag just before, which leaves the found list as the only record.
    EXPECT_FALSE(first->CheckSign(first->Position()));
    EXPECT_FALSE(Shows(*first, "Sign"));
    // Nothing gives a waiting sprite away before the flute finds it.
    EXPECT_FALSE(Shows(*Show<HideTaskMusicSignWupi>("Music3Wupi", {-5, 0, 0}), "Sign"));
}

TEST_F(GhostdomQuestsTest, TheFourSpritesAreNamedByOneDigitEach) {
    std::set<std::string> orders;
    for (const std::string_view name : {"Music1Wupi", "Music2Wupi", "Music3Wupi", "Music4TreeWupi"}) {
        const std::string order = Show<HideTaskMusicSignWupi>(name, {-8, 0, 0})->signOrder;
        EXPECT_THAT(order, testing::MatchesRegex("[1-9]")) << name;
        orders.insert(order);
    }
    // The set drops duplicates, so four entries mean four different orders. Found sprites are
    // remembered by order, and two sharing one would be marked as found together.
    EXPECT_EQ(orders.size(), 4);
}

TEST_F(GhostdomQuestsTest, AStoryTuneSilencesTheLevelsMusicUntilItEndsAndOneAskedForMeanwhileIsDroppedWithItsPlayer) {
    const auto play = [] {
        const auto player = engine::Instantiate("Prefab/HideTask/Youlidisi/YldsMusic");
        player->Get<HideTaskYoulidisiMusic>()->PlayAolufeiMusic();
        return player;
    };
    const auto& levelMusic = *ScenePlayBackSound::instance->Owner().Get<engine::AudioSource>();
    // The order of these two declarations matters: `playing` is started first and holds the music,
    // so `refused` is the one that comes too late.
    const auto playing = play(), refused = play();
    Frames(2);
    // A reference to a destroyed object tests as false. That is how the dropped player is told
    // from the one still playing, and later how the end of the first is noticed.
    EXPECT_TRUE(playing);
    EXPECT_FALSE(refused);
    EXPECT_EQ(levelMusic.volume, 0);
    // The clip's length is read while its player still exists; the 1.1 seconds on top cover the
    // player's removal and the return of the level's music to full volume.
    Seconds(playing->Get<engine::AudioSource>()->clip.Length() + 1.1f);
    EXPECT_FALSE(playing);
    EXPECT_EQ(levelMusic.volume, 1);
    EXPECT_TRUE(ScenePlayBackSound::instance->CanPlayMusic());
}

TEST_F(GhostdomQuestsTest, TheFlutesTuneLeavesTheLevelsMusicAloneAndItsPlayerGoesAfterIt) {
    const auto player = engine::Instantiate("Prefab/HideTask/Youlidisi/YldsMusic");
    const float seconds = player->Get<HideTaskYoulidisiMusic>()->PlayChibaSound();
    EXPECT_GT(seconds, 0);
    Frames(2);
    EXPECT_EQ(ScenePlayBackSound::instance->Owner().Get<engine::AudioSource>()->volume, 1);
    EXPECT_TRUE(ScenePlayBackSound::instance->CanPlayMusic()) << "a story tune may begin meanwhile";
    // PlayChibaSound gives the tune's length, and the player outlives it by about a second: it is
    // still there 0.9 second after the end and gone 0.2 second later.
    Seconds(seconds + 0.9f);
    EXPECT_TRUE(player);
    Seconds(0.2f);
    EXPECT_FALSE(player);
}

}  // namespace
