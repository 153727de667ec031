/*
 * Lets the player gather a thing where it stands, from the trigger that shows its buttons to the
 * items and quest steps it yields. A press goes through StartCaiji, which checks and pays, then
 * through SyncDoingCaiji into the timed Gather sequence, which finishes in EndCaiji. With an
 * online partner close by, the request first goes to the online manager under `nameTag`.
 * `isCanCaiji` tells whether it can still be taken and `startCaiji` whether work is going on; Init
 * keeps the look in step with the first, and OnDisable uses the second to release the player.
 */
#include "world_objects/gathering/BaseCaijiWupi.h"

#include <cmath>

#include "animals/family/SefraManager.h"
#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/BasePlace.h"
#include "level/DayManager.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "level/PlaceManager.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"
#include "progress/TrainManager.h"
#include "world_objects/Yield.h"
#include "world_objects/gathering/HandWork.h"

using engine::Vec3;
using engine::Random::Range;

namespace {

// The full working time; a thing that vanishes whole takes only kPickUpSeconds.
constexpr float kWorkSeconds = 1.5f;
constexpr float kPickUpSeconds = 0.5f;
constexpr float kWobbleDegrees = 6;
constexpr float kWobbleSeconds = 0.4f;
/// A partner further off than this cannot be after the same thing, so no lock is asked for.
constexpr float kPartnerReach = 15;
constexpr int kTrainingLeaves = 3;
/// Heaps of firewood above this size may hide an insect.
constexpr int kSmallHeap = 3;

// Before this stage the peach cannot be gathered, since touching it moves the player to
// kBeforePeachGarden. Gathering it at this stage sets the quest to 5, and from then on it is an
// ordinary peach.
constexpr int kPeachStage = 4;
/// The starfish line's last stage: the fifth starfish finishes it, and those found after it are only starfish.
constexpr int kStarfishWanted = 5;
constexpr Vec3 kBeforePeachGarden{71.24f, 0, -165.07f};

constexpr Phrase kBeesSting{"没有火我会被蛰的。", "沒有火我會被蟄的。", "I will be attacked without fire."};
constexpr Phrase kBigPeach{"好大的仙桃！", "好大的仙桃！", "A big peach!"};
constexpr Phrase kStink{"{}方向飘来一阵臭味。", "{}方向飄來一陣臭味。", "A stinky smell from the {}."};
constexpr Phrase kFoodForTovi{"{}方向可能有托维喜欢吃的食物。", "{}方向可能有托维喜歡吃的食物。",
                              "Some food that Tovi likes in the {}."};

/// The one kind that each step of the training lets the player gather.
constexpr SmallTable<int, Wuping, 6> kTrainingKinds{
    {TrainStep::GetLeaves, Wuping::BigLeaf},       {TrainStep::GetRattans, Wuping::Tengtiao},
    {TrainStep::GetStick, Wuping::HardLittleWood}, {TrainStep::GetHay, Wuping::FireGrass},
    {TrainStep::GetResin, Wuping::Shuzhi},         {TrainStep::GetFirewood, Wuping::FireWood},
};

struct DiamondSpot {
    Wuping kind;
    Vec3 pos;
};

/// By the stage of the treasure map. Stage 4 leads to a chest.
constexpr SmallTable<int, DiamondSpot, 4> kDiamondSpots{
    {2, {Wuping::Jueleigen, {159.94f, 0, -178.11f}}},
    {3, {Wuping::Bingzhui, {70.01f, 0, -122.56f}}},
    {5, {Wuping::YibeiBox, {-25.945f, 0, -20.711f}}},
    {6, {Wuping::Renshen, {-130.936f, 0, 67.123f}}},
};

// These kinds need a higher roll to appear and are left out of the family's hints.
bool IsRare(Wuping kind) {
    using enum Wuping;
    return kind == Renshen || kind == Jitui || kind == Lingzhi || kind == Xuelian || kind == HeisongluJunFresh;
}

/// Rare finds are never there while the level loads, or reloading would conjure them up.
bool RollPresence(Wuping kind, bool isFirstBuild) {
    if (kind == Wuping::SeaStar || kind == Wuping::Dabian) return Range(0, 10) >= 6;
    if (IsRare(kind)) return Range(0, 10) >= 8 && !isFirstBuild;
    // Every other kind is there without a roll, except TenvoldObj, which BeShow therefore never
    // shows untouched.
    return kind != Wuping::TenvoldObj;
}

bool RollInsect(Wuping kind, int count) {
    // A heap of 3 never hides an insect; a heap of 4 does on a roll of 7 or more. The smaller heap
    // falls through to the last line, which is false for firewood.
    if (kind == Wuping::FireWood && count > kSmallHeap) return Range(0, 10) >= 7;
    return kind == Wuping::Dabian && Range(0, 10) >= 8;
}

std::optional<Wuping> RollSeed(Wuping kind) {
    const BasePlace* place = PlaceManager::instance->Definition();
    if (!place) return std::nullopt;
    const auto seeds = place->ListPlantsSeedCome().find(kind);
    if (seeds == place->ListPlantsSeedCome().end()) return std::nullopt;
    // Seeds are tried in list order and the first hit ends the search, so one gathering gives at
    // most one, and later entries come up less often than their own chance. `chance` is a
    // fraction: 0.25 hits when the roll is below 25. With two seeds at 0.5 each, the second comes
    // in about a quarter of the cases.
    for (const auto& [seed, chance] : seeds->second) {
        if (chance > Range(0.f, 100.f) / 100) return seed;
    }
    return std::nullopt;
}

// False for the second player, so quest steps and the diamond are skipped for them while the
// ordinary yield is still given.
bool RunsQuest(HideTask quest) {
    return Level::HasQuest(quest) && !OnlineConstants::IsSecondPlayer();
}

// Kind, place and stage must all match. At stage 3 a Bingzhui within one unit of its spot gives
// the diamond, and GiveYield moves the stage to 4. That stage has no entry, so no gathering gives
// a diamond until something else moves the quest on.
bool IsDiamondSpot(Wuping kind, Vec3 pos) {
    if (!RunsQuest(HideTask::TreasureMap)) return false;
    const DiamondSpot* spot = kDiamondSpots.Find(HideTaskManager::instance->GetTaskEnd(HideTask::TreasureMap));
    return spot && spot->kind == kind && engine::Distance(pos, spot->pos) < 1;
}

bool HasFire() {
    return PeoplePlayer::instance->Around().Fire() || ToolManager::instance->toolHuoba->IfHuobaFire();
}

}  // namespace

