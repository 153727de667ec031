// Paying with materials from the bag and the camp, and losing them to raiders.

#include "catalogue/BuildUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/DetailRows.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/TaskManager.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/camp/StoreWupingManager.h"

namespace {

// Wear that one build puts on the tool it uses, whatever the amount of materials.
constexpr int kBuildWear = 4;

int StoredIn(engine::Ref<BaseYingdiWupi> yingdi, Wuping wp) {
    return yingdi ? yingdi->GetNumByWuping(wp) : 0;
}

// Bag and camp are added up before the comparison, and only kinds that still lack something are
// listed, so an empty result means the whole cost can be met. With a need of 5, 2 in the bag and 1
// at the camp, the entry is 2; with 4 and 3 the result is -2 and the kind is left out. A null
// yingdi counts the bag alone.
WupingCounts Shortfall(const WupingCounts& need, const HandWupingManager& bag, engine::Ref<BaseYingdiWupi> yingdi) {
    WupingCounts missing;
    for (const auto& [wp, count] : need) {
        const int lacking = count - bag.GetHandThingNum(wp) - StoredIn(yingdi, wp);
        if (lacking > 0) missing[wp] = lacking;
    }
    return missing;
}

// At most one tool wears per build: the knife comes before the ax and the ax before the needle. A
// recipe that asks for none of them leaves the tools as they are.
void WearTool(const BuildEnity& recipe) {
    const auto wear = [](engine::Ref<ToolDefault> tool, DefaultTool look) {
        tool->CutStone(kBuildWear);
        PeoplePlayer::instance->ShowDefaultTool(look);
    };
    const ToolDefaultManager& tools = *ToolDefaultManager::instance;
    if (recipe.needStoneKnife) return wear(tools.knife, DefaultTool::Knife);
    if (recipe.needStoneAx) return wear(tools.ax, DefaultTool::Ax);
    if (recipe.needNeedle) wear(tools.needle, DefaultTool::Needle);
}

bool IsHeldByPartner(const BaseYingdiWupi& yingdi) {
    return OnlineConstants::IsOnline() &&
           OnlineWupingManager::instance->CheckSyncTagIsUse(yingdi.nameTag, OnlineConstants::OnlineType);
}

}  // namespace

// The place, recipe and camp are stored even when the answer is false. StartBuildThing later pays
// from these stored values, so this has to run first.
bool HandWupingManager::SureBuildThing(const BuildEnity& enity, engine::Ref<BaseYingdiWupi> yingdi) {
    currentPos = PeoplePlayer::instance->Position();
    currentBuild = enity;
    currentYingdi = yingdi;
    return Shortfall(enity.needCailiao, *this, yingdi).empty();
}

void HandWupingManager::StartBuildThing() {
    if (!currentBuild) return;
    // A copy, so the steps below keep working on one recipe even if one of them changes
    // currentBuild.
    const BuildEnity recipe = *currentBuild;
    RemoveSyncBuildTag();
    WearTool(recipe);
    TakeMaterials(recipe.needCailiao, currentYingdi);
    for (const auto& [stat, cost] : recipe.needCost) HealthManager::instance->CostTineng(stat, cost, true);
    HealthManager::instance->ReCountTili();
    LookDetailNewManager::instance->CostWuping(recipe.needCailiao);
    TaskManager::instance->CheckBuildSomeThing(recipe.buildThing, recipe.buildResultNum);
}

void HandWupingManager::RemoveSyncBuildTag() {
    BuildManager::instance->RemoveSyncBuildTag(currentYingdi);
}

// True means that the materials cannot be taken and the player has been told why. When the bag
// alone covers the need, the camp is not consulted at all.
bool HandWupingManager::CheckIfLoseCailiao(const WupingCounts& needCailiao) {
    if (Shortfall(needCailiao, *this, nullptr).empty()) return false;
    const engine::Ref<BaseYingdiWupi> yingdi = PeoplePlayer::instance->Around().Camp();
    if (const WupingCounts missing = Shortfall(needCailiao, *this, yingdi); !missing.empty()) {
        LookDetailNewManager::instance->NeedWuping(missing);
        return true;
    }
    // The camp cannot be null here: the bag alone fell short, yet nothing was missing once the
    // camp's store was added.
    if (!IsHeldByPartner(*yingdi)) return false;
    LookTextManager::instance->ShowLookText("-_-!");
    return true;
}

void HandWupingManager::RemoveHandAndYingdiCailiao(const WupingCounts& cailiao) {
    TakeMaterials(cailiao, PeoplePlayer::instance->Around().Camp());
}

void HandWupingManager::TakeMaterials(const WupingCounts& cailiao, engine::Ref<BaseYingdiWupi> yingdi) {
    bool campGave = false;
    for (const auto& [wp, need] : cailiao) {
        // Has to be worked out before RemoveHandThing changes the bag's count. For a need of 5
        // with 2 in the bag and 10 stored, the camp gives min(3, 10) = 3; with 7 in the bag the
        // result is -2 and the camp is left alone.
        const int fromCamp = LiesOnFloor(wp) ? 0 : std::min(need - GetHandThingNum(wp), StoredIn(yingdi, wp));
        RemoveHandThing(wp, need);
        if (fromCamp <= 0) continue;
        yingdi->ChangeStore(wp, -fromCamp);
        campGave = true;
    }
    // One sync after the loop covers all kinds, and it is skipped when the store did not change.
    if (campGave) {
        yingdi->SyncOnlineStoreThings();
        StoreWupingManager::instance->lastStoreYingdi = nullptr;
    }
    BuildManager::instance->ReCountCailiaoByDetail(cailiao);
}

// Returns the part of loseNum that the bag could not cover. With loseNum 5 and two listed kinds of
// 3 and 4, it takes 3, then min(4, 2) = 2, and returns 0. Only a kind's presence in wupingScoreMap
// counts, not its score. Names are appended to loseSomeThing, which is not cleared first.
int HandWupingManager::LoseWupingByAnimalAttack(int loseNum, const WupingCounts& wupingScoreMap,
                                                std::string& loseSomeThing) {
    // Loops over a copy of the counts, because RemoveHandThing changes the bag on the way.
    for (const auto& [wp, held] : WupingCounts(contents.Counts())) {
        const int lost = wupingScoreMap.contains(wp) ? std::min(held, loseNum) : 0;
        if (lost <= 0) continue;
        loseSomeThing += fmt::format(" {}({})", BuildUtil::GetWupingName(wp).value_or(""), lost);
        RemoveHandThing(wp, lost);
        DetailRows::instance->Next().SetDetailLoseEnable(wp, lost);
        loseNum -= lost;
    }
    return loseNum;
}
