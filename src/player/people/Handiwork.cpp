/*
 * Covers work on a single item from the bag: gutting a carcass, opening a container and playing
 * the flute, along with the pictures for box, water and flute. The To methods check everything
 * first, then start a timed action; the End methods hand out the results and return him to idle.
 * Gutting and opening remove the item at the start, so the End methods know it only through
 * `work.Item()`. The flute stays in the bag, and its tune may be answered when it ends.
 */
#include "player/people/Handiwork.h"

#include "catalogue/BuildUtil.h"
#include "core/Anim.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/PrefabUtil.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookDetailNewManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "level/sound/HideTaskYoulidisiMusic.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Rules.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"

namespace {

constexpr float kWorkSeconds = 2;
constexpr float kStaminaNeededToGut = 8;
constexpr float kStaminaToGut = 5;
constexpr int kKnifeWear = 4;

/// The treasure map's sapphire lies in a salmon's belly.
bool TakeSapphireFrom(Wuping carcass) {
    constexpr int kSwallowed = 8, kFound = 9;
    if (carcass != Wuping::SanwenyuObj || !Level::HasQuest(HideTask::TreasureMap)) return false;
    if (OnlineConstants::IsSecondPlayer()) return false;
    // The stage moves from 8 to 9 with the find, so later salmon hold no second sapphire.
    if (HideTaskManager::instance->GetTaskEnd(HideTask::TreasureMap) != kSwallowed) return false;
    HideTaskManager::instance->SetTaskToEnd(HideTask::TreasureMap, kFound);
    return true;
}

void GiveYieldOf(Wuping carcass) {
    WupingCounts gains;
    for (const auto& [item, count] : Constants::needKill.at(carcass)) gains[item] += count;
    if (const float* chance = Constants::sharpBoneGetPro.Find(carcass); chance && Happens(*chance)) {
        ++gains[Wuping::SharpBone];
    }
    // Tasks hear of the yield before the sapphire joins it, so the quest gem is not reported as an
    // ordinary gain.
    for (const auto& [item, count] : gains) TaskManager::instance->CheckGetSomeThing(item, count);
    if (TakeSapphireFrom(carcass)) ++gains[Wuping::BlueDiamoned];
    for (const auto& [item, count] : gains) HandWupingManager::instance->AddHandThing(item, count);
    LookDetailNewManager::instance->GetSomeWuping(gains);
}

void GiveContentOf(Wuping container) {
    if (container == Wuping::TenvoldObj) {
        // Carrots from this container are added to PlaceManager's carving gold and do not go
        // through GainFind.
        const int carrots = engine::Random::Range(2, 6);
        PlaceManager::instance->AddCarvingGold(carrots);
        return LookDetailNewManager::instance->GetOneWuping(Wuping::GoldLuobo, carrots);
    }
    for (const auto& [item, chance] : Constants::needOpen.at(container)) {
        // Each entry gets its own draw and the first hit ends the search, so later entries are
        // rarer than their chance says. With two entries of 0.5, the first comes up half the time,
        // the second a quarter, and nothing the remaining quarter.
        if (chance <= engine::Random::Range(0.f, 1.f)) continue;
        GainFind(item);
        return CountCrayfish(item);
    }
    Say(LangKey::NothingInTrap);
}

engine::Ref<HideTaskYoulidisiMusic> NewMusic() {
    return PrefabUtil::ProducePrefab("Prefab/HideTask/Youlidisi/YldsMusic")->Get<HideTaskYoulidisiMusic>();
}

/// In the search for Orpheus some places answer the flute.
void AnswerFlute(engine::Vec3 from) {
    constexpr int kCalling = 4, kEchoing = 7;
    constexpr engine::Vec3 kEurydice{233.8f, 0, 35.8f}, kOrpheus{-22.7f, 0, 164.4f}, kMayRain{-152.5f, 0, -41.2f};
    if (!Level::HasQuest(HideTask::FindAolufei)) return;
    const int stage = HideTaskManager::instance->GetTaskEnd(HideTask::FindAolufei);
    // The stage was read once above, so a change made by this call cannot also set off the echoes
    // below in the same tune.
    if (stage == kCalling) HideTaskManager::instance->CheckMusicCome(from);
    if (stage != kEchoing) return;

    if (engine::Distance(from, kEurydice) < 8) {
        const bool opening = engine::Random::Range(0, 10) < 5;
        opening ? NewMusic()->PlayYldsStart() : NewMusic()->PlayYldsEnd();
    } else if (engine::Distance(from, kOrpheus) < 5) {
        NewMusic()->PlayAolufeiMusic();
    } else if (engine::Distance(from, kMayRain) < 5) {
        NewMusic()->PlayWuyueyuMusic();
    }
}

}  // namespace

