// What the bag's buttons do with the selected kind.

#include "animals/HideTaskMonkeyAction.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/PrefabUtil.h"
#include "engine/Basics.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageFollowManager.h"
#include "hud/LookTextManager.h"
#include "hud/SureOrNotManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingItem.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Rules.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/HideTaskManager.h"
#include "world_objects/building/GuolvqiWupi.h"
#include "world_objects/camp/StoreWupingManager.h"
#include "world_objects/farming/NituWupi.h"
#include "world_objects/fire/FireWupi.h"

namespace {

PeoplePlayer& Player() {
    return *PeoplePlayer::instance;
}

// The common gate of the bag's actions, not of cooking alone.
bool IsFree() {
    return Player().IfCanCook();
}

bool IsNear(engine::Vec3 point, float distance) {
    return engine::Distance(Player().Position(), point) <= distance;
}

int StageOf(HideTask line) {
    return HideTaskManager::instance->GetTaskEnd(line);
}

bool TemptsMonkey(Wuping wp) {
    return wp == Wuping::Mangguo || wp == Wuping::Shanzhuguo || wp == Wuping::Yaoguo || wp == Wuping::Wuhuaguo;
}

}  // namespace

// Only starts the pose; no unit leaves the bag here.
void HandWupingManager::GoToCook() {
    if (IsFree()) Player().ToCook(lastSelectWuping);
}

void HandWupingManager::GoToEat() {
    // IsFree has to come first, because FamilyNeedEat is more than a question: it may already feed
    // Sefra or Tovi and use up the unit, or show a refusal. Only when it returns false does the
    // player eat.
    if (IsFree() && !FamilyNeedEat(lastSelectWuping)) Player().ToEat(lastSelectWuping);
}

void HandWupingManager::GoToDrinkWater() {
    if (IsFree() && !FamilyNeedEat(lastSelectWuping)) Player().ToDrinkWaterByBox(lastSelectWuping);
}

void HandWupingManager::GoToPutWater() {
    if (IsFree()) Player().ToPutWaterByBox(lastSelectWuping);
}

void HandWupingManager::GoToOpen() {
    if (IsFree()) Player().ToOpen(lastSelectWuping);
}

void HandWupingManager::GoToWear() {
    if (IsFree()) Player().ToWearClothes(lastSelectWuping);
}

void HandWupingManager::GoToChuizou() {
    if (IsFree()) Player().ToChuizou(lastSelectWuping);
}

void HandWupingManager::GoToKill() {
    if (!IsFree()) return;
    if (!ToolDefaultManager::instance->knife->IsOwned()) return ShowIcon(ImageMsg::NeedStoneKnife);
    Player().ToKill(lastSelectWuping);
}

void HandWupingManager::GoToDropWater() {
    if (!IsFree()) return;
    // The emptied container goes in before the filled one comes out. In a bag at 30 of 30 the
    // total passes through 31, which Add allows, and ends at 30. A kind that is not in the map is
    // dropped whole.
    if (const Wuping* emptied = Constants::boxGuolvMap.Find(lastSelectWuping)) {
        AddHandThing(*emptied, 1);
        LookDetailNewManager::instance->GetOneWuping(*emptied, 1);
    }
    DropLastSelectThing();
}

void HandWupingManager::GoToGuolvWater() {
    if (!IsFree()) return;
    const engine::Ref<GuolvqiWupi> filter = Player().Around().Filter();
    if (!filter || !filter->CanGuolvWater()) return ShowIcon(ImageMsg::NeedGuolvqi);
    // Either flame will do: a fire nearby for which HaveSideFire holds, or else toolHuoba when it
    // is lit.
    const bool atFire = Player().Around().Fire() && Player().Around().Fire()->HaveSideFire();
    if (!atFire && !ToolManager::instance->toolHuoba->IfHuobaFire()) return ShowIcon(ImageMsg::NeedFire);
    Player().ToGuolv(lastSelectWuping);
}

void HandWupingManager::GoToJinghuaWater() {
    const WupingCounts antidote{{Wuping::MantuoluoHua, 2}, {Wuping::KangduNang, 1}};
    // CheckIfLoseCailiao returns true when something is missing and has then told the player. It
    // is asked only when he is free, so a tap during another action brings no message.
    if (!IsFree() || CheckIfLoseCailiao(antidote)) return;
    LookDetailNewManager::instance->CostWuping(antidote);
    // The cost is paid before the pose starts, not at its end.
    RemoveHandAndYingdiCailiao(antidote);
    Player().ToJinghuaWater(lastSelectWuping);
}

