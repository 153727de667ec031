/*
 * Runs Sefra as a set of flags and timers that OnStep reads in a fixed order: needs, flight,
 * following, walking, then the bed action. A slow tick inside it drains food and water, serves her
 * from the camp, watches for danger and speaks the one queued line. Flight takes over from the
 * rest of the tick: RunAway starts it, later ticks pick hiding points, and EndFlight closes it and
 * sets her following again. Going to bed is a second small state machine, driven by actionType and
 * two countdowns. Whatever concerns the son or the bars goes through SefraManager.
 */
#include "animals/family/SefraPlayer.h"

#include <algorithm>

#include "animals/family/SefraManager.h"
#include "catalogue/BuildUtil.h"
#include "core/Anim.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/GMManager.h"
#include "level/WeatherManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/skills/SkillManager.h"
#include "progress/HideTaskManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/camp/StoreWupingManager.h"
#include "world_objects/fire/FireWupi.h"

namespace {

// Distances from the player.
constexpr float kSpeakingRange = 5;
constexpr float kHisCompany = 10;  ///< Within it she shares his danger; beyond it she looks after herself.
// At this distance or more a tick picks no new hiding point, so she finishes her run and then
// waits.
constexpr float kSafeDistance = 15;
constexpr float kBedCallRange = 20;
constexpr float kNearestHidePoint = 50, kFarthestHidePoint = 100;

constexpr float kBedReach = 3;
// The walk's limit is a cut-off: when it runs out, ToSleep puts her on the bed from wherever she
// is.
constexpr float kWalkToBedSeconds = 8, kShortestSleep = 8, kLongestSleep = 30;
constexpr float kFrightSeconds = 2, kRunSeconds = 5;

// Below these shares they eat and drink from the camp.
constexpr float kSefraHungry = 0.5f, kToviHungry = 0.6f;
constexpr float kLowFireSeconds = 150;

constexpr Phrase kSefraAte{"塞芙吃了{}", "塞芙吃了{}", "Sefra eat the {}"};
constexpr Phrase kToviAte{"托维吃了{}", "托维吃了{}", "Tovi eat the {}"};
constexpr Phrase kLostTovi{"我把托维弄丢了...", "我把托维弄丟了...", "I lost tovi..."};
constexpr Phrase kToviMayBe{"托维可能在{}方向。", "托维可能在{}方向。", "Tovi may be in the {}."};
// Rolls 4 to 7 in SefraSpeakAfterToviLose index these four lines, so a longer or shorter list
// needs its bounds moved too.
constexpr Phrase kLaments[] = {
    {"我真是太笨了...", "我真是太笨了...", "I'm so stupid."},
    {"我真的不该带他来...", "我真的不該帶他來...", "I really shouldn't bring him here..."},
    {"呜呜..呜呜..", "嗚嗚..嗚嗚..", "Wu..wu.."},
    {"托维..托维..", "托维..托维..", "Tovi..Tovi.."},
};

bool PlayerIsChased() {
    return PeoplePlayer::instance->Mind().IsChased();
}

/// In percent.
int ChanceOfLosingTovi(float flightSeconds) {
    // The limits themselves belong to the lower step: exactly 30 seconds gives 0, 75 gives 25, and
    // 90.5 gives 40.
    return flightSeconds > 90 ? 40 : flightSeconds > 60 ? 25 : flightSeconds > 30 ? 15 : 0;
}

void Drain(float& value, float amount, float floor) {
    if (value > floor) value -= amount;
}

}  // namespace

// Only the top is capped: 780 food plus 50 gives 800 for her, and the surplus is lost.
void SefraPlayer::Needs::Add(float moreShiwu, float moreWater) {
    shiwu = std::min(shiwu + moreShiwu, shiwuMax);
    water = std::min(water + moreWater, waterMax);
}

void SefraPlayer::Bind(engine::Fields& field) {
    Follower::Bind(field);
    field("carrySprite", carrySprite);
    field("hungBabyTrigger", hungBabyTrigger);
    field("buttons", buttons);
    field("sefraBloodTarget", sefraBloodTarget);
    field("toviBloodTarget", toviBloodTarget);
    field.State("isSit", isSit);
    field.State("hungTovi", hungTovi);
    field.State("runAwayByDanger", runAwayByDanger);
    field.State("currentSefraShiwu", sefraNeeds.shiwu);
    field.State("currentSefraWater", sefraNeeds.water);
    field.State("currentToviShiwu", toviNeeds.shiwu);
    field.State("currentToviWater", toviNeeds.water);
}

void SefraPlayer::OnCreate() {
    After(kStartUpSeconds, [this] {
        SefraManager::instance->sefraPlayer = this;
        StartFollowing();
    });
}

