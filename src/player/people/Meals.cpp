#include "catalogue/BuildUtil.h"
#include "core/Anim.h"
#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Rules.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/BrannocTalkManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TaskManager.h"
#include "progress/TrainManager.h"
#include "world_objects/fire/FireWupi.h"

namespace {

constexpr float kLongestWalkToFire = 3;
constexpr FoodParam kUnlistedFood{.scale = 1, .seconds = 5};

void ShowFood(engine::SpriteRenderer& picture, Wuping food) {
    picture.sprite = BuildUtil::GetWupingSprite(food);
    picture.color = engine::kWhite;
    picture.Owner().SetScale(Constants::foodParam.ValueOr(food, kUnlistedFood).scale);
}

/// A dish has its shares of the diet groups; anything else counts in full for each group that lists it.
void CountDiet(Wuping food, float foodValue) {
    const DietShares* dish = Constants::cookFoodTypeMap.Find(food);
    const auto count = [&](int group, float DietShares::*share, const Group<Wuping>& members, auto task) {
        if (dish ? dish->*share <= 0 : !members.contains(food)) return;
        (*TaskManager::instance.*task)(1);
        PlaceManager::instance->AddFoodHistory(group, dish ? dish->*share : foodValue);
    };
    count(PlaceManager::kMeat, &DietShares::meat, Constants::meatFood, &TaskManager::CheckEatMeat);
    count(PlaceManager::kFruit, &DietShares::fruit, Constants::fruitFood, &TaskManager::CheckEatFruit);
    count(PlaceManager::kCarbohydrate, &DietShares::co3, Constants::co3Food, &TaskManager::CheckEatCo3);
}

void GiveLeftovers(Wuping eaten) {
    if (eaten == Wuping::YeziGuoshi) {
        Gain(Wuping::YeziGuorou);
    } else if (const float* chance = Constants::sharpBoneGetPro.Find(eaten); chance && Happens(*chance)) {
        GainFind(Wuping::SharpBone);
    }
}

}  // namespace

void PeoplePlayer::ToCook(Wuping wp) {
    if (!IfCanCook()) return;
    if (!lastMyFire || !lastMyFire->CanCook()) return ShowIcon(ImageMsg::NeedFire);
    lastMyFire->SetButtonsHide();
    lastCookThing = wp;
    BeginAction(PendingAction::WalkToFire, kLongestWalkToFire);
    SetDirection(CookPoint() - Position());
    BrannocTalkManager::instance->BrannocOrSefraTalk(BrannocTalkType::FireCook);
}

engine::Vec3 PeoplePlayer::CookPoint() const {
    return (OnlineConstants::IsSecondPlayer() ? lastMyFire->player2Point : lastMyFire->sitPoint)->Position();
}

void PeoplePlayer::StartCook() {
    BeginAction(PendingAction::Cook, Constants::foodParam.ValueOr(lastCookThing, kUnlistedFood).seconds);
    cookColorChangeTime = actionTime / 2;
    Owner().SetPosition(CookPoint());
    SetFaceRight(!OnlineConstants::IsSecondPlayer());
    ToSit();
    ShowSpit(lastCookThing);
    HandWupingManager::instance->DropLastCookThing(lastCookThing, 1);
    ActionTypeSubmitToServer(OnlineActionType::ToCook);
}

void PeoplePlayer::ShowSpit(Wuping wp) {
    ShowFood(*meatSprite, wp);
    meatObj->SetActive(true);
}

// The raw food darkens for half the time, and then looks cooked.
void PeoplePlayer::BrownFood() {
    constexpr float kDarkest = 0.75f;
    constexpr float kDarkeningPerSecond = 0.1f;
    if (cookColorChangeTime <= 0) return;
    if (meatSprite->color.r > kDarkest) {
        const float shade = meatSprite->color.r - kDarkeningPerSecond * engine::Time::Delta();
        meatSprite->color = {shade, shade, shade, 1};
    }
    if (!CountDown(cookColorChangeTime)) return;
    if (const Wuping* cooked = Constants::cookMap.Find(lastCookThing)) {
        meatSprite->sprite = BuildUtil::GetWupingSprite(*cooked);
        meatSprite->color = engine::kWhite;
    }
}

void PeoplePlayer::EndCookie() {
    meatObj->SetActive(false);
    if (const Wuping* cooked = Constants::cookMap.Find(lastCookThing)) {
        TaskManager::instance->CheckCookSomeThing(lastCookThing, 1);
        Gain(*cooked);
    }
    ActionTypeSubmitToServer(OnlineActionType::ToEndCook);
}

void PeoplePlayer::ToEat(Wuping wp) {
    const FoodParam* meal = Constants::foodParam.Find(wp);
    if (!IfCanCook() || !meal) return;
    if (!HealthManager::instance->CanEat(meal->food, meal->water)) return Say(LangKey::IAmFullNow);

    HealthManager::instance->AddShiwuEnery(meal->food, meal->water, meal->health, meal->seconds);
    TaskManager::instance->CheckEatSomeThing(wp, 1);
    CountDiet(wp, meal->food);
    CountRestored(meal->food, meal->water, meal->health);

    const int food = static_cast<int>(meal->food);
    const bool isDrink = food <= 0 && static_cast<int>(meal->water) > food;
    isDrink ? peopleSound->PlayDrinkAudio() : peopleSound->PlayEatAudio();
    BeginAction(PendingAction::Eat, meal->seconds);
    ShowEating(wp);
    HandWupingManager::instance->DropLastCookThing(wp, 1);
    ActionTypeSubmitToServer(OnlineActionType::ToEat);
}

void PeoplePlayer::ShowEating(Wuping wp) {
    lastKillThing = wp;
    SetWorkPose(Anim::DoDrink);
    ShowFood(*eatSprite, wp);
    eatSprite->Owner().SetActive(true);
}

void PeoplePlayer::EatJustAction() {
    constexpr float kSeconds = 2.5f;
    BeginAction(PendingAction::Eat, kSeconds);
    SetWorkPose(Anim::DoDrink);
    peopleSound->PlayEatAudio();
    lastKillThing = Wuping::None;
    canMove = false;
}

void PeoplePlayer::EndEat() {
    anim->SetBool(Anim::DoDrink, false);
    eatSprite->Owner().SetActive(false);
    if (isNpc) return;

    peopleSound->EndAudio();
    HealthManager::instance->CheckPeopleStatus();
    TrainManager::Report(TrainStep::Eat);
    GiveLeftovers(lastKillThing);
    ActionTypeSubmitToServer(OnlineActionType::ToEndEat);
}
