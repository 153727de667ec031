/*
 * Carries SeeYouAgain from the meeting at the tree to the opened wall, with the stage in
 * HideTaskManager deciding what each place shows and which trigger it answers. The places find the
 * animals through their static instance, send them off with SetMustTarget after a pause, and watch
 * their distance in OnFrame. The home lets the pangolin go again afterwards, while the rock face
 * destroys both animals once they have arrived. The step to kBadgerOut is not made here, only
 * waited for.
 */
#include "quests/botswana/SeeYouAgain.h"

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/africa/HelpChuansanjia.h"

namespace {

using engine::Vec3;

// The line's stages.
constexpr int kUnmet = 0, kMet = 1, kFreed = 2, kHomeFound = 3, kBadgerOut = 4, kDug = 5;
// These belong to a second line, StrangeStone, which decides whether the dug wall is open.
constexpr int kStrangeStoneHeld = 1, kWallOpen = 2;

constexpr float kWalkSpeed = 3, kArrived = 0.1f, kChoiceSeconds = 3, kNearPlayer = 2, kSpotSpread = 3;
constexpr float kReached = 1, kSendAfter = 3, kUncoverAfter = 3, kArrivalCheckSeconds = 1.5f;
constexpr float kFirstWords = 3, kSecondWordsAfter = 3.5f, kSecondWords = 3;
constexpr Vec3 kBesidePangolin{0.5f, 0, 0};
// The offsets must stay shorter than kReached: an animal that stops 0.5 or 0.4 from the place
// passes the test for less than 1, but one sent further off than that might never count as
// arrived.
constexpr Vec3 kBeforeHome{0, 0, -0.5f}, kPangolinAtWall{0, 0, -0.5f}, kBadgerAtWall{0, 0, -0.4f};

constexpr Phrase kSeeYouAgain{"这不是那个在非洲的老朋友吗？", "這不是那個在非洲的老朋友嗎？", "What! See you again..."};
constexpr Phrase kWhyStuck{"我真是醉了，怎么会被困到树上的。", "我真是無語了，怎麽會被困到樹上的。",
                           "Why are you stuck in the tree?"};

int Stage(HideTask line = HideTask::SeeYouAgain) {
    return HideTaskManager::instance->GetTaskEnd(line);
}

// Height is ignored, and the woods have no lower limit in z.
bool InQuestWoods(Vec3 at) {
    return at.x > -19.8f && at.x < 145 && at.z < -80.6f;
}

engine::Ref<engine::Object> OwnerOf(const auto& follower) {
    return engine::Ref<engine::Object>(follower->Owner());
}

}  // namespace

void QuestFollower::Bind(engine::Fields& field) {
    field("anim", anim);
}

void QuestFollower::OnStart() {
    ChoseTarget();
}

void QuestFollower::ChoseTarget() {
    const Vec3 player = PeoplePlayer::instance->Position();
    // Outside the woods it stands still. Inside, it always sets off when more than 2 from the
    // player, and when nearer only on a roll of 7 or more. The new spot lies within 3 of the
    // player on each axis, so with him at x 10 it falls between 7 and 13.
    const bool goes = InQuestWoods(player) &&
                      (engine::Distance(player, Position()) > kNearPlayer || engine::Random::Range(0, 10) >= 7);
    if (goes) {
        targetPos = {player.x + engine::Random::Range(-kSpotSpread, kSpotSpread), 0,
                     player.z + engine::Random::Range(-kSpotSpread, kSpotSpread)};
        ToRun();
    } else {
        ToIdle();
    }
    timeBetween = kChoiceSeconds;
}

void QuestFollower::ToRun() {
    isIdle = false;
    anim->SetFloat("Speed", RunSpeed());
    Vec3 scale = Owner().Scale();
    // The sign of the x scale turns the animal: a target at greater x gives 1, any other gives -1.
    scale.x = targetPos.x > Position().x ? 1 : -1;
    Owner().SetScale(scale);
}

void QuestFollower::ToIdle() {
    isIdle = true;
    anim->SetFloat("Speed", 0);
}

void QuestFollower::OnStep() {
    const float step = kWalkSpeed * engine::Time::Delta();
    // While it is sent somewhere the choice timer stands still, so no new target can replace the
    // one given. Arriving only stops the animation; isIdle stays false, and after ResetMustTarget
    // the ordinary branch below settles it into idling.
    if (mustGoTarget) {
        Owner().SetPosition(engine::MoveTowards(Position(), targetPos, step));
        if (engine::Distance(Position(), targetPos) < kArrived) anim->SetFloat("Speed", 0);
        return;
    }
    timeBetween -= engine::Time::Delta();
    if (timeBetween < 0) ChoseTarget();
    if (isIdle) return;
    Owner().SetPosition(engine::MoveTowards(Position(), targetPos, step));
    if (engine::Distance(Position(), targetPos) < kArrived) ToIdle();
}

void QuestFollower::SetMustTarget(Vec3 mustPos) {
    // The target is set before ToRun, which reads it to choose the way the animal faces.
    targetPos = mustPos;
    ToRun();
    mustGoTarget = true;
}

