/*
 * Links the bag's contents to its cells and its total, and handles the kinds that lie on the floor
 * instead of being carried. Adding and taking only change the contents; the listener registered in
 * OnCreate then refreshes the kind's cell through ShowCount. Enlarging the bag and restoring a
 * save tell no listener, so the code that does either refreshes the screen itself. Floor kinds are
 * counted and used up from the objects registered in floorThings.
 */
#include "player/inventory/HandWupingManager.h"

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "level/LevelNumbers.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingItem.h"
#include "progress/HideTaskManager.h"
#include "world_objects/BaseWupi.h"

namespace {

constexpr float kFloorReach = 6;

// The reference is tested first because a registered object may be gone by now. An inactive one
// counts as used up, and a distance of exactly 6 is still within reach.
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
    field.State("wupingNum", contents.Units());
    field.State("wupingMax", contents.Capacity());
}

void HandWupingManager::OnCreate() {
    constexpr int kRewardRoom = 5;
    // The second player gets none of these rewards. With both enlargements the first capacity of
    // 30 becomes 40.
    if (!OnlineConstants::IsSecondPlayer()) {
        if (Level::IsPerfect(Level::kSwamp)) contents.Enlarge(kRewardRoom);
        if (PrefsUtil::GetShopThingStatus(ShopThing::PackageAdd5) > 0) contents.Enlarge(kRewardRoom);
        if (Level::IsPerfect(Level::kSteppe)) GameData::gongAttackExtra = 1;
    }
    tabs->onTap = [this](BagFilter look) { SelectLookOne(look); };
    // Listeners are told in the order of registration, so those added after this one find the cell
    // and the total up to date.
    contents.Listen([this](const BagChange& change) { ShowCount(change.kind); });
    ShowTotal();
}

bool HandWupingManager::LiesOnFloor(Wuping wp) {
    return wp == Wuping::FloorTree || wp == Wuping::FloorStone || wp == Wuping::FloorSnow;
}

void HandWupingManager::AddHandThing(Wuping wp, int num) {
    contents.Add(wp, num);
}

void HandWupingManager::RemoveHandThing(Wuping wp, int num) {
    // Also protects RemoveFloorThing, whose countdown stops at exactly 0: starting from 0 it would
    // go to -1 and use up everything within reach.
    if (num <= 0) return;
    if (LiesOnFloor(wp)) return RemoveFloorThing(wp, num);
    contents.Take(wp, num);
}

int HandWupingManager::GetHandThingNum(Wuping wp) const {
    if (LiesOnFloor(wp)) return CountFloorThingNum(wp, PeoplePlayer::instance->Position());
    return contents.Count(wp);
}

void HandWupingManager::RestoreContents(std::string_view text) {
    contents.Restore(text);
    for (const auto& [wp, count] : contents.Counts()) ShowCount(wp);
    // The first loop covers the kinds in the save. This one reaches cells of kinds that the save
    // lacks, whose count is now 0, and hides them.
    for (const auto& [wp, cell] : handThingsItems) ShowCount(wp);
    ShowTotal();
}

void HandWupingManager::ShowCount(Wuping wp) {
    const int count = contents.Count(wp);
    ShowTotal();

    engine::Ref<HandWupingItem>& cell = handThingsItems[wp];
    // A kind's cell is made on its first change and then kept, hidden while the count is 0.
    if (!cell) cell = engine::Instantiate<HandWupingItem>(HandWupingItem::kTemplate, gridParent);
    cell->SetItemValue(wp, count);
    // Follows SetItemValue, which may have made the cell visible although the chosen tab leaves
    // its kind out.
    cell->Owner().SetActive(count > 0 && PassesFilter(wp, lookOne));
    if (count == 0 && cell == lastSelectItem) ClearSelection();
}

void HandWupingManager::ShowTotal() {
    wupingNumText->text = wupingNumText2->text = fmt::format("{} / {}", contents.Units(), contents.Capacity());
}

void HandWupingManager::RegisterFloorThing(Wuping wp, engine::Ref<engine::Object> tran) {
    auto& things = floorThings[wp];
    // Drops objects that no longer exist, and the same object if it is already known, so that none
    // is counted twice.
    std::erase_if(things, [&](const auto& known) { return !known || known == tran; });
    things.push_back(tran);
}

int HandWupingManager::CountFloorThingNum(Wuping wp, engine::Vec3 centpos) const {
    const auto things = floorThings.find(wp);
    if (things == floorThings.end()) return 0;
    return static_cast<int>(
        std::ranges::count_if(things->second, [&](const auto& thing) { return IsWithinReach(thing, centpos); }));
}

// Takes things in the order of registration, not the nearest first, and stops early when fewer
// than num are within reach of currentPos.
void HandWupingManager::RemoveFloorThing(Wuping wp, int num) {
    constexpr int kTaken = 1;
    for (const engine::Ref<engine::Object>& thing : floorThings[wp]) {
        if (!IsWithinReach(thing, currentPos)) continue;
        const engine::Ref<BaseWupi> wupi = thing->Get<BaseWupi>();
        PlaceManager::instance->AddChangeObj(wupi->nameTag, kTaken, wupi->wpType);
        // Being inactive keeps it out of later counts, though it stays in the list.
        thing->SetActive(false);
        if (--num == 0) return;
    }
}

void HandWupingManager::FinishTheQicaiTask() {
    constexpr int kLastGourdStage = 16;
    if (!Level::HasQuest(HideTask::SevenHulu)) return;
    // Stage 17 is the first that brings the room. Nothing here records that it was given, so each
    // further call would add another 10.
    if (HideTaskManager::instance->GetTaskEnd(HideTask::SevenHulu) <= kLastGourdStage) return;
    constexpr int kGourdsRoom = 10;
    contents.Enlarge(kGourdsRoom);
    ShowTotal();
    packageIcon->sprite = engine::Sprite::Load("TaskUI/huluPackageIcon");
}

void HandWupingManager::PlayAddThingSound(Wuping wp) {
    // The first matching group decides the clip, so a meat keeps the meat sound whatever other
    // group lists it.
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
