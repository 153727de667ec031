/*
 * Runs the three obstacles of one house in order, linked by the shared SaintSeiya stage. A felled
 * tree raises 6 to 7, a pond with no open lotus raises 7 to 8, and walking into the illusion at 8
 * passes the house. Each lotus keeps its own kind, which pouring changes and the pond reads when
 * the player walks in. The kinds are not derived from the stage once play begins, so showing the
 * pond again undoes what was poured.
 */
#include "quests/nightmare/HideTaskSaintChunv.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/CameraMove.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/nightmare/FallingCrown.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

// These three must stay consecutive: the tree raises the stage by one and expects to land on the
// pond's.
constexpr int kTreeStage = 6;
constexpr int kPondStage = 7;
constexpr int kIllusionStage = 8;
constexpr float kPouringSeconds = 2;
constexpr float kRestAfterWater = 30;
constexpr float kSetUpSeconds = 2;
/// The lotuses that the house opens, last among the pond's.
constexpr int kWorkingLotuses = 4;
constexpr engine::Vec3 kIllusionThrow{22.8f, 0, 0};
constexpr float kFinishSeconds = 3.5f;

/// Fresh or muddy water first, whatever else he holds; sea water only without them.
constexpr std::pair<Wuping, int> kPouringOrder[] = {
    {Wuping::ShupiBoxWithDirtyWater, HideTaskSaintChunvHehua::Open},
    {Wuping::BambooBoxWithDirtyWater, HideTaskSaintChunvHehua::Open},
    {Wuping::ShupiBoxWithWater, HideTaskSaintChunvHehua::Open},
    {Wuping::BambooBoxWithWater, HideTaskSaintChunvHehua::Open},
    {Wuping::ShupiBoxWithSeaWater, HideTaskSaintChunvHehua::Withered},
    {Wuping::BambooBoxWithSeaWater, HideTaskSaintChunvHehua::Withered},
};

}  // namespace

// The great tree

void HideTaskSaintChunvTree::Bind(engine::Fields& field) {
    BaseStayHurtWupi::Bind(field);
    field("treeTop", treeTop);
    field("treeTopShadow", treeTopShadow);
    field("treeDown", treeDown);
    field("coll", coll);
    field.State("brokenShu", brokenShu);
    field.State("brokenShuEnd", brokenShuEnd);
}

void HideTaskSaintChunvTree::OnCreate() {
    standing.Remember(*treeTop, *treeTopShadow);
}

void HideTaskSaintChunvTree::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    brokenShu = brokenShuEnd = false;
    standing.Raise(*treeTop, *treeTopShadow);
    CheckTreeStatus();
    Owner().SetActive(true);
}

void HideTaskSaintChunvTree::CheckTreeStatus() {
    // True for all stages up to 6, so the tree also stands before its turn, though a blast fells
    // it at 6 alone.
    const bool standing = SaintSeiya::Current() <= kTreeStage;
    treeTop->SetActive(standing);
    treeTopShadow->SetActive(standing);
    // The collider goes with the crown, so a felled tree no longer counts as standing in the way.
    coll->SetEnabled(standing);
    treeDown->SetActive(!standing);
}

void HideTaskSaintChunvTree::SetDestory(bool isBig, bool) {
    // The stage waits for the crown to land; if the tree is shown again before that, it stands up
    // and can be felled anew.
    if (isBig && !brokenShu && SaintSeiya::Current() == kTreeStage) brokenShu = true;
}

void HideTaskSaintChunvTree::OnFrame() {
    if (!brokenShu || brokenShuEnd) return;
    if (!FallCrownTowards(*treeTop, *treeTopShadow, treeDown->Position())) return;
    brokenShuEnd = true;
    SaintSeiya::RaiseTo(kTreeStage + 1);
    CheckTreeStatus();
}

// A lotus

void HideTaskSaintChunvHehua::Bind(engine::Fields& field) {
    field("unOpenObj", unOpenObj);
    field("openObj", openObj);
    field("dieObj", dieObj);
    field("buttons", buttons);
    field.State("type", type);
    field.State("targetType", targetType);
    field.State("cdTime", cdTime);
}

// Sets the kind and the look together, so that the pond's check on type agrees with the flower on
// screen.
void HideTaskSaintChunvHehua::CheckHehua(int kind) {
    type = kind;
    unOpenObj->SetActive(kind == Bud);
    openObj->SetActive(kind == Open);
    dieObj->SetActive(kind == Withered);
}

void HideTaskSaintChunvHehua::OnFrame() {
    if (cdTime > 0) cdTime -= engine::Time::Delta();
}

