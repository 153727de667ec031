/*
 * Runs a small trap from being set down to being emptied, taken back or broken, and ties its catch
 * to quests and the training lesson. PreyTrapWupi supplies the shared trap behaviour, and the
 * overrides here decide on wear, zones and quest animals. Quest animals pass through two steps:
 * CatchForQuest puts one in, and OnCollected advances the quest once the player has it. Taking the
 * trap back goes through DoShared first, which leads to SyncDoingPick.
 */
#include "world_objects/traps/BaseTrapWupi.h"

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "progress/HideTaskManager.h"
#include "world_objects/Yield.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/placing/Training.h"
#include "world_objects/traps/TrapKind.h"
#include "world_objects/traps/TrapShowManager.h"

namespace {

constexpr int kBreaksFrom = 86;  // Of a draw from 0 to 99.
constexpr float kWarningSeconds = 5;

/// An animal that a hidden quest puts into a trap near a certain place, on half of the days.
struct QuestCatch {
    Wuping trap;
    HideTask quest;
    int stage;
    engine::Vec3 place;
    float reach;
    Wuping animal;

    bool Happens(Wuping trapType, engine::Vec3 pos) const {
        return Level::HasQuest(quest) && trapType == trap && HideTaskManager::instance->GetTaskEnd(quest) == stage &&
               engine::Random::Range(0, 10) >= 5 && engine::Distance(pos, place) < reach;
    }
};

constexpr QuestCatch kTurtle{Wuping::BigWaterTrap, HideTask::CatchTurtle, 1, {-146.2695f, 0, -12.65901f}, 10,
                             Wuping::JiayuFresh};
constexpr QuestCatch kRareFish[] = {
    {Wuping::SmallWaterTrap, HideTask::Gouyu, 0, {176.51f, 0, -38.16f}, 15, Wuping::GouyuSmall},
    {Wuping::BigWaterTrap, HideTask::StrangeFish, 0, {-89.08f, 0, 54.86f}, 15, Wuping::GrayHungryStrangeFish},
};
constexpr int kInTrapStage = 1, kCollectedStage = 2;

void CollectTurtle() {
    HideTaskManager& quests = *HideTaskManager::instance;
    // The second player's game passes the stage on without checking its own; the other branch
    // moves on only from stage 1, so a second turtle changes nothing.
    if (OnlineConstants::IsSecondPlayer()) {
        quests.SetTaskToEndByOnlinePlayer2(kTurtle.quest, kCollectedStage);
    } else if (quests.GetTaskEnd(kTurtle.quest) == kTurtle.stage) {
        quests.SetTaskToEnd(kTurtle.quest, kCollectedStage);
    }
}

/// The stage of this quest is one more than the crayfish caught.
void CountCrayfish(int num) {
    constexpr int kWanted = 100;
    HideTaskManager& quests = *HideTaskManager::instance;
    const int stage = quests.GetTaskEnd(HideTask::Catch100Longxia);
    if (OnlineConstants::IsSecondPlayer() || stage <= 0 || stage > kWanted) return;
    // The cap lands on 101, the stage for 100 caught: at stage 99, which means 98 caught, 3 more
    // would give 102 and are cut to 101.
    quests.SetTaskToEnd(HideTask::Catch100Longxia, std::min(stage + num, kWanted + 1));
}

}  // namespace

void BaseTrapWupi::Bind(engine::Fields& field) {
    PreyTrapWupi::Bind(field);
    field("trapType", trapType);
    field("giveUpBtn", giveUpBtn);
    field("seedBtn", seedBtn);
}

void BaseTrapWupi::OnCreate() {
    PreyTrapWupi::OnCreate();
    buildThing = Constants::trapBuildMap.at(trapType);
    if (Training::IsOn()) trapPutCdTime = 0;
}

void BaseTrapWupi::SureToPut() {
    // Done first, because SetDownFromBag already puts the trap on the save list and sends its
    // record to the partner.
    SetUp();
    SetDownFromBag();
    WarnOfBadPlace();
    TrainManager::Report(TrainStep::PlaceTrap);
    // Some traps are themselves the material of larger ones.
    BuildManager::instance->ReCountCailiaoBySingle(trapType);
}

void BaseTrapWupi::WarnOfBadPlace() const {
    if (CheckTrapInWrongZone()) {
        LookTextManager::instance->ShowLookTextWithTime(LangKey::ThisTrapIsNotGoodHere, kWarningSeconds);
    } else if (!inWater && IsNearCamp()) {
        LookTextManager::instance->ShowLookTextWithTime(LangKey::ThisTrapTooCloseYingdi, kWarningSeconds);
    }
}

