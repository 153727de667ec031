/*
 * Leads the player through the training level one numbered step at a time. CountNextTask stores
 * the step and either starts Talk or goes straight to ShowTheTask, where SetTheScene puts out the
 * markers, pointers and weather for that step. When a step is done, FinishTheTask clears away its
 * talk, hints and markers and moves on to the next number, until Farewell. Timed hints are kept in
 * tips so that they can be stopped with their step, while the night and the map tour run on their
 * own and call FinishTheTask themselves.
 */
#include "tasks/TrainManager.h"

#include "animals/prey/FrogAI.h"
#include "catalogue/BuildUtil.h"
#include "core/LangUtil.h"
#include "core/PrefabUtil.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "hud/GMManager.h"
#include "hud/LookWhereManager.h"
#include "hud/PointTipNewManager.h"
#include "hud/UIManager.h"
#include "level/DayManager.h"
#include "level/MapManager.h"
#include "level/WeatherManager.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/MoveControl.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolManager.h"
#include "tasks/TrainTaskManager.h"
#include "tasks/training/TrainArrow.h"
#include "tasks/training/TrainConstants.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/fire/FireManager.h"
#include "world_objects/gathering/BaseCaijiWupi.h"

namespace {

constexpr float kFirstLineDelay = 2.8f;
// Taken off the display time but not off the wait: a line of 4 seconds shows for 3.7, and the next
// one starts at 4.
constexpr float kGapBetweenLines = 0.3f;
constexpr float kMarkerDelay = 2;
constexpr float kLogReach = 2;
constexpr int kCampList = 1, kTrapList = 3;
constexpr int kGatheringSteps[] = {TrainStep::GetLeaves, TrainStep::GetRattans, TrainStep::GetStick,
                                   TrainStep::GetHay,    TrainStep::GetResin,   TrainStep::GetFirewood};

struct GatheringGoal {
    int step;
    Wuping kind;
    int count;
};

// The count is what the bag must hold in total, not what a single pick-up adds.
constexpr GatheringGoal kGatheringGoals[] = {
    {TrainStep::GetLeaves, Wuping::BigLeaf, 18},      {TrainStep::GetRattans, Wuping::Tengtiao, 4},
    {TrainStep::GetStick, Wuping::HardLittleWood, 1}, {TrainStep::GetHay, Wuping::FireGrass, 4},
    {TrainStep::GetResin, Wuping::Shuzhi, 1},         {TrainStep::GetFirewood, Wuping::FireWood, 4},
    {TrainStep::Cook, Wuping::FrogMeatCanEat, 1},     {TrainStep::MakeTrap, Wuping::SmallWaterTrap, 1},
};

/// The steps that ask for so many of a kind in the bag.
void ReachGatheringGoals(const BagChange& change) {
    if (!change.IsGain()) return;
    for (const GatheringGoal& goal : kGatheringGoals) {
        // Reports whatever step is current, and again on each later gain: 17 leaves plus 1 reports
        // GetLeaves at 18, and so does the nineteenth. Report therefore has to cope with steps
        // that are not due.
        if (goal.kind == change.kind && change.after >= goal.count) TrainManager::Report(goal.step);
    }
}

// A control that does not exist is passed over, so callers need not check for it.
void PointAt(engine::Ref<engine::Widget> control, PointTipTime time = PointTipTime::LittleTime) {
    if (control) PointTipNewManager::instance->GiveThePointTip(control, time);
}

void PointAt(engine::Ref<engine::Object> control, PointTipTime time = PointTipTime::LittleTime) {
    if (control) PointAt(control->Get<engine::Widget>(), time);
}

/// A player who is ahead of the talk may have gathered it already.
bool IsStillThere(engine::Ref<engine::Object> target) {
    if (!target) return false;
    const auto gatherable = target->Get<BaseCaijiWupi>();
    // Targets without a BaseCaijiWupi, such as plain position points, cannot be used up and count
    // as there.
    return !gatherable || gatherable->isCanCaiji;
}

void CloseBag() {
    if (PeoplePlayer::instance->Mind().IsLookingIntoBag()) HandWupingManager::instance->HideHandThingList();
}

/// Things offer their buttons when the player steps up to them, and only in their own step. This lets him arrive anew.
void OfferWhatIsInReach() {
    engine::CharacterController& body = *PeoplePlayer::instance->Get<engine::CharacterController>();
    // A body that is switched off already stays off; going on would end by enabling it against
    // whoever disabled it.
    if (!body.IsEnabled()) return;
    body.SetEnabled(false);
    body.SetEnabled(true);
}

void PointAtBag() {
    if (!PeoplePlayer::instance->Mind().IsLookingIntoBag())
        PointAt(HandWupingManager::instance->PackageButton(), PointTipTime::AlwaysTime);
}

}  // namespace