void SefraPlayer::OnStep() {
    // A talk freezes the whole step, so hunger, flight time and the sleep countdowns stand still
    // with her.
    if (isTalking || !initEnd) return;

    countShiwuTime -= engine::Time::kStep;
    if (countShiwuTime <= 0) Tick();
    // Comes before the return for runAwayWait, so pauses between runs also count towards the
    // flight's total time.
    if (runAwayByDanger) CountFlight();
    if (runAwayWait) return;

    // Following is off during a flight, or the player would draw her back from the hiding point.
    if (followBrannoc && !runAwayByDanger) Follow();
    if (!isSit) Walk();
    if (actionType != Action::None) FollowAction();
}

void SefraPlayer::Tick() {
    countShiwuTime = kTickSeconds;
    CountNPCShiwuAndWater();

    SefraManager& family = *SefraManager::instance;
    const float distance = family.GetBrannocToSefraDistance();
    if (runAwayByDanger) {
        // A run lasts 5 seconds and a tick comes every 4, so while she is within the safe distance
        // a new run replaces the old one before it ends. The return below also stops eating,
        // stoking and speech for the length of the flight.
        ChoseRunPoint(distance);
        if (!PlayerIsChased()) EndFlight();
        return;
    }
    // Both calls dereference lastYingdi without a check of their own and rely on this one.
    if (distance > kHisCompany && isSit && lastYingdi) {
        AutoEatSomeThing();
        AutoAddFireWood();
    }
    if (distance < kHisCompany && PlayerIsChased()) {
        // The fright of 2 seconds is shorter than a tick, so runAwayByDanger is set before the
        // next tick could start a second flight.
        Start(RunAway(distance));
        CleanNextSpeakWord();
    }
    // Counted from 0 at the loss, this holds on ticks 4, 9, 14 and so on: first after 16 seconds,
    // then every 20. Ticks spent in flight are not counted.
    if (family.loseTovi && ++loseToviNumCount % 5 == 4) SefraSpeakAfterToviLose();
    if (distance < kSpeakingRange && nextSpeakWord) {
        family.SefraSpeekText(*nextSpeakWord, 3);
        CleanNextSpeakWord();
    }
}

// Following and carrying

bool SefraPlayer::ToFollowBrannoc() {
    if (!isSit || !canMove || actionType != Action::None) return false;
    MustFollowBrannoc();
    return true;
}

void SefraPlayer::MustFollowBrannoc() {
    countTime = 0;
    followBrannoc = true;
    isSit = false;
}

void SefraPlayer::SetTalking(bool talking) {
    if (!followBrannoc) return;
    isTalking = talking;
    Halt();
}

void SefraPlayer::CheckFollowBtnShow() const {
    ActionManager::instance->ShowTogetherBtn(isSit && brannocNear);
}

void SefraPlayer::ToHungTovi(engine::Sprite sprite) {
    SetCarrying(sprite);
    SetPose(Pose::Stand);
    ToFollowBrannoc();
}

void SefraPlayer::ToLoseTovi() {
    if (!hungTovi) return;
    SetCarrying({});
    SetPose(Pose::Stand);
}

// An empty sprite means empty arms. The flag, picture, animation and trigger are all set from it
// here, so they cannot drift apart. The pose is left to the caller, since ToSleep must keep her
// lying down.
void SefraPlayer::SetCarrying(engine::Sprite sprite) {
    hungTovi = static_cast<bool>(sprite);
    carrySprite->sprite = sprite;
    anim->SetBool(Anim::DoPick, hungTovi);
    hungBabyTrigger->SetActive(hungTovi);
    buttons->SetActive(false);
}

// Speech

void SefraPlayer::SetNextSpeakWord(std::string text, bool force) {
    // There is one slot, not a list: an unforced line is dropped while another waits or while she
    // is in bed or on her way there.
    if (force || (canMove && !nextSpeakWord)) nextSpeakWord = std::move(text);
}

void SefraPlayer::CleanNextSpeakWord() {
    if (willShowBirdEyes && engine::Random::Range(0, 10) > 5) SkillManager::instance->LoadBirdEyesBySefra();
    nextSpeakWord.reset();
    willShowBirdEyes = false;
}

// Rolls 0 to 3 stay silent, 4 to 7 lament and 8 or 9 give a hint, if a direction is known. A roll
// of 6 picks kLaments[2].
void SefraPlayer::SefraSpeakAfterToviLose() {
    constexpr int kFirstLament = 4, kFirstHint = 8;
    const int roll = engine::Random::Range(0, 10);
    if (roll >= kFirstHint) {
        const std::optional<std::string> way = SefraManager::instance->GetLoseToviFangxiang();
        if (way) SetNextSpeakWord(LangUtil::Format(kToviMayBe, *way), false);
    } else if (roll >= kFirstLament) {
        SetNextSpeakWord(LangUtil::Pick(kLaments[roll - kFirstLament]), false);
    }
}