void HideTaskBociwanaChuansanjiaFollow::OnCreate() {
    if (!instance) instance = this;
}

void HideTaskBociwanaChuansanjiaFollow::OnDestroy() {
    // Only the registered animal clears the slot, so destroying a second one leaves the first
    // still reachable.
    if (instance.Get() == this) instance = nullptr;
}

void HideTaskBociwanaMiguanFollow::OnCreate() {
    if (!instance) instance = this;
}

void HideTaskBociwanaMiguanFollow::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void HideTaskBociwanaChuansanjiaVelunderWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("tengtiaoObj", tengtiaoObj);
    field("chuansanjiaObj", chuansanjiaObj);
}

void HideTaskBociwanaChuansanjiaVelunderWupi::OnCreate() {
    if (!instance) instance = this;
}

void HideTaskBociwanaChuansanjiaVelunderWupi::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void HideTaskBociwanaChuansanjiaVelunderWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status, bool) {
    if (!TakeHostPlace(pos, scale, tag, status)) return;
    const int stage = Stage();
    // Any progress in this line is proof enough; otherwise the saved end of HelpChuansanjia must
    // be at least Freed.
    taskStart = stage > kUnmet || SqliteUtil::GetOneHideTaskEnd(HideTask::HelpChuansanjia) >= HelpChuansanjia::Freed;
    // At kUnmet the pangolin hangs here only if taskStart holds, at kMet it always does, and from
    // kFreed on the tree is empty.
    const bool stuck = stage == kMet || (stage == kUnmet && taskStart);
    chuansanjiaObj->SetActive(stuck);
    tengtiaoObj->SetActive(stuck);
}

void HideTaskBociwanaChuansanjiaVelunderWupi::OnTriggerEnter(engine::Collider&) {
    if (!taskStart || Stage() != kUnmet || OnlineConstants::IsSecondPlayer()) return;
    // Moving to kMet at once makes later entries fail the check above, so the words are spoken a
    // single time.
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::SeeYouAgain, kMet);
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kSeeYouAgain), kFirstWords);
    Start(SpeakNextWord());
}

engine::Sequence HideTaskBociwanaChuansanjiaVelunderWupi::SpeakNextWord() {
    // The first words last 3 seconds and these follow after 3.5, which leaves half a second
    // between them.
    co_await engine::Seconds(kSecondWordsAfter);
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kWhyStuck), kSecondWords);
}

void HideTaskBociwanaChuansanjiaVelunderWupi::SaveTheChuansanjia() {
    // Past kMet, BeShow keeps the pangolin and the vines hidden, which agrees with switching them
    // off here.
    HideTaskManager::instance->SetTaskToEnd(HideTask::SeeYouAgain, kFreed);
    chuansanjiaObj->SetActive(false);
    tengtiaoObj->SetActive(false);
    // It comes down where a load brings it back: beside the foot of its tree.
    engine::InstantiateAt("Prefab/HideTask/SeeYouAgain/BociwanaChuanSanjiaFollow", Position() + kBesidePangolin);
}

void HideTaskBociwanaMiguanHomeWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("hideGrassObj", hideGrassObj);
}

void HideTaskBociwanaMiguanHomeWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status, bool) {
    if (!TakeHostPlace(pos, scale, tag, status)) return;
    hideGrassObj->SetActive(Stage() < kHomeFound);
}

void HideTaskBociwanaMiguanHomeWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || Stage() != kFreed || isTriggerCsjCome) return;
    // Set before the wait, so that walking in and out during it does not start a second sequence.
    isTriggerCsjCome = true;
    Start(ChuansanjiaMustTarget());
}

engine::Sequence HideTaskBociwanaMiguanHomeWupi::ChuansanjiaMustTarget() {
    co_await engine::Seconds(kSendAfter);
    // Without the pangolin the home waits until a load brings it back.
    const auto pangolin = HideTaskBociwanaChuansanjiaFollow::instance;
    if (!pangolin) co_return;
    pangolin->SetMustTarget(Position() + kBeforeHome);
    csjTran = OwnerOf(pangolin);
}

void HideTaskBociwanaMiguanHomeWupi::OnFrame() {
    // During the three seconds before the pangolin is sent the flag is already set but csjTran is
    // still empty, so both are tested.
    if (!isTriggerCsjCome || !csjTran) return;
    if (engine::Distance(csjTran->Position(), Position()) >= kReached) return;
    // Both are cleared before GrassGone starts; otherwise each later frame with the pangolin near
    // would start it again.
    isTriggerCsjCome = false;
    csjTran = nullptr;
    Start(GrassGone());
}

engine::Sequence HideTaskBociwanaMiguanHomeWupi::GrassGone() {
    co_await engine::Seconds(kUncoverAfter);
    hideGrassObj->SetActive(false);
    HideTaskManager::instance->SetTaskToEnd(HideTask::SeeYouAgain, kHomeFound);
    // The instance is looked up afresh, since the pangolin may have gone during the wait.
    // Released, it follows the player again.
    if (HideTaskBociwanaChuansanjiaFollow::instance) HideTaskBociwanaChuansanjiaFollow::instance->ResetMustTarget();
}