namespace tasks {

void TrainManager::Bind(engine::Fields& field) {
    field("frogAI", frogAI);
    field("river", river);
    field("floorTreePoint", floorTreePoint);
    field("floorTree", floorTree);
    field("frogPoint", frogPoint);
    field("birdPoint", birdPoint);
    field("bird", bird);
    field("littleHardWood", littleHardWood);
    field("shuzhi", shuzhi);
    field("bigLeafs", bigLeafs);
    field("tengtiaos", tengtiaos);
    field("stones", stones);
    field("gancaos", gancaos);
    field("fireWoods", fireWoods);
    field("trainPointOuts", trainPointOuts);
    field("arrowPoint", arrowPoint);
    field("shootFrogShowObj", shootFrogShowObj);
    field("shootBirdShowObj", shootBirdShowObj);
    field.State("trainStart", trainStart);
    field.State("trainTalk", trainTalk);
}

void TrainManager::OnCreate() {
    // Here only a frozen log offers to be carried.
    floorTree->Get<BaseWupi>()->isFrozen = true;
    if (HandWupingManager::instance) HandWupingManager::instance->ListenToContents(ReachGatheringGoals);
}

void TrainManager::OnStart() {
    PrefabUtil::DestroyHomeMusic();
    MapManager::instance->BuildNewItemShowIcon("trainRiver", river->Position(), MapManager::kThing,
                                               BuildUtil::GetMapSprite(MapThing::Water));
    // Delayed so that the river's icon, added just above, is there when the positions are counted.
    After(0.5f, [] { MapManager::instance->ReCountMapThingPos(); });
    CountNextTask(TrainStep::GetLeaves);
}

// Closes the current step and opens the next; at Farewell it does nothing, as no step follows. It
// may be called while the talk is still running, before SetTheScene has run for this step. For the
// bird that would leave the rain on, so it is ended here instead.
void TrainManager::FinishTheTask() {
    if (trainStart == TrainStep::Farewell) return;
    // The next steps need dry weather, however early the bird was hit.
    if (trainStart == TrainStep::ShootBird && trainTalk) EndRainAtDusk();

    // Both must stop before the step number changes. A talk left running would go on to
    // ShowTheTask and set the new step's scene too early, and PointAtRecipe never ends by itself.
    Stop(talk);
    Stop(tips);
    PointTipNewManager::instance->SetDisable();
    BuildManager::instance->HideAllItems();
    // An empty list switches off the markers and hides the arrow, since many steps set no points
    // of their own.
    SetTranPoints({});
    TrainTaskManager::instance->HideText();
    CountNextTask(trainStart + 1);
}

// The number is stored first because the talk, the title and the scene are all looked up by
// trainStart.
void TrainManager::CountNextTask(int id) {
    trainStart = id;
    // FinishTheTask leaves the tip pictures of CatchFrog and ShootBird alone; this is where they
    // go.
    if (id == TrainStep::GetStick) TrainTaskManager::instance->HideTipImage();

    if (TrainConstants::TaskIntroduce(id).empty()) {
        ShowTheTask();
    } else {
        talk = Start(Talk());
    }
}

engine::Sequence TrainManager::Talk() {
    // Stays true until ShowTheTask, which tells FinishTheTask whether the scene of this step has
    // been set.
    trainTalk = true;
    co_await engine::Seconds(kFirstLineDelay);
    for (const TrainConstants::Line line : TrainConstants::TaskIntroduce(trainStart)) {
        GMManager::instance->ShowText(LangUtil::Pick(line.words), line.trainTimeBet - kGapBetweenLines);
        co_await engine::Seconds(line.trainTimeBet);
    }
    ShowTheTask();
}

// Runs at the end of the talk, or at once for a step without lines. It also clears the flag that a
// talk cut short has left behind. A step without a title shows none, as FinishTheTask has hidden
// the previous one.
void TrainManager::ShowTheTask() {
    trainTalk = false;
    SetTheScene();
    if (const Phrase* title = TrainConstants::TaskTitle(trainStart)) {
        TrainTaskManager::instance->ShowText(LangUtil::Pick(*title));
    }
}

void TrainManager::SetTheScene() {
    // A thing that he already stands by was not his to take when he came.
    if (std::ranges::find(kGatheringSteps, trainStart) != std::end(kGatheringSteps)) OfferWhatIsInReach();
    // Steps without a case need nothing put out beyond their talk and title.
    switch (trainStart) {
        case TrainStep::GetLeaves:
            SetTranPoints(bigLeafs);
            PointAt(MoveControl::instance->basePointer, PointTipTime::AlwaysTime);
            break;
        case TrainStep::GetRattans: SetTranPoints(tengtiaos); break;
        case TrainStep::LiftLog: SetTranPoints({floorTree}); break;
        case TrainStep::CarryLog: SetTranPoints({floorTreePoint}); break;
        // Kept in tips because the sequence ends in an endless loop that only FinishTheTask
        // breaks.
        case TrainStep::BuildCamp: tips = Start(LeadToRecipe(BuildThing::GreenHouse, kCampList, 2)); break;
        case TrainStep::PickStone:
            WeatherManager::instance->TrainStartRain();
            SetTranPoints(stones);
            break;
        case TrainStep::CatchFrog:
            SetTranPoints({frogPoint});
            frogAI->SetTrainFrogPosition(frogPoint->Position());
            tips = After(1, [] { PointAt(ToolManager::instance->toolStone->Owner(), PointTipTime::AlwaysTime); });
            TrainTaskManager::instance->ShowTipImage1(frogAI->Owner());
            break;
        case TrainStep::ShootBird:
            SetTranPoints({birdPoint});
            EndRainAtDusk();
            TrainTaskManager::instance->ShowTipImage2(bird);
            break;
        case TrainStep::GetStick: SetTranPoints({littleHardWood}); break;
        case TrainStep::GetHay: SetTranPoints(gancaos); break;
        case TrainStep::GetResin: SetTranPoints({shuzhi}); break;
        case TrainStep::GetFirewood: SetTranPoints(fireWoods); break;
        case TrainStep::BuildFire: tips = Start(PointAtRecipe(BuildThing::Fire, kCampList)); break;
        case TrainStep::Cook: PointAtBag(); break;
        case TrainStep::MakeTrap: tips = Start(LeadToRecipe(BuildThing::SmallWaterTrap, kTrapList, 3)); break;
        // Not one of kGatheringSteps, so it has to ask for this itself.
        case TrainStep::TakeTorch: OfferWhatIsInReach(); break;
        case TrainStep::PlaceTrap:
            DayManager::instance->TrainSetNight();
            PointAtBag();
            break;
        case TrainStep::Store:
            // Without a camp point the step still runs, just without a marker.
            if (yingdiPoint) SetTranPoints({yingdiPoint});
            break;
        case TrainStep::ShowMap:
            // Saving comes before closing, as it needs the database open. The tour is not kept in
            // tips, so FinishTheTask, which it calls at its end, does not try to stop it.
            SqliteUtil::SaveTrainPlayOK();
            SqliteUtil::CloseDb();
            Start(ShowTheMap());
            break;
        case TrainStep::Farewell: PointAt(UIManager::instance->peopleStatusBtn, PointTipTime::AlwaysTime); break;
        default: break;
    }
}

void TrainManager::EndRainAtDusk() {
    WeatherManager::instance->TrainStopRain();
    DayManager::instance->TrainSetBangwan();
}

// Shows the way to a recipe in stages. With a pace of 2 the menu button is pointed at after 2
// seconds, TrainMenuBoxCom follows at 4, the tab is pointed at from 4.5, and the recipe's turn
// comes at 6.5. A pace of 3 moves these to 3, 6, 6.5 and 8.5.
engine::Sequence TrainManager::LeadToRecipe(BuildThing thing, int list, float pace) {
    CloseBag();  // It covers the menu.
    co_await engine::Seconds(pace);
    PointAt(BuildManager::instance->MenuButton());
    co_await engine::Seconds(pace);
    BuildManager::instance->TrainMenuBoxCom();
    co_await engine::Seconds(0.5f);
    PointAt(BuildManager::instance->Tab(list));
    co_await engine::Seconds(2);
    co_await PointAtRecipe(thing, list);
}

engine::Sequence TrainManager::PointAtRecipe(BuildThing thing, int list) {
    const engine::Ref<BuildManager> menu = BuildManager::instance;
    // Covers both the ghost in the player's hands and an action still pending, so the list does
    // not return between the two.
    const auto isPlacing = [] {
        return PeoplePlayer::instance->Arms().IsPlacing() || PeoplePlayer::instance->Pending().IsAny();
    };

    // The list makes way for the ghost, and comes back if the player calls the building off.
    while (true) {
        // Any list other than kCampList is taken as the trap list.
        list == kCampList ? menu->TrainShowBox1List() : menu->TrainShowBox3List();
        co_await engine::Seconds(0.5f);
        if (!menu->isOpen) PointAt(menu->Card(thing), PointTipTime::AlwaysTime);
        co_await engine::Until(isPlacing);
        PointTipNewManager::instance->SetDisable();
        menu->HideAllItems();
        co_await engine::Until([&] { return !isPlacing(); });
    }
}

void TrainManager::SleepToWakeUp() {
    // The flag is set in the same step as it is read, so just the first call starts the night,
    // however often the player lies down.
    if (std::exchange(nightBegun, true)) return;
    Start(PassTheNight());
}

// The fire burns down at 5 and 10 seconds, day comes together with the second change, and the
// player sits up at 14. Only then does the step finish.
engine::Sequence TrainManager::PassTheNight() {
    co_await engine::Seconds(5);
    FireManager::instance->TrainToMiddleFire();
    co_await engine::Seconds(5);
    FireManager::instance->TrainToLittleFire();
    DayManager::instance->TrainSetDay();
    co_await engine::Seconds(4);
    PeoplePlayer::instance->ToSit();
    FinishTheTask();
}

// Points at the map button after half a second, opens the map at 3 seconds and closes it at 6,
// then moves on. The bag is closed first.
engine::Sequence TrainManager::ShowTheMap() {
    co_await engine::Seconds(0.5f);
    CloseBag();
    PointAt(UIManager::instance->whereBtn);
    co_await engine::Seconds(2.5f);
    LookWhereManager::instance->OpenTip();
    PointAt(LookWhereManager::instance->Board());
    co_await engine::Seconds(3);
    LookWhereManager::instance->CloseTip();
    FinishTheTask();
}

// Pairs markers with targets by index and remembers each pair by the target's id for
// RemoveTranPoint. With three markers and two targets, the second already gathered, the first
// marker is used and the others are switched off. Targets beyond the number of markers get none
// but still count for the arrow.
void TrainManager::SetTranPoints(const Targets& targets) {
    hashTransMap.clear();
    for (size_t i = 0; i < trainPointOuts.size(); ++i) {
        const engine::Ref<engine::Object> marker = trainPointOuts[i];
        const bool used = i < targets.size() && IsStillThere(targets[i]);
        if (used) {
            hashTransMap.emplace(targets[i]->Id(), marker);
            marker->SetPosition(targets[i]->Position());
        }
        WaitShowTheParticle(marker, used);
    }

    std::optional<engine::Vec3> aim;
    for (const auto& target : targets) {
        // Each further target moves the aim halfway towards itself: x values of 0, 4 and 10 give
        // 2, then 6. Gathered ones are left out.
        if (IsStillThere(target)) aim = aim ? (*aim + target->Position()) / 2.f : target->Position();
    }
    if (aim) {
        // Height is dropped so that the arrow aims along the ground; with nothing left to aim at
        // it is hidden.
        arrowPoint->PointAt({aim->x, 0, aim->z});
    } else {
        arrowPoint->Hide();
    }
}

void TrainManager::RemoveTranPoint(engine::ObjectId hashCode) {
    // Taking the entry out makes a second call for the same target harmless, and an unknown id
    // does nothing.
    if (const auto entry = hashTransMap.extract(hashCode)) WaitShowTheParticle(entry.mapped(), false);
}

void TrainManager::WaitShowTheParticle(engine::Ref<engine::Object> marker, bool shown) {
    // Captured by value because the lambda runs 2 seconds after this call has returned. The first
    // line of a talk waits 2.8 seconds, so the old markers are gone before the scene that follows
    // it puts out new ones.
    After(kMarkerDelay, [marker, shown] { marker->SetActive(shown); });
}

bool TrainManager::CheckTheFloorTreeIsRightPos() const {
    // Strictly less: the log counts at a distance of 1.9 but not at exactly 2.
    return engine::Distance(floorTree->Position(), floorTreePoint->Position()) < kLogReach;
}

void TrainManager::ShowFrogObj() {
    shootFrogShowObj->SetActive(true);
}

void TrainManager::ShowBirdObj() {
    shootBirdShowObj->SetActive(true);
}

// Hides both pictures, so the caller need not know which one was up.
void TrainManager::HideShowShoot() {
    shootFrogShowObj->SetActive(false);
    shootBirdShowObj->SetActive(false);
}

}  // namespace tasks
