#include "player/inventory/HandWupingManager.h"

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "level/LevelNumbers.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingItem.h"
#include "progress/HideTaskManager.h"
#include "progress/TrainManager.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/build_menu/BuildManager.h"

namespace {

constexpr float kFloorReach = 6;

struct TrainingGoal {
    int step;
    Wuping kind;
    int count;
};

constexpr TrainingGoal kTrainingGoals[] = {
    {TrainStep::GetLeaves, Wuping::BigLeaf, 18},      {TrainStep::GetRattans, Wuping::Tengtiao, 4},
    {TrainStep::GetStick, Wuping::HardLittleWood, 1}, {TrainStep::GetHay, Wuping::FireGrass, 4},
    {TrainStep::GetResin, Wuping::Shuzhi, 1},         {TrainStep::GetFirewood, Wuping::FireWood, 4},
    {TrainStep::Cook, Wuping::FrogMeatCanEat, 1},     {TrainStep::MakeTrap, Wuping::SmallWaterTrap, 1},
};

void CheckTrainingGoal(Wuping wp, int held) {
    for (const TrainingGoal& goal : kTrainingGoals) {
        if (goal.kind == wp && held >= goal.count) TrainManager::Report(goal.step);
    }
}

void CheckFirstLobster(Wuping wp) {
    if (wp != Wuping::DalongxiaFresh || !Level::HasQuest(HideTask::CookHaixianDacan) ||
        OnlineConstants::IsSecondPlayer())
        return;
    if (HideTaskManager::instance->GetTaskEnd(HideTask::CookHaixianDacan) != 0) return;
    LookTextManager::instance->ShowLookTextWithTime(LangKey::SoLuckToGetDalongxia, 4);
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::CookHaixianDacan, 1);
    BuildManager::instance->SetLongxiaDinnerEnable();
}

bool IsWithinReach(engine::Ref<engine::Object> thing, engine::Vec3 centre) {
    return thing && thing->IsActive() && engine::Distance(thing->Position(), centre) <= kFloorReach;
}

}  // namespace

void HandWupingManager::Bind(engine::Fields& field) {
    BindScreen(field);
    field("audioSouce", audioSouce);
    field("addThingNormalClip", addThingNormalClip);
    field("addThingMeatClip", addThingMeatClip);
    field("addThingMucaiClip", addThingMucaiClip);
    field("addThingShupiClip", addThingShupiClip);
    field("addThingWaterClip", addThingWaterClip);
    field.State("wupingNum", wupingNum);
    field.State("wupingMax", wupingMax);
}

void HandWupingManager::OnCreate() {
    if (!OnlineConstants::IsSecondPlayer()) {
        if (Level::IsPerfect(Level::kSwamp)) wupingMax += 5;
        if (PrefsUtil::GetShopThingStatus(ShopThing::PackageAdd5) > 0) wupingMax += 5;
        if (Level::IsPerfect(Level::kSteppe)) GameData::gongAttackExtra = 1;
    }
    tabs->onTap = [this](BagFilter look) { SelectLookOne(look); };
    ShowTotal();
}

bool HandWupingManager::LiesOnFloor(Wuping wp) {
    return wp == Wuping::FloorTree || wp == Wuping::FloorStone || wp == Wuping::FloorSnow;
}

void HandWupingManager::AddHandThing(Wuping wp, int num) {
    if (FeedStrangeFish(wp, num)) return;
    const int held = std::max(handThings[wp] + num, 0);
    SetCount(wp, held);
    CheckTrainingGoal(wp, held);
    CheckFirstLobster(wp);
    BuildManager::instance->ReCountCailiaoBySingle(wp);
}

void HandWupingManager::RemoveHandThing(Wuping wp, int num) {
    if (num <= 0) return;
    if (LiesOnFloor(wp)) return RemoveFloorThing(wp, num);
    if (const int held = GetHandThingNum(wp); held > 0) SetCount(wp, std::max(held - num, 0));
}