void HideTaskBociwanaCsjMiguanStoneWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("csjMiguanEnterObj", csjMiguanEnterObj);
    field("stoneBox", stoneBox);
    field("stoneInObj", stoneInObj);
    field("hideTaskOpenWallObj", hideTaskOpenWallObj);
}

void HideTaskBociwanaCsjMiguanStoneWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    // The second player has the rock face whatever its status, and ShowLook always gives him the
    // closed wall.
    Owner().SetActive(OnlineConstants::IsSecondPlayer() || status == PlaceParam::kPresent);
    ShowLook();
}

void HideTaskBociwanaCsjMiguanStoneWupi::ShowLook() {
    // At kBadgerOut only the wall shows. At kDug with StrangeStone at 1 the entrance and stoneBox
    // join it, and at 2 stoneInObj takes the wall's place.
    const bool dug = !OnlineConstants::IsSecondPlayer() && Stage() > kBadgerOut;
    const bool open = dug && Stage(HideTask::StrangeStone) > kStrangeStoneHeld;
    csjMiguanEnterObj->SetActive(dug);
    stoneBox->SetActive(dug);
    stoneInObj->SetActive(open);
    hideTaskOpenWallObj->SetActive(!open);
}

void HideTaskBociwanaCsjMiguanStoneWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || peopleTriggerStone || OnlineConstants::IsSecondPlayer()) return;
    // The same trigger serves two steps: at kBadgerOut it calls the animals, and after the digging
    // it offers the buttons, provided the strange stone is held and the wall still shut.
    if (Stage() == kBadgerOut) {
        peopleTriggerStone = true;
        Start(ChuansanjiaMiguanMustTarget());
    } else if (Stage() > kBadgerOut && Stage(HideTask::StrangeStone) == kStrangeStoneHeld) {
        ShowButtons(true);
    }
}

void HideTaskBociwanaCsjMiguanStoneWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && !peopleTriggerStone) ShowButtons(false);
}

engine::Sequence HideTaskBociwanaCsjMiguanStoneWupi::ChuansanjiaMiguanMustTarget() {
    co_await engine::Seconds(kSendAfter);
    // An animal that is missing is sent nowhere; the other still comes, and the wall waits for a load.
    if (const auto pangolin = HideTaskBociwanaChuansanjiaFollow::instance) {
        pangolin->SetMustTarget(Position() + kPangolinAtWall);
        csjTran = OwnerOf(pangolin);
    }
    if (const auto badger = HideTaskBociwanaMiguanFollow::instance) {
        badger->SetMustTarget(Position() + kBadgerAtWall);
        miguanTran = OwnerOf(badger);
    }
}

bool HideTaskBociwanaCsjMiguanStoneWupi::HasArrived(const engine::Ref<engine::Object>& animal) const {
    return animal && engine::Distance(animal->Position(), Position()) < kReached;
}

void HideTaskBociwanaCsjMiguanStoneWupi::OnFrame() {
    if (!peopleTriggerStone) return;
    checkTime -= engine::Time::Delta();
    if (checkTime >= 0) return;
    // Arrivals are looked for every 1.5 seconds and remembered, so the animals need not be near at
    // the same check. Until they are sent the references are empty, which counts as not arrived.
    csjInBox = csjInBox || HasArrived(csjTran);
    miguanInBox = miguanInBox || HasArrived(miguanTran);
    checkTime = kArrivalCheckSeconds;
    if (!csjInBox || !miguanInBox) return;

    peopleTriggerStone = false;
    HideTaskManager::instance->SetTaskToEnd(HideTask::SeeYouAgain, kDug);
    // ShowLook reads the stage, so it must follow the change to kDug.
    ShowLook();
    // Destroying them also empties their instance slots through OnDestroy.
    if (csjTran) csjTran->Destroy();
    if (miguanTran) miguanTran->Destroy();
    csjTran = miguanTran = nullptr;
}

void HideTaskBociwanaCsjMiguanStoneWupi::ClickBtnOpenTheWall() {
    ShowButtons(false);
    HandWupingManager& hand = *HandWupingManager::instance;
    // The state is tested again at the click, and without a stone in hand nothing is spent. After
    // a success StrangeStone is at 2, so another click cannot take a second stone.
    if (Stage() < kDug || Stage(HideTask::StrangeStone) != kStrangeStoneHeld ||
        hand.GetHandThingNum(Wuping::BociwanaStrangeStone) <= 0) {
        LookTextManager::instance->ShowLookText("?");
        return;
    }
    hand.RemoveHandThing(Wuping::BociwanaStrangeStone, 1);
    HideTaskManager::instance->SetTaskToEnd(HideTask::StrangeStone, kWallOpen);
    // Called after the stage change, since StrangeStone at kWallOpen is what makes it swap the
    // wall for stoneInObj.
    ShowLook();
}
