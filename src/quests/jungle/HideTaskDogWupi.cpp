/*
 * Takes the dog from being found to following the player. The triggers choose a remark or a button
 * by the current stage; a button handler that gets its items starts Tend, which waits, raises the
 * stage and shows the next button. After the bandage Status6Running turns on the following, in
 * which OnStep moves the dog along a heading that ChooseTheWay renews at random intervals. The
 * stage itself is kept by HideTaskManager, while the flags here tell what this object is doing at
 * the moment.
 */
#include "quests/jungle/HideTaskDogWupi.h"

#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"

using namespace HelpOldMan;

namespace {

constexpr Phrase kWhyADog{"这里怎么会有一只狗", "這裏怎麽會有一只狗", "How can there be a dog here?"};
constexpr Phrase kLooksThirsty{"狗看起来也很渴", "狗看起來也很渴", "The dog looks very thirsty too."};
constexpr Phrase kNeedWater{"我需要用容器去灌点水", "我需要用容器去灌點水", "I need to pour some water."};
constexpr Phrase kNeedsMeat{"给狗吃点肉吧", "給狗吃點肉吧", "Give the dog some meat."};
constexpr Phrase kNeedsBandage{"狗受伤了，需要包扎", "狗受傷了，需要包紮", "The dog needs to be bandaged"};
constexpr Phrase kComeAlong{"可以走动了吧，我带你去找主人", "可以走動了吧，我帶你去找主人",
                            "I will take you to your owner."};

constexpr float kPitySeconds = 3;
constexpr float kTendSeconds = 2;
constexpr float kSpeed = 2;
constexpr engine::Vec3 kHome{-43.25f, 0, 21.64f};
constexpr float kNearHome = 25;
constexpr float kAtHeel = 2;

/// Takes the items from the bag or the camp, and has the player hold out the first. False if some are missing.
bool Offer(const WupingCounts& items) {
    // A true result means that something is short, so nothing has been taken yet when this gives
    // up.
    if (HandWupingManager::instance->CheckIfLoseCailiao(items)) return false;
    HandWupingManager::instance->RemoveHandAndYingdiCailiao(items);
    LookDetailNewManager::instance->CostWuping(items);
    // The items must not be empty, since the first entry is read without a check.
    PeoplePlayer::instance->ToDoGiveWaterByOther(items.begin()->first);
    return true;
}

}  // namespace

void HideTaskDogWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("anim", anim);
    field("rigbody", rigbody);
    field("drinkWaterBtn", drinkWaterBtn);
    field("eatMeatBtn", eatMeatBtn);
    field("baozaBtn", baozaBtn);
    field("drinkWaterObj", drinkWaterObj);
    field("baozaObj", baozaObj);
    field.State("isRuning", isRuning);
}

void HideTaskDogWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int, bool) {
    // A dog that follows is no longer tied to its place in the level, so from DogFollows on this
    // call neither places nor shows it.
    const bool stillLost = Current() < DogFollows;
    isShow = stillLost;
    if (stillLost) TakePlace(pos, -1, tag);
    Owner().SetActive(stillLost && !OnlineConstants::IsSecondPlayer());
}

void HideTaskDogWupi::BeHidden() {
    // Once the dog follows, this does nothing, so hiding its old place does not make it vanish on
    // the way. ChooseTheWay therefore calls the base version directly when the dog has to go.
    if (!isRuning && Current() < DogFollows) BaseWupi::BeHidden();
}

void HideTaskDogWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    if (Current() < DogIsLost) {
        // The exchange returns the old flag, so the remark comes on the first visit only, while
        // the pose and its sound come on each visit before DogIsLost.
        if (!std::exchange(isKelian, true)) Say(kWhyADog);
        SetPose(Pose::Shout);
    } else if (Current() == DogIsLost) {
        Say(kLooksThirsty);
        After(kPitySeconds, [this] {
            RaiseTo(DogIsThirsty);
            // Three seconds have passed since the remark, so the stage is read afresh, and a dog
            // that is being tended gets no button.
            if (!isEating) ShowButtonFor(Current());
        });
    } else if (!isEating) {
        ShowButtonFor(Current());
    }
}

