/*
 * Plays the survivor's dealings with water containers: filling, drinking, filtering, purifying and
 * watering plants. A start method checks that he is free, remembers the container in `work` and
 * begins a timed action; the matching end method reads `work.Item()` again and hands out the
 * result. Filling and drinking take the container from the bag only at the end, while filtering
 * and purifying take it at the start through TakeItemFor. Drinking straight from the water and
 * giving water to others lock walking instead of starting a timed action.
 */
#include "catalogue/BuildUtil.h"
#include "core/Anim.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Rules.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TaskManager.h"
#include "world_objects/building/GuolvqiWupi.h"

namespace {

constexpr float kFillSeconds = 2;
constexpr float kDrinkSeconds = 2;
constexpr float kCleanSeconds = 5;

/// From an empty container to the same one full of this level's water of that kind.
const Table<Wuping, Wuping>& FilledWith(WaterKind water) {
    const LevelRules& rules = Level::Rules();
    if (water == WaterKind::Drinkable) return *rules.freshWater;
    return water == WaterKind::Swamp ? Constants::boxDirtyMap : *rules.otherWater;
}

void TakeFromBag(Wuping item) {
    HandWupingManager::instance->DropLastCookThing(item, 1);
}

void GiveCleaned(Wuping unclean) {
    // Two steps: the unclean container leads to its empty form, and the empty form to the one full
    // of clean water.
    Gain(Constants::boxMap.at(Constants::boxGuolvMap.at(unclean)));
}

}  // namespace

void PeoplePlayer::ShowWaterBox(Wuping wp) {
    work.ShowBox(wp);
}

void PeoplePlayer::StartPouring() {
    peopleSound->PlayWalkWaterAudio();
    work.ShowWater(true);
}

void PeoplePlayer::EndPouring() {
    work.HideBox();
    work.ShowWater(false);
    ToIdle();
}

void PeoplePlayer::ToPutWaterByBox(Wuping wp) {
    if (!IfCanCook()) return;
    if (!water.IsWading()) return ShowIcon(ImageMsg::NeedInRiver);
    work.TakeUp(wp);
    BeginAction(PendingAction::FillBox, kFillSeconds);
    SetWorkPose(Anim::DoCai);
    ShowWaterBox(wp);
    StartPouring();
}

void PeoplePlayer::EndPutWaterByBox() {
    // The kind of water is read now, not when filling began. A container without an entry for it
    // stays in the bag unchanged.
    if (const Wuping* filled = FilledWith(water.GetWaterType()).Find(work.Item())) {
        TakeFromBag(work.Item());
        Gain(*filled);
    }
    EndPouring();
}

void PeoplePlayer::ToDrinkWaterByBox(Wuping wp) {
    if (!IfCanCook()) return;
    // The effect of the drink comes at the start, the empty container at the end. A container
    // without an entry here is still drunk, but restores nothing.
    if (const FoodParam* drink = Constants::foodParam.Find(wp)) {
        if (!HealthManager::instance->CanEat(drink->food, drink->water)) return Say(LangKey::CanNotDrinkNow);
        HealthManager::instance->AddShiwuEnery(drink->food, drink->water, drink->health, drink->seconds);
        CountRestored(drink->food, drink->water, drink->health);
        // The task counts whole units: 12.5 counts as 12, and anything below 1 is not reported,
        // since the cast would make it 0.
        if (drink->water >= 1) TaskManager::instance->CheckDrinkWaterInBox(static_cast<int>(drink->water));
    }
    work.TakeUp(wp);
    BeginAction(PendingAction::DrinkBox, kDrinkSeconds);
    SetWorkPose(Anim::DoDrink);
    ShowWaterBox(wp);
    peopleSound->PlayDrinkAudio();
    work.ShowWater(true);
}

void PeoplePlayer::EndDrinkWaterByBox() {
    constexpr int kLastDrawThatHolds = 92;
    if (const auto empty = Constants::boxMap.KeyOf(work.Item())) {
        TakeFromBag(work.Item());
        // A draw of 93 or more breaks the container, and 92 or less gives it back. Containers of
        // pond water, handled below, come back without a draw.
        if (engine::Random::Range(0, 100) > kLastDrawThatHolds) {
            LookTextManager::instance->ShowLookText(BuildUtil::GetWupingName(*empty).value_or("") +
                                                    LangUtil::GetValue(LangKey::IsBroken));
        } else {
            Gain(*empty);
        }
    } else if (const auto emptyOfPondWater = Constants::boxPondMap.KeyOf(work.Item())) {
        TakeFromBag(work.Item());
        Gain(*emptyOfPondWater);
    }
    EndPouring();
}

void PeoplePlayer::ToGuolv(Wuping wp) {
    if (!IfCanCook() || !Constants::boxGuolvMap.contains(wp)) return;
    TakeItemFor(PendingAction::Filter, wp, kCleanSeconds);
    StartPouring();
    if (around.Filter()) around.Filter()->SetFire(true);
}

void PeoplePlayer::EndGuolvWater() {
    GiveCleaned(work.Item());
    EndPouring();
    if (around.Filter()) around.Filter()->SetFire(false);
}

void PeoplePlayer::ToJinghuaWater(Wuping wp) {
    // This test uses boxDuMap, but GiveCleaned looks the container up in boxGuolvMap, so a
    // container added to the first needs an entry in the second.
    if (!IfCanCook() || !Constants::boxDuMap.ContainsValue(wp)) return;
    TakeItemFor(PendingAction::Purify, wp, kCleanSeconds);
    StartPouring();
}

void PeoplePlayer::EndJinghuaWater() {
    GiveCleaned(work.Item());
    EndPouring();
}

void PeoplePlayer::ToPlantWaterByBox(Wuping wp) {
    work.TakeUp(wp);
    ShowWaterBox(wp);
    ToCaiji();
    StartPouring();
}

void PeoplePlayer::EndPlantWaterByBox() {
    pending.Drop();
    EndPouring();
    using namespace Constants;
    // There is no break after a match, so a filled container listed in two of these tables would
    // give back two empty ones.
    for (const auto& filledWith : {boxMap, boxPondMap, boxDirtyMap, boxSeaMap}) {
        if (const auto empty = filledWith.KeyOf(work.Item())) Gain(*empty);
    }
}

void PeoplePlayer::ToDrink() {
    if (!HealthManager::instance->CanDrink()) return waterBtn->SetActive(false);
    if (DoingSomething()) return;
    waterBtn->SetActive(false);
    SetWorkPose(Anim::DoDrink);
    // Nothing in this method unlocks walking again, and EndPouring does not either; whatever ends
    // the drink has to do it.
    walking.SetCanMove(false);
    SetDirection({});
    work.ShowWater(true);
    peopleSound->PlayDrinkAudio();
}

void PeoplePlayer::ToDoGiveWaterByOther(Wuping wp) {
    ToDoGiveByOther();
    ShowWaterBox(wp);
}

void PeoplePlayer::ToDoGiveByOther() {
    SetWorkPose(Anim::DoCai);
    walking.SetCanMove(false);
}

void PeoplePlayer::ToEndGiveWaterByOther() {
    walking.SetCanMove(true);
    EndPouring();
}