// Sleep

bool SefraPlayer::GoToSleep(engine::Vec3 spot, bool face) {
    if (!canMove) return false;
    if (!followBrannoc && SefraManager::instance->GetBrannocToSefraDistance() >= kBedCallRange) return false;

    // canMove stays false until she wakes or flees, which turns down a second call and any request
    // to follow. isSit must be cleared too, because OnStep does not walk her while she sits.
    followBrannoc = canMove = isSit = false;
    bedFaceRight = face;
    actionType = Action::WalkToBed;
    actionTimeCount = 1;
    actionTimeMax = kWalkToBedSeconds;
    RunToward(spot);
    if (engine::Distance(Position(), spot) < kBedReach) ToSleep();
    return true;
}

void SefraPlayer::FollowAction() {
    actionTimeCount -= engine::Time::kStep;
    actionTimeMax -= engine::Time::kStep;
    // While walking, this checks once a second whether she has arrived. Asleep, the first check
    // comes after 8 seconds and then one each second, so she wakes soon after the player does, or
    // after 30 seconds at the latest.
    const bool timeIsUp = actionTimeMax <= 0;
    if (!timeIsUp && actionTimeCount > 0) return;

    actionTimeCount = 1;
    if (actionType == Action::Sleep) {
        if (timeIsUp || !PeoplePlayer::instance->ifSleeping()) ToWakeUp();
    } else if (timeIsUp || engine::Distance(Position(), walkTargetPosition) < kBedReach) {
        ToSleep();
    } else {
        RunToward(walkTargetPosition);
    }
}

void SefraPlayer::ToSleep() {
    Owner().SetPosition(walkTargetPosition);
    SetFaceRight(bedFaceRight);
    Halt(Pose::Sleep);
    actionType = Action::Sleep;
    actionTimeCount = kShortestSleep;
    actionTimeMax = kLongestSleep;
    if (!hungTovi) return;
    // The son is laid down at the same bed, shifted by 0.2 in z, before her arms are emptied.
    SefraManager::instance->SystemToviSleep(walkTargetPosition - engine::Vec3(0, 0, 0.2f), faceRight);
    SetCarrying({});
}

void SefraPlayer::ToWakeUp() {
    actionType = Action::None;
    canMove = isSit = true;
    followBrannoc = false;
    Halt(Pose::Sit);
}

// Food and water

void SefraPlayer::CountNPCShiwuAndWater() {
    // Amounts are per tick of 4 seconds, and carrying the son costs her more. Without him, her
    // food falls from 800 to the hungry mark of 400 in 500 ticks, about 33 minutes. Rain replaces
    // the water drain with a gain for both.
    Drain(sefraNeeds.shiwu, hungTovi ? 0.9f : 0.8f, 2);
    Drain(toviNeeds.shiwu, 0.1f, 1);
    if (const WeatherManager& weather = *WeatherManager::instance; weather.IsRaining()) {
        for (Needs* needs : {&sefraNeeds, &toviNeeds})
            needs->water = std::min(needs->water + weather.level, needs->waterMax);
    } else {
        Drain(sefraNeeds.water, hungTovi ? 1.2f : 1.1f, 2);
        Drain(toviNeeds.water, 0.12f, 1);
    }
}

void SefraPlayer::EatWuping(float shiwu, float water, FamilyMember member, Wuping item) {
    NeedsOf(member).Add(shiwu, water);
    const bool son = member == FamilyMember::Tovi;
    const std::string meal = BuildUtil::GetWupingName(item).value_or("");
    GMManager::instance->ShowText(LangUtil::Format(son ? kToviAte : kSefraAte, meal), 2);
    if (son) {
        SefraManager::instance->ShowToviBlood();
    } else {
        SefraManager::instance->ShowSefraBlood();
    }
}

void SefraPlayer::DrinkWaterEnd() {
    if (!followBrannoc) return;
    sefraNeeds.water = sefraNeeds.waterMax;
    SefraManager::instance->ShowSefraBlood();
    if (!hungTovi) return;
    toviNeeds.water = toviNeeds.waterMax;
    SefraManager::instance->ShowToviBlood();
}

