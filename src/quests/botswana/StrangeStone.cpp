/*
 * Runs the strange stone line from the monkey's tree to the illusion stone, with the stage in
 * HideTaskManager as the thread between the pieces. The monkey trigger counts stones that reach it
 * and hands the flying to two stone components, and picking up the strange one raises the stage.
 * The Medusa stone reacts to blasts while the wall is open, and its breaking is what lets a
 * following monkey break the illusion. Two further triggers move the player back while the stage
 * is too low. The pieces read the stage afresh when something happens, so the order of the stage
 * numbers matters to the comparisons here.
 */
#include "quests/botswana/StrangeStone.h"

#include "animals/HideTaskMonkeyAction.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/CameraMove.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowArrow.h"
#include "player/throwing/ThrowBaozhu.h"
#include "player/throwing/ThrowStone.h"
#include "player/throwing/ThrowZuzi.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"

namespace {

using engine::Vec3;

// The line's stages.
constexpr int kThrowing = 0, kStoneHeld = 1, kWallOpen = 2, kMedusaBroken = 3, kIllusionBroken = 4;
constexpr int kBadgersDug = 5;

// The speed is in units per second, while kLanded is a height: a stone counts as down once its y
// is below it.
constexpr float kStoneSpeed = 11, kLanded = 0.1f;
// Seconds after the hit. The strange stone leaves at 0.6 and the monkey runs at 1.2, so the throw
// is over before it turns away.
constexpr float kThrowAfter = 0.6f, kStrangeRunAfter = 1.2f, kScaredRunAfter = 0.1f;
// These waits follow one another in MonkeyRunAway: after the third stone the monkey runs at 1.2 s,
// heads far off at 2.0 s and is hidden at 4.5 s.
constexpr float kRunFarAfter = 0.8f, kGoneAfter = 2.5f, kCrackAfter = 2.5f;
constexpr int kStonesForStrange = 3;
constexpr float kGazeSeconds = 1, kGazeHurt = 10, kMedusaWords = 2;
constexpr Vec3 kFarAway{2000, 0, 2000};
constexpr Vec3 kIllusionShift{-19.55f, 0, -20.33f};
constexpr Vec3 kBackFromBarrier{0, 0, -0.5f};

constexpr Phrase kMedusa{"美杜莎...", "美杜莎...", "Medusa..."};

int Stage(HideTask line = HideTask::StrangeStone) {
    return HideTaskManager::instance->GetTaskEnd(line);
}

Vec3 OnGround(Vec3 at) {
    return {at.x, 0, at.z};
}

/// A stone flies straight at its target; true once it is down.
bool FlyTo(engine::Object& stone, Vec3 target) {
    stone.SetPosition(engine::MoveTowards(stone.Position(), target, kStoneSpeed * engine::Time::Delta()));
    return stone.Position().y < kLanded;
}

}  // namespace

// The same object serves each ordinary throw: this puts it back at the start and wakes it, and
// OnStep hides it again on landing.
void HideTaskMonkeyThrowTheNormalStone::SetStoneShow(Vec3 start, Vec3 target) {
    Owner().SetPosition(start);
    Owner().SetActive(true);
    toTarget = target;
}

void HideTaskMonkeyThrowTheNormalStone::OnStep() {
    if (FlyTo(Owner(), toTarget)) Owner().SetActive(false);
}

void HideTaskMonkeyThrowTheStrangeStone::Bind(engine::Fields& field) {
    field("shadow", shadow);
    field("buttons", buttons);
}

// Leaves canPickUp as it is. Once that is set OnStep no longer moves the stone, so this serves a
// single throw, which isEnd in the monkey's trigger ensures.
void HideTaskMonkeyThrowTheStrangeStone::SetStoneShow(Vec3 start, Vec3 target) {
    Owner().SetPosition(start);
    Owner().SetActive(true);
    toTarget = target;
}

void HideTaskMonkeyThrowTheStrangeStone::OnStep() {
    // After landing this returns at once, so the landing steps below run one time.
    if (canPickUp || !FlyTo(Owner(), toTarget)) return;
    shadow->SetActive(true);
    Owner().SetPosition(OnGround(Owner().Position()));
    canPickUp = true;
    // It lands beside the player, who is then already inside its reach and would never step into it.
    const auto reach = Owner().Get<engine::SphereCollider>();
    // Both points are compared at height 0, so the player's own height does not count against the
    // reach.
    const Vec3 player = OnGround(PeoplePlayer::instance->Position());
    if (reach && Stage() == kThrowing && engine::Distance(player, Owner().Position()) < reach->Radius())
        buttons->SetActive(true);
}

// Entering while the stone is still in the air shows nothing; the landing step in OnStep makes up
// for that.
void HideTaskMonkeyThrowTheStrangeStone::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && canPickUp && Stage() == kThrowing) buttons->SetActive(true);
}

