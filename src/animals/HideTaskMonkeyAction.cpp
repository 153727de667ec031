/*
 * Runs the quest monkey, which can follow the player, trade a mango for the pangolin's freedom or
 * break the illusion stone, and then runs off and disappears. OnStep does the moving: it steps
 * towards `runTarget` while `isRun` is set. The scenes are timed sequences that merely set new
 * targets and do not wait for arrival, so their delays must leave time for each run. Clearing
 * `canShow` ends the monkey's part, as the entry points and the helper's world object test it. The
 * two world objects at the end show a monkey according to quest stage and time of day.
 */
#include "animals/HideTaskMonkeyAction.h"

#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "hud/LookImageFollowManager.h"
#include "hud/LookTextManager.h"
#include "level/DayManager.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "progress/HideTaskManager.h"

namespace {

using engine::Vec3;

constexpr float kRunSpeed = 6, kArrived = 0.1f, kGroundedBelow = 0.5f;
constexpr float kLookRoundSeconds = 2, kFollowChoiceSeconds = 2, kFollowSeconds = 30;
constexpr float kRunFarAfter = 0.8f, kGoneAfter = 2.5f, kBreakSeconds = 2.5f;
constexpr float kBegAfter = 2, kTakeAfter = 2, kClimbAfter = 3, kFreeAfter = 3;
constexpr float kOffsetToPlayer = 1.5f, kNearPlayer = 2, kSpotSpread = 3;
constexpr Vec3 kFarAway{2000, 0, 2000};
constexpr Vec3 kPangolinBranch{55.89f, 2.209f, -134.139f};
constexpr Vec3 kIllusionStone{130.71f, 2.814f, -144.639f};

// The stages that show the helping monkey.
constexpr int kWantsMango = 1, kPangolinHome = 5, kLastFollowStage = 3, kBeforeStrangeStone = 0;

constexpr Phrase kAmazing{"好厉害的猴子...", "好厲害的猴子...", "Amazing monkey..."};

int StageOf(HideTask line) {
    return HideTaskManager::instance->GetTaskEnd(line);
}

bool IsDay() {
    return !DayManager::instance->IfGhostShow();
}

/// The woods south of the delta, where the followers walk with the player.
bool InQuestWoods(Vec3 at) {
    return at.x > -19.8f && at.x < 145 && at.z < -80.6f;
}

}  // namespace

void HideTaskMonkeyAction::Bind(engine::Fields& field) {
    field("anim", anim);
    field.Optional("bodyTran", bodyTran);
    field("shadowObj", shadowObj);
    field.Optional("monkeyAudio", monkeyAudio);
    field.Optional("monkeyTree", monkeyTree);
    field.State("isFollowPeople", isFollowPeople);
}

void HideTaskMonkeyAction::ToIdle() {
    isRun = false;
    if (Owner().Position().y < kGroundedBelow) {
        Vec3 at = Owner().Position();
        at.y = 0;
        Owner().SetPosition(at);
    }
    if (!shadowObj->IsActiveSelf()) shadowObj->SetActive(true);
    anim->SetInt("Action", 0);
}

void HideTaskMonkeyAction::ToRun() {
    anim->SetInt("Action", 1);
}

void HideTaskMonkeyAction::ToThrow() {
    if (monkeyAudio) monkeyAudio->Play();
    anim->SetInt("Action", 2);
}

// Changes the animation alone; unlike ToIdle it leaves the run, the height and the shadow as they
// are.
void HideTaskMonkeyAction::ThrowToIdle() {
    anim->SetInt("Action", 0);
}

// A higher argument makes the cry rarer: 6 is used when a run starts, 8 when it looks round at
// rest.
void HideTaskMonkeyAction::Chatter(int fromOfTen) {
    if (engine::Random::Range(0, 10) >= fromOfTen && monkeyAudio) monkeyAudio->Play();
}

void HideTaskMonkeyAction::Face(float x) {
    Vec3 scale = Owner().Scale();
    // Overwrites the x scale with 1 or -1, so any other width is lost. A point at the same x gives
    // -1.
    scale.x = x > Owner().Position().x ? 1 : -1;
    Owner().SetScale(scale);
}

// Replaces a run that is still under way; the movement itself begins with the next OnStep.
void HideTaskMonkeyAction::SetRunTarget(Vec3 target) {
    runTarget = target;
    isRun = true;
    ToRun();
    Chatter(6);
    Face(target.x);
}