void HideTaskSaintChunvHehua::OnTriggerEnter(engine::Collider& other) {
    // A withered lotus takes no more water, so fresh water cannot bring it back; a bud can still
    // be opened or withered.
    if (!other.HasTag(Tags::Player) || type == Withered) return;
    // Tested on entry alone: a player who stays until the 30 s are over must step out and in again
    // to get the buttons.
    if (SaintSeiya::Current() == kPondStage && cdTime <= 0) buttons->SetActive(true);
}

void HideTaskSaintChunvHehua::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

// The first container in the pouring order that the bag holds decides the result. With one box of
// fresh water and one of sea water, the fresh one is poured and the lotus opens; the sea water has
// its turn once the four other kinds are gone.
void HideTaskSaintChunvHehua::GiveTheWater() {
    HandWupingManager& bag = *HandWupingManager::instance;
    const auto held =
        std::ranges::find_if(kPouringOrder, [&](auto water) { return bag.GetHandThingNum(water.first) > 0; });
    if (held == std::end(kPouringOrder)) return LookTextManager::instance->ShowLookText(LangKey::SaintChunvWater);
    const auto [container, makes] = *held;
    // Kept until the pouring ends 2 s later. Until then type is unchanged, so an open lotus still
    // holds up the pond.
    targetType = makes;
    bag.RemoveHandThing(container, 1);
    LookDetailNewManager::instance->CostWuping({{container, 1}});
    PeoplePlayer::instance->ToPlantWaterByBox(container);
    buttons->SetActive(false);
    After(kPouringSeconds, [this] { EndGiveWater(); });
}

void HideTaskSaintChunvHehua::EndGiveWater() {
    PeoplePlayer::instance->EndPlantWaterByBox();
    CheckHehua(targetType);
    cdTime = kRestAfterWater;
}

// The pond

void HideTaskSaintChunvHuangxiangTrigger::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field.State("canCheck", canCheck);
}

// Collects the active children that carry a lotus. Their order matters, because InitHehua treats
// the last four differently.
void HideTaskSaintChunvHuangxiangTrigger::OnCreate() {
    for (const engine::Ref<engine::Object>& child : Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const auto lotus = child->Get<HideTaskSaintChunvHehua>()) hehuas.push_back(lotus);
    }
}

void HideTaskSaintChunvHuangxiangTrigger::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status,
                                                 bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == PlaceParam::kPresent);
    // Lotuses start as buds, so without this flag a player walking in before the set-up would find
    // none open and pass the pond at once.
    canCheck = false;
    // Drops a set-up still pending from an earlier showing, which would otherwise run as well and
    // reset the lotuses a second time.
    Stop(initHehua);
    initHehua = After(kSetUpSeconds, [this] { InitHehua(); });
}

void HideTaskSaintChunvHuangxiangTrigger::InitHehua() {
    // Stage 7 still gives open flowers; from 8 on they come up withered, matching a pond already
    // passed.
    const int kind =
        SaintSeiya::Current() > kPondStage ? HideTaskSaintChunvHehua::Withered : HideTaskSaintChunvHehua::Open;
    // With 10 lotuses this is 6: indices 0 to 5 become buds and 6 to 9 get the kind above. The
    // signed size matters: with 3 lotuses it is -1, and all of them get that kind.
    const auto working = std::ssize(hehuas) - kWorkingLotuses;
    for (auto i = 0; i < std::ssize(hehuas); ++i)
        hehuas[i]->CheckHehua(i < working ? HideTaskSaintChunvHehua::Bud : kind);
    canCheck = true;
}

void HideTaskSaintChunvHuangxiangTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || !canCheck || SaintSeiya::Current() != kPondStage) return;
    // Buds do not count, so withering the last four is enough. A bud that was opened with fresh
    // water counts as well and has to be withered too.
    const bool anyOpen =
        std::ranges::any_of(hehuas, [](const auto& lotus) { return lotus->type == HideTaskSaintChunvHehua::Open; });
    if (!anyOpen) SaintSeiya::RaiseTo(kIllusionStage);
}

// The illusion

void HideTaskSaintChunvHuanxiang::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const int stage = SaintSeiya::Current();
    if (stage < kIllusionStage) {
        // A shift, not a fixed destination: a player at x 10 ends at 32.8. The camera gets the
        // same shift, so the player keeps his place in the view.
        PeoplePlayer::instance->Owner().Translate(kIllusionThrow);
        if (CameraMove::instance) CameraMove::instance->Owner().Translate(kIllusionThrow);
    } else if (stage == kIllusionStage) {
        // Below 8 the player is thrown, at 8 the house is passed, and above 8 neither branch runs.
        SaintSeiya::RaiseTo(SaintSeiya::PassStage(SaintHome::Chunv));
        LookTextManager::instance->ShowLookTextWithTime(LangKey::SaintChunvFinish, kFinishSeconds);
    }
}