bool BaseCaijiWupi::CheckFireAgainstBees() {
    if (HasFire()) return true;
    LookTextManager::instance->ShowLookText(LangUtil::Pick(kBeesSting));
    return false;
}

void BaseCaijiWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("wupingName", wupingName);
    field("caijiNum", caijiNum);
    field.Optional("caijiIcon", caijiIcon);
    field("needStoneKnife", needStoneKnife);
    field("needStoneAx", needStoneAx);
    field("needWadiqi", needWadiqi);
    field("needHighTool", needHighTool);
    field.Optional("bigYezi", bigYezi);
    field("needTurnAround", needTurnAround);
    field("isHideBefore", isHideBefore);
    field.Optional("hideBottomObj", hideBottomObj);
    field("isBeforeAfter", isBeforeAfter);
    field.Optional("beforeAfterSpriteRender", beforeAfterSpriteRender);
    field("beforeSprite", beforeSprite);
    field("afterSprite", afterSprite);
    field.State("isCanCaiji", isCanCaiji);
    field.State("startCaiji", startCaiji);
}

void BaseCaijiWupi::OnCreate() {
    Init(isCanCaiji);
    // The lesson overrides the template's amount, so one plant gives 3 leaves there.
    if (Level::Rules().lesson && wupingName == Wuping::BigLeaf) caijiNum = kTrainingLeaves;
    if (caijiIcon) caijiIcon->sprite = BuildUtil::GetWupingSprite(wupingName);
}

void BaseCaijiWupi::OnDisable() {
    // Hidden in the middle of the work, it must not leave the player stuck in the pose.
    if (std::exchange(startCaiji, false) && PeoplePlayer::instance) HandWork::End();
}

// The taken looks are tested in this order: a sprite swap wins over `bigYezi`, and only without
// either is the object itself switched off. That last case never switches it back on, so a caller
// that shows it again has to do so itself, as BeShow does.
void BaseCaijiWupi::Init(bool canCaiji) {
    isCanCaiji = canCaiji;
    ShowButtons(false);
    if (isBeforeAfter) {
        beforeAfterSpriteRender->sprite = canCaiji ? beforeSprite : afterSprite;
    } else if (bigYezi) {
        bigYezi->SetActive(canCaiji);
        if (isHideBefore && hideBottomObj) hideBottomObj->SetActive(!canCaiji);
    } else if (!canCaiji) {
        Owner().SetActive(false);
    }
}

// There are three outcomes. Not taken and present by the roll, it has the untouched look. Taken
// earlier, it is not rolled again and stays visible in its taken look, unless that look is to be
// gone altogether. Not taken but absent by the roll, the whole object is hidden, even if it has a
// taken look.
void BaseCaijiWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    TakePlace(pos, scale, tag);
    const bool taken = status != PlaceParam::kPresent;
    const bool present = !taken && RollPresence(wupingName, isFirstBuild);
    Init(present);
    Owner().SetActive(present || (taken && !HidesWhole()));
    // Only something that appears later in play is hinted at, and a rare find is not given away.
    if (present && !isFirstBuild && !IsRare(wupingName)) HintToFamily();
    OnlineWupingManager::instance->RegisterCaiji(nameTag, this);
}

