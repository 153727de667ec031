/*
 * Takes a chest from the player's request to the emptied board. OpenBaoxiang remembers the chest
 * and starts the advert; the reward callback only sets endLookAd, which OnFrame picks up to fill
 * the board and mark the chest as open. From then on totalNum counts down as units are taken,
 * until the board closes. Chests are listed by tag, so that online play can hide them together.
 */
#include "world_objects/chests/BaoxiangManager.h"

#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "hud/GMManager.h"
#include "hud/PolyAdsManager.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "player/inventory/HandWupingItem.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Attention.h"
#include "progress/HideTaskManager.h"
#include "world_objects/chests/BaoxiangWupi.h"
#include "world_objects/chests/ChestLoot.h"

namespace {

constexpr float kRefusalSeconds = 3;

constexpr int kDiamondStage = 4;
constexpr engine::Vec3 kDiamondChest{135.68f, 0, 43.66f};

}  // namespace

void BaoxiangManager::Bind(engine::Fields& field) {
    field("totalObj", totalObj);
    field("items", items);
    field("openAudio", openAudio);
    field.OnClick("closeBtn", [this] { CloseBaoxiang(); });
    field.State("totalNum", totalNum);
}

void BaoxiangManager::OnFrame() {
    if (std::exchange(endLookAd, false)) SuccessOpenBaoxiang();
}

void BaoxiangManager::RegisterBaoxiangWuping(std::string_view tag, engine::Ref<BaoxiangWupi> chest) {
    baoxiangList.emplace(tag, chest);
}

void BaoxiangManager::RemoveBaoxiangWuping(std::string_view tag) {
    baoxiangList.erase(std::string(tag));
}

void BaoxiangManager::HideAllBaoxiangByOnline() {
    // Empties the list before the loop, which then runs over a detached copy. JustBeHidden leaves
    // the list alone, so no entry has to be erased on the way.
    for (const auto& [tag, chest] : std::exchange(baoxiangList, {})) {
        if (chest) chest->JustBeHidden();
    }
}

void BaoxiangManager::OpenBaoxiang(engine::Ref<BaoxiangWupi> chest) {
    if (OnlineConstants::IsOnline()) {
        GMManager::instance->ShowText(LangUtil::GetValue(LangKey::OnlineCantWatchAds), kRefusalSeconds);
        return;
    }
    lastBaoxiang = chest;
    PolyAdsManager::instance->PlayVideoReword(AdPurpose::Chest);
}

void BaoxiangManager::CallBackBaoxiang() {
    endLookAd = true;
}

void BaoxiangManager::SuccessOpenBaoxiang() {
    GMManager::instance->HideText();
    OpenBaoxiangAfterAd();
    // The loot is shown even if the chest is gone by the time the advert ends.
    if (lastBaoxiang) lastBaoxiang->OpenBaoxiangAfter();
    SoundUtil::Play(openAudio);
}

bool BaoxiangManager::HoldsDiamond() const {
    // The reference is tested before Position is read. The diamond needs the right task stage as
    // well as a chest less than 1 unit from the fixed spot.
    return Level::HasQuest(HideTask::TreasureMap) && lastBaoxiang &&
           HideTaskManager::instance->GetTaskEnd(HideTask::TreasureMap) == kDiamondStage &&
           engine::Distance(lastBaoxiang->Position(), kDiamondChest) < 1;
}

void BaoxiangManager::OpenBaoxiangAfterAd() {
    std::vector<std::optional<LootPile>> loot{LootPile{Wuping::BlueDiamoned, 1}};
    if (!HoldsDiamond())
        loot =
            RollChestLoot(PlaceManager::instance->Definition()->ListBaoxiangWupings(), static_cast<int>(items.size()));
    // The roll may stop early, so the rest is padded with empty cells to let the loop index each
    // one. Two piles on six cells leave four hidden.
    loot.resize(items.size());

    totalObj->SetActive(true);
    totalNum = 0;
    for (size_t cell = 0; cell < items.size(); ++cell) {
        items[cell]->Owner().SetActive(loot[cell].has_value());
        if (!loot[cell]) continue;
        items[cell]->SetItemValue(loot[cell]->kind, loot[cell]->count);
        // Counts units, not piles: piles of 2 and 1 close the board at the third call of
        // GetOneWuping.
        totalNum += loot[cell]->count;
    }
    survivor::Mind().LookIntoChest(true);
}

void BaoxiangManager::GetOneWuping() {
    if (--totalNum <= 0) CloseBaoxiang();
}

// Also reached with units left over. These are not kept, as the chest has already been recorded as
// taken.
void BaoxiangManager::CloseBaoxiang() {
    survivor::Mind().LookIntoChest(false);
    totalObj->SetActive(false);
    HandWupingManager::instance->HideHandThingList();
}