void HandWupingManager::GoToPut() {
    constexpr float kTrapRange = 15;
    constexpr int kMostTrapsInRange = 3;
    if (!IsFree()) return;
    const auto inRange = [](const auto& trap) { return IsNear(trap.second, kTrapRange); };
    // Two traps within 15 still allow a third; with three there, the next is refused.
    if (std::ranges::count_if(PlaceManager::instance->Traps(), inRange) >= kMostTrapsInRange) {
        return Say(LangKey::TooManyTrapsHere);
    }
    StartPlacing(Constants::traps.at(lastSelectWuping));
}

void HandWupingManager::GoToPutOther() {
    if (IsFree()) StartPlacing(Constants::otherPuts.at(lastSelectWuping));
}

void HandWupingManager::StartPlacing(std::string_view prefab) {
    // Forgets the recipe that SureBuildThing remembered, since an item from the bag is being
    // placed and not a building.
    currentBuild.reset();
    // The bag only closes while the player is free, which he no longer is once he holds the ghost.
    HideHandThingList();
    Player().ToReadyBuild(PrefabUtil::ProducePrefab(prefab));
    ActionManager::instance->Build();
}

// The unit is paid for only now that the thing stands; GoToPut and GoToPutOther leave it in the
// bag. This relies on the selected kind outlasting its buttons, as the list was closed when
// placing began.
void HandWupingManager::PutTrapThing() {
    RemoveHandThing(lastSelectWuping, 1);
}

void HandWupingManager::GoToPlant() {
    if (!IsFree()) return;
    const engine::Ref<NituWupi> plot = Player().Around().Plot();
    if (!plot) return PlantWithoutPlot();
    if (plot->plantState != Soil::kDug) return Say(LangKey::NeedNewNitu);

    const NituType* neededSoil = Constants::seedDitu.Find(lastSelectWuping);
    // A kind that is no seed ends here without a message.
    if (!neededSoil) return;
    if (*neededSoil != plot->nityType) return Say(LangKey::TheNituIsNotMatch);
    DropLastSelectThing();
    // Reads the selected kind after its unit has gone. This works even for the last unit, because
    // lastSelectWuping stays when the selection's buttons are hidden.
    plot->DoZhongzhi(lastSelectWuping);
}

/// Where the magic flower stood, any seed may be tried once; only a strawberry's will grow.
void HandWupingManager::PlantWithoutPlot() {
    constexpr int kFlowerDugUp = 10;
    if (!Level::HasQuest(HideTask::BigCaomei) || !canPlantDacaimei || OnlineConstants::IsSecondPlayer()) {
        return Say(LangKey::NeedPlantInNitu);
    }
    PlaceManager& place = *PlaceManager::instance;
    // Before stage 10, or once the count is no longer 0, the tap does nothing and costs nothing.
    if (StageOf(HideTask::BigCaomei) < kFlowerDugUp || place.HiddenQuestCount() != 0) return;
    LookDetailNewManager::instance->CostWuping({{lastSelectWuping, 1}});
    DropLastSelectThing();
    // Both results differ from 0, so the test above turns away a second try even if planting is
    // allowed again.
    place.SetHiddenQuestCount(lastSelectWuping == Wuping::SeedCaomei ? 1 : -1);
    canPlantDacaimei = false;
}

void HandWupingManager::GoToDuanzao() {
    if (!IsFree()) return;
    if (!Player().Around().Fire()) return ShowIcon(ImageMsg::NeedFire);
    if (GetHandThingNum(Wuping::Lingzhi) < 1) {
        return LookTextManager::instance->ShowLookTextWithTime(LangKey::NeedLingzhiToFire, 3);
    }
    Player().ToCaiji();
    Player().Sounds().PlayCaijiAudio();
    const WupingCounts cost{{Wuping::StoneSword, 1}, {Wuping::Lingzhi, 1}};
    // Both materials are used up at once, while the sword follows 3 seconds later in EndDuanzao.
    // No camp is passed along.
    TakeMaterials(cost, nullptr);
    LookDetailNewManager::instance->CostWuping(cost);
    Start(EndDuanzao());
}

// Runs beside the game as a sequence: it waits for the forging pose to last its 3 seconds, then
// hands over the sword and ends the pose that GoToDuanzao began.
engine::Sequence HandWupingManager::EndDuanzao() {
    constexpr int kSwordForged = 99;
    co_await engine::Seconds(3);
    Player().Exposed().PutOnSword();
    Player().ToIdle();
    // Goes into the same PlaceManager count in which PlantWithoutPlot stores 1 or -1.
    PlaceManager::instance->SetHiddenQuestCount(kSwordForged);
    LookTextManager::instance->ShowLookTextWithTime(LangKey::IcantUseSword, 3);
}