void BaseCaijiWupi::BeHidden() {
    BaseWupi::BeHidden();
    OnlineWupingManager::instance->RemoveCaiji(nameTag);
}

// Changes the look only; the yield, the record and the quest steps belong to EndCaiji.
void BaseCaijiWupi::SetOnlineCaijiToEnd() {
    Init(false);
}

// Speaks on a roll of 5 or more. Dabian gets the line about the smell; anything else has to be
// among the foods that Tovi likes.
void BaseCaijiWupi::HintToFamily() const {
    // Only a family level brings the wife, who points out food.
    if (!Constants::familyScene.contains(GameData::gameLevel) || !SefraManager::instance || Range(0, 10) < 5) return;
    const bool stinks = wupingName == Wuping::Dabian;
    if (!stinks && !Constants::toviFoods.contains(wupingName)) return;
    SefraManager& family = *SefraManager::instance;
    family.SefraSpeekTextWait(
        LangUtil::Format(stinks ? kStink : kFoodForTovi, family.GetSomeThingFangxiang(Position())));
}

void BaseCaijiWupi::OnTriggerEnter(engine::Collider& other) {
    if (!isCanCaiji || !other.HasTag(Tags::Player)) return;
    // Only the kind that the current training step asks for reacts, so the steps cannot be done
    // out of order.
    if (Level::Rules().lesson && kTrainingKinds.KeyOf(wupingName) != TrainManager::instance->trainStart) return;
    // Matches RunsQuest: a starfish found by the second player would not count.
    if (wupingName == Wuping::SeaStar && OnlineConstants::IsSecondPlayer()) return;

    if (wupingName == Wuping::Xiantao && Level::HasQuest(HideTask::StrangeStone) &&
        HideTaskManager::instance->GetTaskEnd(HideTask::StrangeStone) < kPeachStage) {
        PeoplePlayer::instance->Owner().SetPosition(kBeforePeachGarden);
    } else if (!PeoplePlayer::instance->Mind().IsChased()) {
        ShowButtons(true);
    }
}

void BaseCaijiWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void BaseCaijiWupi::LookDetail() {
    if (const auto text = BuildUtil::GetWupingMsg(wupingName)) LookTextManager::instance->ShowLookText(*text);
}

// The first flag that is set wins, in this order, and with none set the work is done with bare
// hands.
const HandWork& BaseCaijiWupi::Work() const {
    if (needStoneKnife) return HandWork::kKnife;
    if (needStoneAx) return HandWork::kAx;
    if (needWadiqi) return HandWork::kDigger;
    return needHighTool ? HandWork::kPole : HandWork::kBareHands;
}

// The first failed check ends the method, so the later ones are not reached. Nothing is spent
// here; StartCaiji pays once all of them have passed.
bool BaseCaijiWupi::CheckCanBegin() const {
    // Darkness stops only work that needs a tool; picking by hand goes on at night without a fire.
    if (DayManager::instance->IfNight() && Work().NeedsTool() && !HasFire()) {
        LookTextManager::instance->ShowLookText(LangKey::ICantSeeClear);
        return false;
    }
    if (!Yield::CheckRoom(caijiNum) || !Work().CheckTool()) return false;
    if (wupingName == Wuping::DirtyWater && HandWupingManager::instance->GetHandThingNum(Wuping::BambooBox) < 1) {
        LookImageManager::instance->ShowLookImage(ImageMsg::NeedBanbooBox);
        return false;
    }
    // Unlike the light check above, this one holds by day as well.
    if (wupingName == Wuping::Fengmi && !CheckFireAgainstBees()) return false;
    return Work().CheckStamina();
}

void BaseCaijiWupi::StartCaiji() {
    if (!isCanCaiji || !CheckCanBegin()) return;
    Work().Pay();
    ShowButtons(false);

    // Offline the distance is set to 0, and the test for more than 0 sends that case straight to
    // the work. Online, a partner at 10 means asking for the lock, one at 20 does not.
    const float partnerDistance = OnlineConstants::IsOnline() ? PeoplePlayer::instance->GetNpcDistance() : 0;
    if (partnerDistance > 0 && partnerDistance < kPartnerReach) {
        OnlineWupingManager::instance->SetSyncCaijiTag(nameTag, OnlineConstants::OnlineType, this);
    } else {
        SyncDoingCaiji();
    }
}