void HideTaskMonkeyThrowTheStrangeStone::OnTriggerExit(engine::Collider&) {
    buttons->SetActive(false);
}

void HideTaskMonkeyThrowTheStrangeStone::PickUpTheStrangeStone() {
    // Raising the stage is also what prevents a second award: a repeated call finds kStoneHeld,
    // adds nothing and merely hides the stone and its buttons.
    if (Stage() == kThrowing) {
        HandWupingManager::instance->AddHandThing(Wuping::BociwanaStrangeStone, 1);
        HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::StrangeStone, kStoneHeld);
        LookDetailNewManager::instance->GetOneWuping(Wuping::BociwanaStrangeStone, 1);
    }
    buttons->SetActive(false);
    Owner().SetActive(false);
}

void HideTaskMonekyTrigger::Bind(engine::Fields& field) {
    field("throwStoneTree", throwStoneTree);
    field("monkeyAction", monkeyAction);
    field("normalStone", normalStone);
    field("strangeStone", strangeStone);
}

// Stones one and two leave stoneNum at 1 and 2 and get an ordinary stone back. The third makes it
// 3, which is no longer below kStonesForStrange, so isEnd is set and later hits are ignored.
// Projectiles that belong to an NPC neither count nor scare.
void HideTaskMonekyTrigger::OnTriggerEnter(engine::Collider& other) {
    if (isEnd) return;
    engine::Object& thrown = other.Owner();
    if (const auto stone = thrown.Get<ThrowStone>()) {
        if (stone->belongNpc) return;
        stone->ResetStone();
        monkeyAction->ToThrow();
        if (++stoneNum < kStonesForStrange) {
            Start(ThrowNormalStone());
            return;
        }
        isEnd = true;
        Start(ThrowStrangeStone());
        // Runs alongside the throw rather than after it; only the two delays keep them in order.
        Start(MonkeyRunAway(kStrangeRunAfter));
    } else if (thrown.Get<ThrowZuzi>() || thrown.Get<ThrowArrow>() || thrown.Get<ThrowBaozhu>()) {
        // Reading belongNpc through Projectile lets one test serve all three kinds.
        if (thrown.Get<Projectile>()->belongNpc) return;
        isEnd = true;
        Start(MonkeyRunAway(kScaredRunAfter));
    }
}

engine::Sequence HideTaskMonekyTrigger::ThrowNormalStone() {
    co_await engine::Seconds(kThrowAfter);
    monkeyAction->ThrowToIdle();
    // The player's position is read after the wait, so the stone goes where the player stands at
    // the throw, not at the hit.
    normalStone->SetStoneShow(Position(), PeoplePlayer::instance->Position());
}

engine::Sequence HideTaskMonekyTrigger::ThrowStrangeStone() {
    co_await engine::Seconds(kThrowAfter);
    monkeyAction->ThrowToIdle();
    // One unit to the side, so that the stone comes down next to the player.
    strangeStone->SetStoneShow(Position(), PeoplePlayer::instance->Position() + Vec3(1, 0, 0));
}

engine::Sequence HideTaskMonekyTrigger::MonkeyRunAway(float waitTime) {
    co_await engine::Seconds(waitTime);
    // The tree is told before the monkey moves. The run then has two legs: one unit left at ground
    // height, then towards kFarAway until the monkey is hidden.
    throwStoneTree->SetMonkeyIsRun();
    monkeyAction->SetRunTarget({Position().x - 1, 0, Position().z});
    co_await engine::Seconds(kRunFarAfter);
    monkeyAction->SetRunTarget(kFarAway);
    co_await engine::Seconds(kGoneAfter);
    monkeyAction->Owner().SetActive(false);
}

void HideTaskMeidushaStoneWupi::Bind(engine::Fields& field) {
    BaseStayHurtWupi::Bind(field);
    field("liehengObj", liehengObj);
    field("shihuaObj", shihuaObj);
    field("hideTaskWall", hideTaskWall);
}

// Rebuilds the look from the stage and from medusaCracked. The crack is kept in the manager, so a
// stone shown again after one blast still needs just one more. If the place is not taken, nothing
// is changed.
void HideTaskMeidushaStoneWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status, bool) {
    if (!TakeHostPlace(pos, scale, tag, status)) return;
    const bool broken = Stage() >= kMedusaBroken;
    SetIntact(!broken);
    canToStone = !broken;
    hideTaskWall->SetActive(!broken);
    liehengShow = !broken && quests::HideTaskManager::instance->medusaCracked;
    liehengObj->SetActive(liehengShow);
}

void HideTaskMeidushaStoneWupi::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && canToStone) peopleIn = true;
}

void HideTaskMeidushaStoneWupi::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    peopleIn = false;
    if (peopleSeeMeidusha) Release();
}