void HideTaskMonkeyAction::OnStep() {
    const float step = engine::Time::Delta();
    if (isFollowPeople) {
        followBetTime -= step;
        totalFollowTime -= step;
        // The flag is cleared at once, so the next step does not start the departure a second
        // time.
        if (totalFollowTime < 0) {
            isFollowPeople = false;
            PeoplePlayer::instance->Around().MonkeyLeaves();
            canShow = false;
            Start(MoneyRunFarAway());
            return;
        }
        // The two seconds start again even when ChoseTarget decides to stay put.
        if (followBetTime < 0) {
            ChoseTarget();
            followBetTime = kFollowChoiceSeconds;
        }
    }
    if (isRun) {
        const Vec3 at = Owner().Position();
        // MoveTowards stops at the target, so a long frame cannot overshoot; arrival is noticed on
        // the following step.
        if (engine::Distance(at, runTarget) < kArrived) return ToIdle();
        Owner().SetPosition(engine::MoveTowards(at, runTarget, kRunSpeed * step));
        return;
    }
    // Reached only at rest, since a run returns above. Every two seconds it turns to the player.
    timeBetween -= step;
    if (timeBetween < 0) {
        Face(PeoplePlayer::instance->Position().x);
        timeBetween = kLookRoundSeconds;
        Chatter(8);
    }
}

// Picks a spot within 3 of the player on each axis: at x 50, z -100 that is x 47 to 53, z -103 to
// -97. It stays where it is if he is outside the woods, and mostly also if he is within 2 of it.
void HideTaskMonkeyAction::ChoseTarget() {
    const Vec3 player = PeoplePlayer::instance->Position();
    if (!InQuestWoods(player)) return;
    if (engine::Distance(player, Owner().Position()) <= kNearPlayer && engine::Random::Range(0, 10) < 7) return;
    const float dx = engine::Random::Range(-kSpotSpread, kSpotSpread);
    const float dz = engine::Random::Range(-kSpotSpread, kSpotSpread);
    SetRunTarget({player.x + dx, 0, player.z + dz});
    ToRun();
}

void HideTaskMonkeyAction::Leave() {
    const Vec3 at = Owner().Position();
    SetRunTarget({at.x - 1, 0, at.z});
    Start(MoneyRunFarAway());
}

engine::Sequence HideTaskMonkeyAction::MoneyRunFarAway() {
    co_await engine::Seconds(kRunFarAfter);
    SetRunTarget(kFarAway);
    Start(MoneyRunIsGone());
}

// The far target only gives a direction: in 2.5 seconds at speed 6 it covers 15 units and is then
// hidden.
engine::Sequence HideTaskMonkeyAction::MoneyRunIsGone() {
    co_await engine::Seconds(kGoneAfter);
    Owner().SetActive(false);
}

void HideTaskMonkeyAction::RunAwayByHurt() {
    // A follower is not scared off, and a second hit does nothing because the first clears
    // `canShow`.
    if (!canShow || !Owner().IsActive() || isFollowPeople) return;
    PeoplePlayer::instance->Around().MonkeyLeaves();
    canShow = false;
    Leave();
}

void HideTaskMonkeyAction::RunToEatMangguo() {
    if (!canShow || !Owner().IsActive()) return;
    PeoplePlayer::instance->Around().MonkeyLeaves();
    // Cleared before the scene starts, so another call cannot run it twice and take a second
    // mango.
    canShow = false;
    const Vec3 at = Owner().Position();
    SetRunTarget({at.x - 1, 0, at.z});
    Start(MoneyRunBeforePeople());
}

// Counted from the start, it runs to the player at 2 seconds, takes the mango at 4, climbs at 7,
// and frees the pangolin and leaves at 10.
engine::Sequence HideTaskMonkeyAction::MoneyRunBeforePeople() {
    co_await engine::Seconds(kBegAfter);
    // His position is read once; if he walks on, the monkey still goes to the old spot.
    const Vec3 player = PeoplePlayer::instance->Position();
    SetRunTarget({player.x + kOffsetToPlayer, 0, player.z});

    // It takes the mango, if he still holds one.
    co_await engine::Seconds(kTakeAfter);
    if (HandWupingManager::instance->GetHandThingNum(Wuping::Mangguo) > 0) {
        HandWupingManager::instance->RemoveHandThing(Wuping::Mangguo, 1);
    }
    LookImageFollowManager::instance->ShowIconCustomFollow(Wuping::Mangguo, Owner().Position());

    co_await engine::Seconds(kClimbAfter);
    SetRunTarget(kPangolinBranch);
    shadowObj->SetActive(false);

    co_await engine::Seconds(kFreeAfter);
    // The pangolin's object may be absent; the remark and the departure follow either way.
    if (QuestStuckPangolin::instance) QuestStuckPangolin::instance->SaveTheChuansanjia();
    LookTextManager::instance->ShowLookText(LangUtil::Pick(kAmazing));
    Leave();
}