void SefraPlayer::AutoEatSomeThing() {
    const auto take = [this](bool needed, bool& lacks, bool (BaseYingdiWupi::*serve)(FamilyMember),
                             FamilyMember member) {
        // A refusal is remembered in its flag, so the camp is not asked again every tick;
        // ClearAutoEatDrinkFail lifts it.
        if (!needed || lacks) return;
        lacks = !(*lastYingdi.*serve)(member);
        if (!lacks) NoteStoreChanged();
    };
    constexpr auto kFeed = &BaseYingdiWupi::SefraAutoEatShiwu, kWater = &BaseYingdiWupi::SefraAutoEatWater;
    // The son is served first. Water has one flag for both, so if the camp has none for him, she
    // does not ask either. He eats below 90 of 150, she below 400 of 800.
    take(toviNeeds.ShiwuBili() < kToviHungry, lacking.toviFood, kFeed, FamilyMember::Tovi);
    take(sefraNeeds.ShiwuBili() < kSefraHungry, lacking.sefraFood, kFeed, FamilyMember::Sefra);
    take(toviNeeds.WaterBili() < kToviHungry, lacking.water, kWater, FamilyMember::Tovi);
    take(sefraNeeds.WaterBili() < kSefraHungry, lacking.water, kWater, FamilyMember::Sefra);
}

void SefraPlayer::AutoAddFireWood() {
    if (lacking.fireWood || !lastFire || lastFire->lifeTime >= kLowFireSeconds) return;
    lacking.fireWood = !lastYingdi->SefraAutoGiveFireWood();
    if (lacking.fireWood) return;
    if (lastFire->lifeTime > 0) lastFire->SefraToBigFire();
    NoteStoreChanged();
}

/// The storage panel rebuilds its rows only for a camp other than its last.
void SefraPlayer::NoteStoreChanged() const {
    engine::Ref<BaseYingdiWupi>& shown = StoreWupingManager::instance->lastStoreYingdi;
    if (shown == lastYingdi) shown = nullptr;
}

// Flight

engine::Sequence SefraPlayer::RunAway(float distance) {
    co_await engine::Seconds(kFrightSeconds);
    // Clearing the action and freeing canMove also gets her out of bed or off the way to it.
    runAwayByDanger = canMove = true;
    actionType = Action::None;
    if (!hungTovi) SefraManager::instance->HungToviInDanger(distance);
    ChoseRunPoint(distance);
}

void SefraPlayer::ChoseRunPoint(float distance) {
    const std::vector<engine::Vec3>& points = SefraManager::instance->hidePoints;
    if (distance >= kSafeDistance || points.empty()) return;

    engine::Vec3 chosen = points.front();
    // Takes the first, second or third point in list order that lies between 50 and 100 from the
    // player. With 3 wanted and points at 30, 60 and 80, it ends on 80, the last that fits. If
    // none fits, the first point serves whatever its distance.
    int wanted = engine::Random::Range(1, 4);
    for (const engine::Vec3 point : points) {
        const float fromPlayer = engine::Distance(point, PeoplePlayer::instance->Position());
        if (fromPlayer <= kNearestHidePoint || fromPlayer >= kFarthestHidePoint) continue;
        chosen = point;
        if (--wanted == 0) break;
    }
    runAwayWait = false;
    runAwayTime = kRunSeconds;
    RunToward(chosen);
    if (isSit) SetPose(Pose::Sit);
}

void SefraPlayer::CountFlight() {
    runTotalDangerTime += engine::Time::kStep;
    // Once a run has ended the time stays at or below zero, so she is halted once and not on every
    // step.
    if (runAwayTime <= 0) return;
    runAwayTime -= engine::Time::kStep;
    if (runAwayTime > 0) return;
    runAwayWait = true;
    Halt(isSit ? Pose::Sit : Pose::Stand);
}

void SefraPlayer::EndFlight() {
    // The roll must come before the total time is reset below, as the chance grows with it.
    if (engine::Random::Range(0, 100) < ChanceOfLosingTovi(runTotalDangerTime)) LoseToviInFlight();
    runAwayByDanger = runAwayWait = false;
    runAwayTime = runTotalDangerTime = 0;
    MustFollowBrannoc();
}

void SefraPlayer::LoseToviInFlight() {
    constexpr int kGouyuAwaitsLoss = 2;
    if (canMove) SetNextSpeakWord(LangUtil::Pick(kLostTovi), true);
    loseToviNumCount = 0;
    // He is lost at the point she was last sent to, not where she stands.
    SefraManager::instance->LoseToviByDanger(walkTargetPosition);
    if (HideTaskManager::instance->GetTaskEnd(HideTask::Gouyu) == kGouyuAwaitsLoss) {
        engine::InstantiateAt("Prefab/HideTask/Gouyu/SmallGouyu", walkTargetPosition);
    }
}