void HideTaskMeidushaStoneWupi::OnFrame() {
    if (!peopleIn || !canToStone) return;
    checkTime -= engine::Time::Delta();
    if (checkTime < 0) {
        checkTime = kGazeSeconds;
        CheckStoneState();
    }
    if (peopleSeeMeidusha) shihuaObj->SetPosition(PeoplePlayer::instance->Position());
}

// To be caught, the player must have a smaller x than the stone and face right. Once held, neither
// is tested again: turning round does not help, and each check costs health until the player
// leaves the reach or the stone breaks. The check that catches also hurts.
void HideTaskMeidushaStoneWupi::CheckStoneState() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    if (!peopleSeeMeidusha) {
        if (Position().x <= player.Position().x || !player.Walk().GetFaceRight()) return;
        peopleSeeMeidusha = true;
        player.Walk().SetPetrified(true);
        player.ResetSpeed();
        shihuaObj->SetPosition(player.Position());
        shihuaObj->SetActive(true);
    }
    HealthManager::instance->CostTineng(TinengChange::HealthChange, kGazeHurt);
}

// SetDestory calls this whether or not anyone is held, so it must not rely on a hold being in
// progress.
void HideTaskMeidushaStoneWupi::Release() {
    peopleSeeMeidusha = false;
    PeoplePlayer::instance->Walk().SetPetrified(false);
    PeoplePlayer::instance->ResetSpeed();
    shihuaObj->SetActive(false);
}

// Takes effect only at kWallOpen exactly, on an intact stone, with both flags false. The first
// such blast shows the crack and returns; the next one breaks the stone and raises the stage.
void HideTaskMeidushaStoneWupi::SetDestory(bool isBig, bool collTrigger) {
    if (!afterObj || !IsIntact() || isBig || collTrigger || Stage() != kWallOpen) return;
    if (!liehengShow) {
        liehengObj->SetActive(true);
        liehengShow = quests::HideTaskManager::instance->medusaCracked = true;
        return;
    }
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kMedusa), kMedusaWords);
    HideTaskManager::instance->SetTaskToEnd(HideTask::StrangeStone, kMedusaBroken);
    // Clearing canToStone stops further gaze checks but does not end a hold already in progress;
    // Release does that.
    canToStone = false;
    Release();
    hideTaskWall->SetActive(false);
    liehengObj->SetActive(false);
    SetIntact(false);
}

void HideTaskBociwanaHuanjingWupi::Bind(engine::Fields& field) {
    BaseStayHurtWupi::Bind(field);
    field("liehengObj", liehengObj);
}

void HideTaskBociwanaHuanjingWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == PlaceParam::kPresent);
    // A second online player is not shown the crack here, whatever the stage.
    liehengObj->SetActive(!OnlineConstants::IsSecondPlayer() && Stage() > kMedusaBroken);
}

void HideTaskBociwanaHuanjingBack::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || Stage() > kMedusaBroken) return;
    // Player and camera move by the same vector, so the player keeps the same place in the view
    // and the jump does not show.
    PeoplePlayer::instance->Owner().Translate(kIllusionShift);
    if (CameraMove::instance) CameraMove::instance->Owner().Translate(kIllusionShift);
}

void HideTaskBociwanaHuangjingMonkeyBroken::Bind(engine::Fields& field) {
    field("liehengObj", liehengObj);
}

// Needs the stage just after the Medusa stone and a monkey that is following. With no monkey, or
// one that is not following, nothing changes and the player can come back with it.
void HideTaskBociwanaHuangjingMonkeyBroken::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || Stage() != kMedusaBroken) return;
    const engine::Ref<HideTaskMonkeyAction> monkey = PeoplePlayer::instance->Around().Monkey();
    if (!monkey || !monkey->isFollowPeople) return;
    // Raised before the wait for the crack, so entering again meanwhile cannot start the scene
    // twice.
    HideTaskManager::instance->SetTaskToEnd(HideTask::StrangeStone, kIllusionBroken);
    monkey->MonkeyBrokenTheHuanjing();
    Start(TheStoneBroken());
}

engine::Sequence HideTaskBociwanaHuangjingMonkeyBroken::TheStoneBroken() {
    co_await engine::Seconds(kCrackAfter);
    liehengObj->SetActive(true);
}

void HideTaskBociwanaBadboyMoveTrigger::Bind(engine::Fields& field) {
    field("startPoint", startPoint);
}

void HideTaskBociwanaBadboyMoveTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    // Both lines must be far enough: SeeYouAgain at 5 with this line at 1 still sends the player
    // back.
    if (Stage(HideTask::SeeYouAgain) >= kBadgersDug && Stage() >= kWallOpen) return;
    PeoplePlayer::instance->Owner().SetPosition(startPoint->Position() + kBackFromBarrier);
}
