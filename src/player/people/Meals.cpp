/*
 * Runs cooking and eating from the choice of food to what he gets from it. ToCook sets him walking
 * to the fire, StartCook seats him and spends the raw food, and EndCookie hands over the cooked
 * one. ToEat applies the gains at once, while EndEat ends the pose and gives leftovers. Between
 * these steps the food being cooked is kept in `meals` and the one being eaten in `work`, so
 * neither may be replaced midway.
 */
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

/// A dish has its shares of the diet groups; anything else counts in full for each group that lists it.
void CountDiet(Wuping food, float foodValue) {
    const DietShares* dish = Constants::cookFoodTypeMap.Find(food);
    // Skips a group without a share or a listing; otherwise it reports one meal to the task and
    // records the amount. A dish with shares meat 6, fruit 0, co3 4 records 6 and 4; a plain food
    // worth 20 that two groups list records 20 in both.
    const auto count = [&](int group, float DietShares::*share, const Group<Wuping>& members, auto task) {
        if (dish ? dish->*share <= 0 : !members.contains(food)) return;
        (*TaskManager::instance.*task)(1);
        PlaceManager::instance->AddFoodHistory(group, dish ? dish->*share : foodValue);
    };
    count(PlaceManager::kMeat, &DietShares::meat, Constants::meatFood, &TaskManager::CheckEatMeat);
    count(PlaceManager::kFruit, &DietShares::fruit, Constants::fruitFood, &TaskManager::CheckEatFruit);
    count(PlaceManager::kCarbohydrate, &DietShares::co3, Constants::co3Food, &TaskManager::CheckEatCo3);
}

// YeziGuoshi gives its YeziGuorou for certain and skips the draw for a bone.
void GiveLeftovers(Wuping eaten) {
    if (eaten == Wuping::YeziGuoshi) {
        Gain(Wuping::YeziGuorou);
    } else if (const float* chance = Constants::sharpBoneGetPro.Find(eaten); chance && Happens(*chance)) {
        GainFind(Wuping::SharpBone);
    }
}

}  // namespace

// Nothing leaves the bag yet; the food is just remembered for StartCook. The direction needs no
// scaling, since Walking::Step normalizes it.
void PeoplePlayer::ToCook(Wuping wp) {
    if (!IfCanCook()) return;
    if (!around.Fire() || !around.Fire()->CanCook()) return ShowIcon(ImageMsg::NeedFire);
    around.Fire()->SetButtonsHide();
    meals.ChooseToCook(wp);
    BeginAction(PendingAction::WalkToFire, kLongestWalkToFire);
    SetDirection(CookPoint() - Position());
    BrannocTalkManager::instance->BrannocOrSefraTalk(BrannocTalkType::FireCook);
}

// Needs a fire nearby: around.Fire() is dereferenced unchecked.
engine::Vec3 PeoplePlayer::CookPoint() const {
    return (OnlineConstants::IsSecondPlayer() ? around.Fire()->player2Point : around.Fire()->sitPoint)->Position();
}

void PeoplePlayer::StartCook() {
    // Has to come first, because the browning time below is taken from pending.SecondsLeft().
    BeginAction(PendingAction::Cook, Mealtime::SecondsFor(meals.Cooking()));
    Owner().SetPosition(CookPoint());
    SetFaceRight(!OnlineConstants::IsSecondPlayer());
    ToSit();
    meals.StartCooking(pending.SecondsLeft());
    HandWupingManager::instance->DropLastCookThing(meals.Cooking(), 1);
    ActionTypeSubmitToServer(OnlineActionType::ToCook);
}

void PeoplePlayer::EndCookie() {
    meals.TakeOffSpit();
    // A food without an entry in cookMap yields nothing, though StartCook has already spent it.
    if (const Wuping* cooked = Constants::cookMap.Find(meals.Cooking())) {
        TaskManager::instance->CheckCookSomeThing(meals.Cooking(), 1);
        Gain(*cooked);
    }
    ActionTypeSubmitToServer(OnlineActionType::ToEndCook);
}

void PeoplePlayer::ToEat(Wuping wp) {
    const FoodParam* meal = Constants::foodParam.Find(wp);
    if (!IfCanCook() || !meal) return;
    // Checked before anything changes, so a refused meal costs no food.
    if (!HealthManager::instance->CanEat(meal->food, meal->water)) return Say(LangKey::IAmFullNow);

    HealthManager::instance->AddShiwuEnery(meal->food, meal->water, meal->health, meal->seconds);
    TaskManager::instance->CheckEatSomeThing(wp, 1);
    CountDiet(wp, meal->food);
    CountRestored(meal->food, meal->water, meal->health);

    const int food = static_cast<int>(meal->food);
    // Both values are cut to whole numbers first: food 0.5 with water 10 compares 0 and 10 and
    // sounds like a drink; food 0 with water 0.9 sounds like eating.
    const bool isDrink = food <= 0 && static_cast<int>(meal->water) > food;
    isDrink ? peopleSound->PlayDrinkAudio() : peopleSound->PlayEatAudio();
    BeginAction(PendingAction::Eat, meal->seconds);
    ShowEating(wp);
    HandWupingManager::instance->DropLastCookThing(wp, 1);
    ActionTypeSubmitToServer(OnlineActionType::ToEat);
}

// EndEat reads the food taken up here to work out the leftovers.
void PeoplePlayer::ShowEating(Wuping wp) {
    work.TakeUp(wp);
    SetWorkPose(Anim::DoDrink);
    meals.ShowEating(wp);
}

// Plays the eating pose for 2.5 seconds without touching stats or bag. Taking up None keeps EndEat
// from giving leftovers of an earlier meal.
void PeoplePlayer::EatJustAction() {
    constexpr float kSeconds = 2.5f;
    BeginAction(PendingAction::Eat, kSeconds);
    SetWorkPose(Anim::DoDrink);
    peopleSound->PlayEatAudio();
    work.TakeUp(Wuping::None);
    walking.SetCanMove(false);
}

void PeoplePlayer::EndEat() {
    anim->SetBool(Anim::DoDrink, false);
    meals.StopEating();
    // With the avatar on, ending the pose and hiding the food is enough; stats, training and
    // leftovers are skipped.
    if (avatar.IsOn()) return;

    peopleSound->EndAudio();
    HealthManager::instance->CheckPeopleStatus();
    TrainManager::Report(TrainStep::Eat);
    GiveLeftovers(work.Item());
    ActionTypeSubmitToServer(OnlineActionType::ToEndEat);
}