void HideTaskDogWupi::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    if (Current() < DogIsLost) SetPose(Pose::Idle);
    // No button belongs to Unmet, so passing it hides all three.
    ShowButtonFor(Unmet);
}

void HideTaskDogWupi::ShowButtonFor(int stage) {
    drinkWaterBtn->SetActive(stage == DogIsThirsty);
    eatMeatBtn->SetActive(stage == DogIsHungry);
    baozaBtn->SetActive(stage == DogIsHurt);
}

void HideTaskDogWupi::DogDrinkWater() {
    if (!GiveWater()) return Say(kNeedWater);
    drinkWaterObj->SetActive(true);
    SetPose(Pose::Shout);
    Start(Tend(DogIsHungry, kNeedsMeat));
}

void HideTaskDogWupi::DogEatMeat() {
    if (!Offer({{Wuping::LittleMeatFresh, 1}})) return;
    SetPose(Pose::Shout);
    Start(Tend(DogIsHurt, kNeedsBandage));
}

void HideTaskDogWupi::DogBaoza() {
    // The three kinds go together: if even one BigLeaf is short, nothing is taken and the button
    // stays.
    if (Offer({{Wuping::Shengjiang, 2}, {Wuping::Tengtiao, 1}, {Wuping::BigLeaf, 2}}))
        Start(Tend(DogFollows, kComeAlong));
}

// The coroutine holds its own copy of the remark, which is needed after the wait, when the caller
// has long returned.
engine::Sequence HideTaskDogWupi::Tend(Stage next, Phrase remark) {
    // The stage stays the old one until RaiseTo below, so without this flag a player who steps out
    // and in again would get the same button and could pay twice.
    isEating = true;
    ShowButtonFor(Unmet);
    co_await engine::Seconds(kTendSeconds);
    isEating = false;
    PeoplePlayer::instance->ToEndGiveWaterByOther();
    drinkWaterObj->SetActive(false);
    SetPose(Pose::Idle);
    RaiseTo(next);
    Say(remark);
    ShowButtonFor(next);
    if (next == DogFollows) Status6Running();
}

void HideTaskDogWupi::Status6Running() {
    isRuning = true;
    baozaObj->SetActive(true);
}

void HideTaskDogWupi::OnStep() {
    if (!isRuning) return;
    checkTime -= engine::Time::Delta();
    if (checkTime <= 0) {
        ChooseTheWay();
        // Between two choices the heading stays fixed, so the dog reacts late to a player who
        // turns: at speed 2 and a draw of 3 s it runs 6 units before it looks again.
        checkTime = engine::Random::Range(1.f, 3.f);
    }
    Owner().Translate(heading * kSpeed * engine::Time::Delta());
}

void HideTaskDogWupi::ChooseTheWay() {
    // Each return below leaves the dog standing, because the heading is already zero.
    heading = engine::Vec3(0);
    if (Current() > DogFollows) return BaseWupi::BeHidden();
    // The flag is never cleared here: once the dog has been within 25 of home at one of these
    // checks, it stays idle even if the player walks off again.
    willDisable = willDisable || engine::Distance(Position(), kHome) < kNearHome;
    const engine::Vec3 toPlayer = PeoplePlayer::instance->Position() - Position();
    if (willDisable || glm::length(toPlayer) < kAtHeel) return SetPose(Pose::Idle);
    SetPose(Pose::Run);
    // Height is dropped so that the dog does not climb or sink towards a player who stands higher
    // or lower.
    heading = engine::Normalized(engine::Vec3(toPlayer.x, 0, toPlayer.z));
    SetPlacedScale(heading.x > 0 ? 1 : -1);
}

void HideTaskDogWupi::SetPose(Pose pose) {
    anim->SetBool("ToShout", pose == Pose::Shout);
    anim->SetBool("ToRun", pose == Pose::Run);
    // While the dog idles or shouts its body is kinematic, so forces and collisions do not push it
    // about.
    rigbody->kinematic = pose != Pose::Run;
    if (pose == Pose::Shout) SoundUtil::Play(Get<engine::AudioSource>());
}