void HideTaskMonkeyAction::LetMonkeyFollow() {
    if (!canShow || !Owner().IsActive()) return;
    // Asking again while it follows just refills the time to 30 seconds, without a new hop.
    if (isFollowPeople) {
        totalFollowTime = kFollowSeconds;
        return;
    }
    // The tree is kept hidden under its tag from now on, since the monkey has left it.
    if (monkeyTree) monkeyTree->FrozenTree();
    isFollowPeople = true;
    followBetTime = kFollowChoiceSeconds;
    const Vec3 at = Owner().Position();
    SetRunTarget({at.x - 1, 0, at.z});
}

void HideTaskMonkeyAction::MonkeyBrokenTheHuanjing() {
    canShow = false;
    // Must end here, or OnStep would soon replace the stone with a spot near the player.
    isFollowPeople = false;
    SetRunTarget(kIllusionStone);
    Start(MonkeyBrokenHuanjingAfter());
}

// Leaves after 2.5 seconds, enough for a run of 15 units, whether or not it has reached the stone.
engine::Sequence HideTaskMonkeyAction::MonkeyBrokenHuanjingAfter() {
    co_await engine::Seconds(kBreakSeconds);
    Leave();
}

void HideTaskMonkeyHelpChuansanjiaWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("monkeyObj", monkeyObj);
    field("monkeyTree", monkeyTree);
}

void HideTaskMonkeyHelpChuansanjiaWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status, bool) {
    if (!TakeHostPlace(pos, scale, tag, status)) return;
    const int pangolin = StageOf(HideTask::SeeYouAgain);
    // Pangolin stages 2 to 4 hide the monkey; 1 and 5 upwards allow it, provided the stone quest
    // is at 3 or less, it is day and `canShow` still holds.
    monkeyObj->SetActive((pangolin == kWantsMango || pangolin >= kPangolinHome) && monkeyTree->canShow &&
                         StageOf(HideTask::StrangeStone) <= kLastFollowStage && IsDay());
}

void HideTaskMonkeyHelpChuansanjiaWupi::BeHidden() {
    // Hiding the tree now would take the follower away in the middle of the stone quest.
    if (StageOf(HideTask::StrangeStone) == kLastFollowStage && monkeyTree->canShow && monkeyTree->isFollowPeople)
        return;
    BaseWupi::BeHidden();
}

void HideTaskMonkeyHelpChuansanjiaWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || !monkeyObj->IsActive()) return;
    const int pangolin = StageOf(HideTask::SeeYouAgain);
    // The same stages as in BeShow, as above 4 means 5 or more for whole numbers.
    if (pangolin == kWantsMango || pangolin > 4) PeoplePlayer::instance->Around().NearMonkey(monkeyTree);
}

void HideTaskMonkeyHelpChuansanjiaWupi::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || !monkeyObj->IsActive()) return;
    PeoplePlayer& player = *PeoplePlayer::instance;
    // A follower stays linked to the player when he walks out of the trigger; one that merely
    // stood near is let go.
    if (player.Around().Monkey() && !player.Around().Monkey()->isFollowPeople) player.Around().MonkeyLeaves();
}

void HideTaskMonkeyHelpChuansanjiaWupi::FrozenTree() {
    PlaceManager::instance->KeepHidden(nameTag);
}

void HideTaskMonkeyTreeThrowStoneWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("monkeyObj", monkeyObj);
}

void HideTaskMonkeyTreeThrowStoneWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status,
                                              bool isFirstBuild) {
    if (!TakeHostPlace(pos, scale, tag, status)) return;
    // Shown by day while the stone quest is at stage 0, but not on the first build nor once
    // `isMonkeyRun` is set.
    monkeyObj->SetActive(StageOf(HideTask::StrangeStone) == kBeforeStrangeStone && !isMonkeyRun && !isFirstBuild &&
                         IsDay());
}