void BaseCaijiWupi::SyncDoingCaiji() {
    ShowButtons(false);
    // Tested again because the thing may have been taken between the press and this call.
    if (isCanCaiji) Start(Gather());
}

engine::Sequence BaseCaijiWupi::Gather() {
    // Cleared before the first wait, so that a second press or call during the work starts
    // nothing.
    isCanCaiji = false;
    startCaiji = true;
    Work().Begin();

    const bool wobbles = bigYezi && needTurnAround;
    const float seconds = HidesWhole() ? kPickUpSeconds : kWorkSeconds;
    for (float time = 0; time < seconds; time += engine::Time::Delta()) {
        // One swing takes 0.4 s: after 0.1 s the sine is at 90 degrees and the part leans the full
        // 6, after 0.2 s it is upright again.
        if (wobbles) bigYezi->SetRotation(kWobbleDegrees * std::sin(glm::radians(360 * time / kWobbleSeconds)));
        co_await engine::NextFrame();
    }
    // The work stops in mid-swing, 1.5 s being 3.75 swings, which leaves the part at about -6
    // degrees unless it is set back.
    if (wobbles) bigYezi->SetRotation(0);
    EndCaiji();
}

void BaseCaijiWupi::EndCaiji() {
    // Has to be cleared before Init, which may switch the object off: OnDisable would otherwise
    // find the work still running and end the pose a second time.
    startCaiji = false;
    HandWork::End();
    Init(false);
    RecordAsTaken();
    TaskManager::instance->CheckGetSomeThing(wupingName, caijiNum);
    if (MapManager::instance) MapManager::instance->RemoveShowIcon(nameTag);
    GiveYield();
    AdvanceQuests();
    RemoveSyncNameTag();
}

// The branches exclude one another, so a gathering gives at most one extra: an insect, a diamond
// or a seed. The order matters, since a hit on one leaves the later ones untried.
void BaseCaijiWupi::GiveYield() const {
    const WupingCounts::value_type gathered{wupingName, caijiNum};
    if (wupingName == Wuping::DirtyWater) {
        HandWupingManager& bag = *HandWupingManager::instance;
        if (bag.GetHandThingNum(Wuping::BambooBox) > 0) bag.RemoveHandThing(Wuping::BambooBox, caijiNum);
        Yield::Give({{Wuping::BambooBoxWithDirtyWater, caijiNum}});
    } else if (RollInsect(wupingName, caijiNum)) {
        const WupingCounts::value_type insect{Wuping::Quchong, 1};
        Yield::Give(wupingName == Wuping::Dabian ? WupingCounts{insect, gathered} : WupingCounts{gathered, insect});
        // EndCaiji has already reported the gathered kind, so the insect is reported here on its
        // own.
        TaskManager::instance->CheckGetSomeThing(Wuping::Quchong, 1);
    } else if (IsDiamondSpot(wupingName, Position())) {
        Yield::Give({{Wuping::BlueDiamoned, 1}, gathered});
        HideTaskManager& quests = *HideTaskManager::instance;
        quests.SetTaskToEnd(HideTask::TreasureMap, quests.GetTaskEnd(HideTask::TreasureMap) + 1);
    } else if (const std::optional<Wuping> seed = RollSeed(wupingName)) {
        Yield::Give({{*seed, 1}, gathered});
    } else {
        Yield::Give({gathered});
    }
}

void BaseCaijiWupi::AdvanceQuests() const {
    // A lesson stands in for the quests: only its marker is removed, and no quest moves.
    if (Level::Rules().lesson) {
        TrainManager::instance->RemoveTranPoint(Owner().Id());
    } else if (wupingName == Wuping::SeaStar && RunsQuest(HideTask::FindSeaStar)) {
        HideTaskManager& quests = *HideTaskManager::instance;
        const int found = quests.GetTaskEnd(HideTask::FindSeaStar);
        // The first starfish opens the line with a remark and sets it to 1. The next ones add one
        // each, so 4 becomes 5, and at 5 nothing changes any more.
        if (found == 0) {
            LookTextManager::instance->ShowLookText(LangKey::SoBeautifulSeaStar);
            quests.SetTaskToEndWithPoint(HideTask::FindSeaStar, 1);
        } else if (found < kStarfishWanted) {
            quests.SetTaskToEnd(HideTask::FindSeaStar, found + 1);
        }
    } else if (wupingName == Wuping::Xiantao && RunsQuest(HideTask::StrangeStone) &&
               HideTaskManager::instance->GetTaskEnd(HideTask::StrangeStone) == kPeachStage) {
        LookTextManager::instance->ShowLookText(LangUtil::Pick(kBigPeach));
        HideTaskManager::instance->SetTaskToEnd(HideTask::StrangeStone, kPeachStage + 1);
    }
}
