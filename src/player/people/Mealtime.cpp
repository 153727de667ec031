/*
 * Shows food on the spit and in the hand, and times the browning. StartCooking sets the countdown
 * and Brown, called step by step, darkens the picture and finally swaps it for the cooked one.
 */
#include "player/people/Mealtime.h"

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "player/people/Rules.h"

namespace {

constexpr FoodParam kUnlistedFood{.scale = 1, .seconds = 5};

void ShowFood(engine::SpriteRenderer& picture, Wuping food) {
    picture.sprite = BuildUtil::GetWupingSprite(food);
    // Brown darkens this same picture, so the tint of the last food must be cleared.
    picture.color = engine::kWhite;
    picture.Owner().SetScale(Constants::foodParam.ValueOr(food, kUnlistedFood).scale);
}

}  // namespace

void Mealtime::Bind(engine::Fields& field) {
    field("meatObj", spit);
    field("meatSprite", onSpit);
    field("eatSprite", inHand);
}

float Mealtime::SecondsFor(Wuping food) {
    return Constants::foodParam.ValueOr(food, kUnlistedFood).seconds;
}

// Needs ChooseToCook first. A food that takes 5 seconds browns for 2.5.
void Mealtime::StartCooking(float seconds) {
    browning = seconds / 2;
    ShowSpit(cooking);
}

void Mealtime::ShowSpit(Wuping food) {
    ShowFood(*onSpit, food);
    spit->SetActive(true);
}

bool Mealtime::ShowsSpit() const {
    return spit->IsActiveSelf();
}

// From white, 1 falls to 0.75 at 0.1 a second in 2.5 seconds. With 5 seconds of browning the shade
// therefore holds for the second half. A food missing from cookMap keeps its raw, dark look.
void Mealtime::Brown() {
    constexpr float kDarkest = 0.75f;
    constexpr float kDarkeningPerSecond = 0.1f;
    if (browning <= 0) return;
    if (onSpit->color.r > kDarkest) {
        const float shade = onSpit->color.r - kDarkeningPerSecond * engine::Time::Delta();
        onSpit->color = {shade, shade, shade, 1};
    }
    if (!CountDown(browning)) return;
    if (const Wuping* cooked = Constants::cookMap.Find(cooking)) {
        onSpit->sprite = BuildUtil::GetWupingSprite(*cooked);
        onSpit->color = engine::kWhite;
    }
}

// Leaves the chosen food in place, as EndCookie still reads it afterwards.
void Mealtime::TakeOffSpit() {
    spit->SetActive(false);
}

void Mealtime::ShowEating(Wuping food) {
    ShowFood(*inHand, food);
    inHand->Owner().SetActive(true);
}

void Mealtime::StopEating() {
    inHand->Owner().SetActive(false);
}