void BaseTrapWupi::ThinkCatchSomeThing() {
    if (!Training::IsOn()) return PreyTrapWupi::ThinkCatchSomeThing();
    // The lesson has a fixed catch that does not depend on luck: whatever was inside is replaced
    // by two of each kind below.
    wear.NewDay();
    catchThings.clear();
    AddCatch(Wuping::LittleFishMeat, 2);
    AddCatch(Wuping::ShrimpMeat, 2);
}

bool BaseTrapWupi::WearsOut() const {
    // Values 86 to 99 break the trap, 14 in 100, and only once its age is past the limit.
    return wear.Age() > AgeLimit() && engine::Random::Range(0, 100) >= kBreaksFrom;
}

// Beyond the first level, the more traps are out, the sooner each may break.
int BaseTrapWupi::AgeLimit() const {
    // A small trap gets 2 with up to 9 traps out, 1 with 10 to 15 and 0 from 16; a big one gets 3,
    // then 2 with 10 to 12, 1 with 13 to 15 and 0 beyond.
    const bool isBig = TrapKind::Of(buildThing).isBig;
    const size_t traps = PlaceManager::instance->Traps().size();
    if (Level::Rules().gentle || traps < 10) return isBig ? 3 : 2;
    if (traps > 15) return 0;
    return isBig && traps <= 12 ? 2 : 1;
}

bool BaseTrapWupi::CatchForQuest() {
    for (const QuestCatch& find : kRareFish) {
        if (!find.Happens(trapType, Position())) continue;
        AddCatch(find.animal, 1);
        // Moving to stage 1 keeps the same rare fish from being put in again, as its entry asks
        // for stage 0.
        HideTaskManager::instance->SetTaskToEndNoTip(find.quest, kInTrapStage);
    }
    // The turtle needs a free place: it is added only with fewer than two kinds in the trap, and
    // not twice.
    if (!kTurtle.Happens(trapType, Position()) || catchThings.contains(kTurtle.animal) || catchThings.size() >= 2) {
        return false;
    }
    AddAndTellCatch(kTurtle.animal, 1);
    return true;
}

bool BaseTrapWupi::CanCatchHere(Wuping animal) const {
    const auto& zones = PlaceManager::instance->Definition()->ListAnimalZone();
    // An animal without an entry in the zone list can be caught anywhere.
    return !zones.contains(animal) || InAnyZone(zones.at(animal), Position());
}

void BaseTrapWupi::OnCollected(Wuping animal, int num) {
    if (Level::HasQuest(kTurtle.quest) && animal == kTurtle.animal) CollectTurtle();
    if (Level::HasQuest(HideTask::Catch100Longxia) && animal == Wuping::XiaolongxiaFresh) CountCrayfish(num);
    for (const QuestCatch& find : kRareFish) {
        if (!Level::HasQuest(find.quest) || animal != find.animal) continue;
        HideTaskManager& quests = *HideTaskManager::instance;
        if (quests.GetTaskEnd(find.quest) <= kInTrapStage) quests.SetTaskToEndWithPoint(find.quest, kCollectedStage);
    }
}

void BaseTrapWupi::ReportCatch() {
    TrapShowManager::instance->AddAnimal(*this, BuildUtil::GetWupingSprite(trapType));
}

void BaseTrapWupi::SyncDoingCaiji() {
    PreyTrapWupi::SyncDoingCaiji();
    if (!TrainManager::IsAt(TrainStep::CheckTrap)) return;
    ShowButtons(false);
    TrainManager::Report(TrainStep::CheckTrap);
}

void BaseTrapWupi::GiveUpTrap() {
    // The extra 1 is the trap itself: with a catch of 4, there must be room for 5.
    if (Yield::CheckRoom(CatchTotal() + 1)) DoShared(Doing::Pick);
}

void BaseTrapWupi::SyncDoingPick() {
    ClearCatchThing();
    Recycle({{trapType, 1}});
}

void BaseTrapWupi::OnPlayerEnter() {
    if (!Training::Allows(TrainStep::CheckTrap)) return;
    if (Training::IsOn()) {
        giveUpBtn->SetActive(false);
        seedBtn->SetActive(false);
    }
    PreyTrapWupi::OnPlayerEnter();
}

void BaseTrapWupi::Save(PlaceSave& record) const {
    PreyTrapWupi::Save(record);
    // GetPlaceSave has already written the buildThing name; a small trap is stored under its item
    // name instead.
    record.wpName = engine::NameOf(trapType);
}
