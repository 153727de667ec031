/*
 * Checks the avatar that shows an online partner in the local player's level. The fixture puts a
 * second PeoplePlayer beside the local one, and the tests feed it what would come from the
 * partner: positions, things in hand, actions and messages. They check that it acts on these by
 * itself, that the local player's tools and state stay as they were, and that numbers out of range
 * do no harm. The last test covers the chat phrases of SkillManager.
 */
#include "SurvivorTest.h"
#include "core/Constants.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphics.h"
#include "hud/LookTextManager.h"
#include "online/PlayerMessages.h"
#include "player/skills/SkillManager.h"
#include "player/tools/CountedTools.h"

namespace {

class AvatarTest : public SurvivorTest {
protected:
    // The base class comes first, because the partner is placed 2 units from the local player, who
    // must already exist. The 7 is the id under which a later test keeps his character.
    void SetUp() override {
        SurvivorTest::SetUp();
        partner = engine::Instantiate<PeoplePlayer>(Constants::OnlineRoleBody(1));
        partner->SetThePeopleNpc(Player().Position() + engine::Vec3(0, 0, -2), 7);
    }

    engine::Ref<PeoplePlayer> partner;
};

// The near target is 2 units to the left: he is walking after half a second and idle a second
// later. The far one is 25 units off and is reached in a single frame, at exactly the given
// position.
TEST_F(AvatarTest, WalksToANearTargetAndJumpsToAFarOne) {
    const engine::Vec3 near = partner->Position() - engine::Vec3(2, 0, 0), far = near + engine::Vec3(25, 0, 0);
    partner->AsAvatar().SetOnlinePosotion(near);
    Seconds(0.5f);
    EXPECT_EQ(partner->CurrentClip(), "walk");
    EXPECT_FALSE(partner->Walk().GetFaceRight());
    Seconds(1);
    EXPECT_EQ(partner->CurrentClip(), "idle");

    partner->AsAvatar().SetOnlinePosotion(far);
    Frames();
    EXPECT_EQ(partner->Position(), far);
}

TEST_F(AvatarTest, LeavesTheLocalPlayersToolsAndWaterAlone) {
    Tools().toolFish->SetSaveDataEnable(3);
    // With just one cast left, a cast wrongly charged for the avatar's ToFishing would show at
    // once as 0.
    PlaceManager::instance->TakeNewFishingRod(1);
    Tools().GetHuobaStart();
    Tools().Switch(HandThing::FishingRod);

    partner->AsAvatar().SetHandThingServerToNpc({.handId = 6, .handFire = true});
    using enum OnlineActionType;
    for (const auto action : {ToCaiji, ToFishing, ToRun, ToSwim, ToNotSwim})
        partner->AsAvatar().SetActionTypeServerToNpc(action);
    // Sends the avatar to the pond, so that wading on his side would show if it reached the local
    // player.
    partner->AsAvatar().SetOnlinePosotion({-11.5f, 0, -24});
    Seconds(4);

    EXPECT_FALSE(partner->InHands().IsHuobaInHand() || partner->Line().IsCasting());
    EXPECT_EQ(PlaceManager::instance->FishingCastsLeft(), 1);
    EXPECT_EQ(Player().InHands().Held(), HandThing::FishingRod);
    EXPECT_TRUE(Player().InHands().IsHuobaInHand());
    EXPECT_FALSE(Player().Water().IsWading());
}

TEST_F(AvatarTest, WalkingIntoACollapsedPartnerTriesToFeedHim) {
    PlaceManager::instance->KeepPartnerCharacter(7, {.healthData = "0,300,100,80"});
    partner->Condition().SetCollapsed(true);
    // Starts the local player 0.3 units in front of the partner and steers him straight at him.
    // OnStep is called directly, so the contact comes from these ten steps.
    const auto walkIntoHim = [&] {
        Player().Owner().SetPosition(partner->Position() + engine::Vec3(0, 0, 0.3f));
        Player().Walk().Steer(0, -1);
        for (int step = 0; step < 10; ++step) Player().OnStep();
        Frames();
    };
    Player().CheckIfInYingdiIdle();
    walkIntoHim();
    // The first try fails for lack of food and shows a text. It also starts a wait, which is why
    // the second try fails although food is now in the bag. Two seconds later the third one
    // succeeds and uses the food up.
    EXPECT_TRUE(partner->Condition().HasCollapsed());
    EXPECT_TRUE(LookTextManager::instance->IsShowing());

    Bag().AddHandThing(Wuping::DalongxiaCanEat, 1);
    walkIntoHim();
    EXPECT_TRUE(partner->Condition().HasCollapsed()) << "it is too soon for another try";
    Seconds(2);
    walkIntoHim();
    EXPECT_FALSE(partner->Condition().HasCollapsed());
    EXPECT_EQ(Held(Wuping::DalongxiaCanEat), 0);
}

// The partner's pick-up reaches his avatar as a message, and shows the picture that the thing has on the ground
// here; a thing of a kind that lies nowhere here shows none.
TEST_F(AvatarTest, APickUpShowsThePictureThatTheThingHasOnTheGroundHere) {
    OnlineManager& online = *OnlineManager::instance;
    // The messages below are applied without naming an avatar, so the manager has to know which
    // one is the partner.
    online.npcPlayer = partner;
    const engine::Sprite log = engine::Sprite::Load("IconUI/moon");
    // Both kinds are cleared first, as the level may have registered pictures of its own. Only
    // FireWood gets one back; the moon serves merely because it is a picture that can be told from
    // none.
    online.floorSprites.erase(Wuping::FireWood);
    online.floorSprites.erase(Wuping::Digua);
    online.RegisterOnlineFloorSprite(Wuping::FireWood, log);
    const auto carried = [&] { return partner->Owner().Find("CarrySprite")->Get<engine::SpriteRenderer>()->sprite; };

    OnlinePlayerData data;
    using enum OnlineActionType;
    player_messages::ActionWithWuping{{ToPickUp, Wuping::Digua}}.Apply(data);
    EXPECT_EQ(carried(), engine::Sprite{});
    player_messages::ActionWithWuping{{ToPickUp, Wuping::FireWood}}.Apply(data);
    EXPECT_EQ(carried(), log);
    EXPECT_EQ(partner->AsAvatar().LastAction(), ToPickUp);
    player_messages::Action{ToEndPickUp}.Apply(data);
    EXPECT_EQ(carried(), engine::Sprite{});
}

// An unknown tool number still shows the OpenThing picture, as the message also names a thing. The
// phrases -1 and 7 are dropped, so no speech line appears.
TEST_F(AvatarTest, NumbersOutOfRangeAreHarmless) {
    partner->AsAvatar().SetHandThingServerToNpc({.handId = -3});
    partner->AsAvatar().SetDefaultToolServerToNpc({.toolId = 99, .wp = Wuping::FireWood});
    EXPECT_TRUE(Shows("OpenThing", *partner));
    partner->AsAvatar().OnlineNpcToThrow(5, 1, 1);
    SkillManager::instance->StartTalk(-1, 0, false);
    SkillManager::instance->StartTalk(7, 0, false);
    EXPECT_FALSE(engine::Scenes::Find("Talk0")->IsActive());
}

TEST_F(AvatarTest, AFourthPhraseReplacesTheFirstAndSpeakingLocksTheList) {
    SkillManager& chat = *SkillManager::instance;
    for (const int phrase : {0, 1, 2}) chat.StartTalk(phrase, 1, false);
    // Three phrases fill the lines, so the fourth goes back to Talk0 and replaces the oldest.
    chat.ChoseTalkOrder(6);
    EXPECT_EQ(engine::Scenes::Find("Talk0/TalkText")->Get<engine::Text>()->text, ": OK!");

    const auto list = engine::Scenes::Find("OnlineTalkList");
    chat.OpenOnlineTask();
    // He has just spoken, so the list refuses to open. It opens 4.1 seconds later, and closes by
    // itself within the 5.1 seconds after that.
    EXPECT_FALSE(list->IsActive());
    Seconds(4.1f);
    chat.OpenOnlineTask();
    EXPECT_TRUE(list->IsActive());
    Seconds(5.1f);
    EXPECT_FALSE(list->IsActive());
}

}  // namespace
