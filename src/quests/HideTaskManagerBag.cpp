// HideTaskManager: what the quest lines do when something comes into the bag.

#include <algorithm>

#include "core/OnlineConstants.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "world_objects/build_menu/BuildManager.h"

namespace {

/// The line is this level's, and this game holds it (a second player holds none).
bool HoldsLine(HideTask line) {
    return Level::HasQuest(line) && !OnlineConstants::IsSecondPlayer();
}

/// The first lobster on the beach shows what can be cooked of it.
void FindFirstLobster(::HideTaskManager& quests) {
    if (quests.GetTaskEnd(HideTask::CookHaixianDacan) != 0) return;
    LookTextManager::instance->ShowLookTextWithTime(LangKey::SoLuckToGetDalongxia, 4);
    quests.SetTaskToEndWithPoint(HideTask::CookHaixianDacan, 1);
    BuildManager::instance->SetLongxiaDinnerEnable();
}

/// While the strange fish is hungry, it eats every flying fish that reaches the bag; sated, it comes into the bag
/// itself in place of the hungry one.
void FeedStrangeFish(::HideTaskManager& quests, HandWupingManager& bag, int fish) {
    constexpr int kHungry = 3, kSated = 10;
    const int stage = quests.GetTaskEnd(HideTask::StrangeFish);
    if (stage < kHungry || stage >= kSated) return;

    quests.SetTaskToEnd(HideTask::StrangeFish, std::min(stage + fish, kSated));
    bag.RemoveHandThing(Wuping::FeiyuFresh, fish);
    if (stage + fish >= kSated) {
        bag.AddHandThing(Wuping::StrangeFish, 1);
        bag.RemoveHandThing(Wuping::HungryStrangeFish, bag.GetHandThingNum(Wuping::HungryStrangeFish));
    }
}

}  // namespace

namespace quests {

void HideTaskManager::ListenToBag() {
    if (!HandWupingManager::instance) return;
    HandWupingManager::instance->ListenToContents([](const BagChange& change) {
        if (!change.IsGain() || !::HideTaskManager::instance) return;
        ::HideTaskManager& quests = *::HideTaskManager::instance;
        if (change.kind == Wuping::DalongxiaFresh && HoldsLine(HideTask::CookHaixianDacan)) FindFirstLobster(quests);
        if (change.kind == Wuping::FeiyuFresh && HoldsLine(HideTask::StrangeFish)) {
            FeedStrangeFish(quests, *HandWupingManager::instance, change.Gained());
        }
    });
}

}  // namespace quests