void HandWupingManager::GiveToYouer() {
    if (!IsFree()) return;
    ToolFish& rod = *ToolManager::instance->toolFish;
    if (!rod.IsOwned()) return ShowIcon(ImageMsg::NeedFishingTool);
    // Asked before the unit is dropped, so a bait that the rod does not accept stays in the bag.
    if (!rod.AddFishing()) return Say(LangKey::MakeTooMuch);

    DropLastSelectThing();
    Player().ToGiveFishYouer();
    Player().ShowDefaultTool(DefaultTool::FishingRod);
    Player().Sounds().PlayCaijiAudio();
    // Ends the pose and puts the rod away again after 1.2 seconds; without it the player would
    // stay in the baiting pose.
    After(1.2f, [] {
        Player().ToIdle();
        Player().HideDefaultTool();
    });
}

void HandWupingManager::GoToRead() {
    if (!IsFree()) return;
    readThing->SetActive(true);
    Player().Sounds().PlayOpenDitu();
}

// Asks for no free player, so reading can be ended at any moment.
void HandWupingManager::CancelRead() {
    readThing->SetActive(false);
}

void HandWupingManager::StoreLastSelectThing() {
    if (!lastSelectItem) return;
    // Copied first, because removing the last unit clears the selection.
    const Wuping wp = lastSelectItem->itemWp;
    // When the storage does not take the unit, nothing leaves the bag and no sound is played.
    if (!StoreWupingManager::instance->StoreSomeThing(wp)) return;
    PlayAddThingSound(wp);
    DropLastCookThing(wp, 1);
}

void HandWupingManager::StoreAllThings() {
    // Asks for the units and not for the entries, because kinds whose count fell to 0 keep theirs.
    if (contents.Units() == 0) return;
    ClearSelection();
    StoreWupingManager::instance->StoreAllThings(contents.Counts());
    Player().Sounds().PlayOpenPackage();
}

void HandWupingManager::SureOrNotDropThing() {
    // A gift to a quest goes through without the question whether to drop the item.
    if (!HandOverToQuest()) SureOrNotManager::instance->OpenSureOrNot();
}

/// In the delta, dropping honey at the ratel's burrow or fruit beside the monkey is a gift.
bool HandWupingManager::HandOverToQuest() {
    constexpr engine::Vec3 kBurrow{9.83f, 0, -91.47f}, kRatelAppears{9.83f, 0, -92};
    constexpr int kAwaitsGift = 3;
    const bool questsRun = Level::HasQuest(HideTask::SeeYouAgain) || Level::HasQuest(HideTask::StrangeStone);
    // IsFree matters here because DropLastSelectThing does nothing while the player is busy: the
    // quest would move on and the gift would stay in the bag.
    if (!questsRun || OnlineConstants::IsSecondPlayer() || !IsFree()) return false;

    const Wuping gift = lastSelectWuping;
    const engine::Ref<HideTaskMonkeyAction> monkey = Player().Around().Monkey();
    // Needs the honey, stage 3 and a player within 3 of the burrow. The stage becomes 4 at once,
    // so a second jar dropped there is no longer a gift, while the ratel appears 2 seconds later.
    if (gift == Wuping::Fengmi && StageOf(HideTask::SeeYouAgain) == kAwaitsGift && IsNear(kBurrow, 3)) {
        HideTaskManager::instance->SetTaskToEnd(HideTask::SeeYouAgain, kAwaitsGift + 1);
        LookImageFollowManager::instance->ShowIconCustomFollow(gift, kBurrow);
        After(2, [=] { engine::InstantiateAt("Prefab/HideTask/SeeYouAgain/BociwanaMiguanFollow", kRatelAppears); });
    } else if (TemptsMonkey(gift) && monkey && IsNear(monkey->Position(), 8) &&
               StageOf(HideTask::StrangeStone) == kAwaitsGift) {
        LookImageFollowManager::instance->ShowIconCustomFollow(gift, monkey->Position());
        After(2, [monkey] {
            // The monkey may be gone when the 2 seconds are over, so the captured reference is
            // tested again.
            if (monkey) monkey->LetMonkeyFollow();
        });
    } else {
        // Not a gift, so SureOrNotDropThing goes on to ask the player.
        return false;
    }
    DropLastSelectThing();
    return true;
}

void HandWupingManager::DropLastSelectThing() {
    // Does nothing without a selected cell, even though lastSelectWuping may still name a kind.
    if (IsFree() && lastSelectItem) DropLastCookThing(lastSelectItem->itemWp, 1);
}

// Has no test for a free player, since the poses that use units up are themselves actions.
// FamilyNeedEat and StoreLastSelectThing remove their unit through it too.
void HandWupingManager::DropLastCookThing(Wuping wp, int num) {
    RemoveHandThing(wp, num);
}