void Handiwork::Bind(engine::Fields& field) {
    field("waterBox", box);
    field("drinkWaterObj", water);
    field("chibaObj", flute);
}

void Handiwork::ShowBox(Wuping what) {
    box->sprite = BuildUtil::GetWupingSprite(what);
    box->Owner().SetActive(true);
}

void Handiwork::HideBox() {
    box->Owner().SetActive(false);
}

void Handiwork::ShowWater(bool shown) {
    water->SetActive(shown);
}

void Handiwork::ShowFlute(bool shown) {
    flute->SetActive(shown);
}

/// Takes an item out of the bag and kneels to work on it.
void PeoplePlayer::TakeItemFor(PendingAction action, Wuping wp, float seconds) {
    work.TakeUp(wp);
    // Nothing here gives the item back, so callers must make all their refusals before this call.
    HandWupingManager::instance->DropLastCookThing(wp, 1);
    BeginAction(action, seconds);
    SetWorkPose(Anim::DoCai);
}

void PeoplePlayer::ToKill(Wuping wp) {
    if (!IfCanCook()) return;
    // He needs 8 stamina to begin but pays 5, so he has at least 3 left after the cut.
    if (HealthManager::instance->myTiliNum < kStaminaNeededToGut) return ShowIcon(ImageMsg::LoseTili);
    const ButcherYield* yield = Constants::needKill.Find(wp);
    if (!yield) return;
    int roomNeeded = -1;  // The carcass makes room for one.
    // A yield of two pieces of one item and one of another needs -1 + 2 + 1 = 2 free places.
    for (const auto& [item, count] : *yield) roomNeeded += count;
    if (HandWupingManager::instance->CheckPagIsEnough(roomNeeded)) return ShowIcon(ImageMsg::PackageFull);

    TakeItemFor(PendingAction::Gut, wp, kWorkSeconds);
    ShowDefaultTool(DefaultTool::Knife);
    ToolDefaultManager::instance->knife->CutStone(kKnifeWear);
    Cost(TinengChange::TiliChange, kStaminaToGut);
    peopleSound->PlayCaijiAudio();
}

void PeoplePlayer::EndKill() {
    GiveYieldOf(work.Item());
    ToIdle();
    HideDefaultTool();
}

void PeoplePlayer::ToOpen(Wuping wp) {
    // The entry in needOpen is required even for TenvoldObj, whose contents GiveContentOf decides
    // without that table.
    if (!IfCanCook() || !Constants::needOpen.contains(wp)) return;
    TakeItemFor(PendingAction::Open, wp, kWorkSeconds);
    peopleSound->PlayCaijiAudio();
    ShowDefaultTool(DefaultTool::Item);
}

void PeoplePlayer::EndOpen() {
    GiveContentOf(work.Item());
    ToIdle();
    HideDefaultTool();
}

void PeoplePlayer::ToChuizou(Wuping wp) {
    if (!IfCanCook() || wp != Wuping::Chiba) return;
    // The sound's own return value sets how long the action lasts, so pose and tune end together.
    BeginAction(PendingAction::Flute, NewMusic()->PlayChibaSound());
    SetWorkPose(Anim::DoChuizou);
    work.ShowFlute(true);
}

void PeoplePlayer::EndChuizou() {
    anim->SetBool(Anim::DoChuizou, false);
    work.ShowFlute(false);
    ToIdle();
    AnswerFlute(Position());
}