int HandWupingManager::GetHandThingNum(Wuping wp) const {
    if (LiesOnFloor(wp)) return CountFloorThingNum(wp, PeoplePlayer::instance->Position());
    const auto entry = handThings.find(wp);
    return entry == handThings.end() ? 0 : entry->second;
}

void HandWupingManager::SetCount(Wuping wp, int count) {
    wupingNum += count - std::exchange(handThings[wp], count);
    ShowTotal();

    engine::Ref<HandWupingItem>& cell = handThingsItems[wp];
    if (!cell) cell = engine::Instantiate<HandWupingItem>(HandWupingItem::kTemplate, gridParent);
    cell->SetItemValue(wp, count);
    cell->Owner().SetActive(count > 0 && PassesFilter(wp, lookOne));
    if (count == 0 && cell == lastSelectItem) ClearSelection();
}

void HandWupingManager::ShowTotal() {
    wupingNumText->text = wupingNumText2->text = fmt::format("{} / {}", wupingNum, wupingMax);
}

/// While the strange fish is hungry, it eats every flying fish before that reaches the bag.
bool HandWupingManager::FeedStrangeFish(Wuping wp, int num) {
    constexpr int kHungry = 3, kSated = 10;
    if (wp != Wuping::FeiyuFresh || num <= 0) return false;
    if (!Level::HasQuest(HideTask::StrangeFish) || OnlineConstants::IsSecondPlayer()) return false;
    const int stage = HideTaskManager::instance->GetTaskEnd(HideTask::StrangeFish);
    if (stage < kHungry || stage >= kSated) return false;

    HideTaskManager::instance->SetTaskToEnd(HideTask::StrangeFish, std::min(stage + num, kSated));
    if (stage + num >= kSated) {
        AddHandThing(Wuping::StrangeFish, 1);
        RemoveHandThing(Wuping::HungryStrangeFish, GetHandThingNum(Wuping::HungryStrangeFish));
    }
    return true;
}

void HandWupingManager::RegisterFloorThing(Wuping wp, engine::Ref<engine::Object> tran) {
    auto& things = floorThings[wp];
    std::erase_if(things, [&](const auto& known) { return !known || known == tran; });
    things.push_back(tran);
}

int HandWupingManager::CountFloorThingNum(Wuping wp, engine::Vec3 centpos) const {
    const auto things = floorThings.find(wp);
    if (things == floorThings.end()) return 0;
    return static_cast<int>(
        std::ranges::count_if(things->second, [&](const auto& thing) { return IsWithinReach(thing, centpos); }));
}

void HandWupingManager::RemoveFloorThing(Wuping wp, int num) {
    constexpr int kTaken = 1;
    for (const engine::Ref<engine::Object>& thing : floorThings[wp]) {
        if (!IsWithinReach(thing, currentPos)) continue;
        const engine::Ref<BaseWupi> wupi = thing->Get<BaseWupi>();
        PlaceManager::instance->AddChangeObj(wupi->nameTag, kTaken, wupi->wpType);
        thing->SetActive(false);
        if (--num == 0) return;
    }
}

void HandWupingManager::FinishTheQicaiTask() {
    constexpr int kLastGourdStage = 16;
    if (!Level::HasQuest(HideTask::SevenHulu)) return;
    if (HideTaskManager::instance->GetTaskEnd(HideTask::SevenHulu) <= kLastGourdStage) return;
    wupingMax += 10;
    ShowTotal();
    packageIcon->sprite = engine::Sprite::Load("TaskUI/huluPackageIcon");
}

void HandWupingManager::PlayAddThingSound(Wuping wp) {
    if (Constants::homeMeats.contains(wp) || Constants::meatFood.contains(wp)) {
        audioSouce->clip = addThingMeatClip;
    } else if (wp == Wuping::HardLittleWood || wp == Wuping::FireWood) {
        audioSouce->clip = addThingMucaiClip;
    } else if (wp == Wuping::Shupi || Constants::clothesMap.contains(wp)) {
        audioSouce->clip = addThingShupiClip;
    } else {
        audioSouce->clip = Constants::waterPuts.contains(wp) ? addThingWaterClip : addThingNormalClip;
    }
    SoundUtil::Play(audioSouce);
}
