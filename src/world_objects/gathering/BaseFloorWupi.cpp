/*
 * Runs the things that lie on the floor and can be lifted, put down elsewhere or cut up: logs,
 * stones, snow and animals. Lifting and cutting both begin at a button, ask the online manager for
 * `nameTag` and do their work in a SyncDoing method. A carried thing is inactive; ReadyToPut shows
 * it as a ghost, and SureToPut or NotToPut ends that state. Animals go their own way: they are
 * registered under their tag, announce their moves as commands and are destroyed at the end, where
 * other things are recorded as taken and switched off.
 */
#include "world_objects/gathering/BaseFloorWupi.h"

#include <fmt/format.h>

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangKey.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "level/PlaceManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"
#include "progress/TrainManager.h"
#include "world_objects/Yield.h"
#include "world_objects/gathering/HandWork.h"
#include "world_objects/placing/BoxInput.h"
#include "world_objects/placing/PlacedTexts.h"
#include "world_objects/scenery/FadeOut.h"

using engine::Vec3;
using engine::Random::Range;

namespace {

constexpr float kFenjieSeconds = 5;
constexpr float kGhostOpacity = 0.75f;

// Written by SyncDoingPick and SureToPut and read by ChangeYingdiThings, so both sides must use
// the same words. The first stands alone, the second comes with a position.
constexpr std::string_view kPickUp = "PickUp", kPutDown = "PutDown";

constexpr Vec3 kAriesAltar{-32.62f, 0, 30.58f};
constexpr int kAriesDone = 2;

/// Logs, stones and snow all take an axe's toll, whatever the tool.
HandWork WorkOn(Wuping kind) {
    if (Constants::floorAnimal.contains(kind)) return HandWork::kButchering;
    // A copy, in which only the fields that differ are replaced. For a stone that is just the
    // sound, so the axe is still required.
    HandWork work = HandWork::kAx;
    if (kind == Wuping::FloorStone) work.sound = &PeopleSound::PlayCaijiDuanzaoAudio;
    if (kind == Wuping::FloorSnow) {
        // The tool and its remark change together, or a player without the digger would be told
        // about the axe.
        work.tool = HandWork::kDigger.tool;
        work.toolMissing = HandWork::kDigger.toolMissing;
        work.sound = HandWork::kDigger.sound;
    }
    return work;
}

// A kind without an entry splits into nothing and asks for no room in the bag.
constexpr SmallTable<Wuping, int, 3> kPieces{{Wuping::FloorTree, 5}, {Wuping::FloorStone, 3}, {Wuping::FloorSnow, 2}};

WupingCounts RollPieces(Wuping kind) {
    if (!kPieces.contains(kind)) return {};
    const int pieces = kPieces.at(kind);
    const int roll = Range(0, 10);
    // A log gives its 5 pieces on any roll; 6 or more adds an insect.
    if (kind == Wuping::FloorTree) {
        if (roll < 6) return {{Wuping::FireWood, pieces}};
        return {{Wuping::FireWood, pieces}, {Wuping::Quchong, 1}};
    }
    const Wuping piece = kind == Wuping::FloorStone ? Wuping::Shiban : Wuping::GoodSnow;
    if (roll < 9) return {{piece, pieces}};
    // The SharpStone takes the place of one piece, so the total stays the same: a stone gives 3
    // Shiban, or on a roll of 9, 2 Shiban and 1 SharpStone.
    return {{piece, pieces - 1}, {Wuping::SharpStone, 1}};
}

WupingCounts MeatOf(Wuping animal) {
    // An animal that is not listed gives an empty result, not an error.
    const ButcherYield meat = Constants::needKill.ValueOr(animal, {});
    return {meat.begin(), meat.end()};
}

}  // namespace

void BaseFloorWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("wupingName", wupingName);
    field("pickSprite", pickSprite);
    field("allSprites", allSprites);
    field.Optional("lookBtn", lookBtn);
    field.Optional("fenjieBtn", fenjieBtn);
    field.Optional("boxInput", boxInput);
}

// Not left to the first frame: an animal taken from a trap is picked up, and so inactive, before it has one.
void BaseFloorWupi::OnCreate() {
    // An animal is kept for saving as an object of its own, while other things are listed by kind.
    // Either manager may be absent, hence the tests.
    if (IsAnimal()) {
        if (PlaceManager::instance) PlaceManager::instance->KeepSaving(*this);
    } else if (HandWupingManager::instance) {
        HandWupingManager::instance->RegisterFloorThing(wupingName, Owner());
    }
    if (OnlineManager::instance) OnlineManager::instance->RegisterOnlineFloorSprite(wupingName, pickSprite->sprite);
}

void BaseFloorWupi::OnDisable() {
    // A raid may take the animal from under the knife.
    if (std::exchange(inFenjie, false) && PeoplePlayer::instance) HandWork::End();
}

bool BaseFloorWupi::IsAnimal() const {
    return Constants::floorAnimal.contains(wupingName);
}

void BaseFloorWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || disappear || PeoplePlayer::instance->Mind().IsChased()) return;
    if (Level::Rules().lesson) {
        const int step = TrainManager::instance->trainStart;
        // The lesson allows lifting only, at the two steps about the log and only while `isFrozen`
        // is set. The buttons for looking and cutting are switched off one by one before the rest
        // are shown.
        if (!isFrozen || (step != TrainStep::LiftLog && step != TrainStep::CarryLog)) return;
        if (fenjieBtn) fenjieBtn->SetActive(false);
        if (lookBtn) lookBtn->SetActive(false);
    }
    ShowButtons(true);
}

void BaseFloorWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void BaseFloorWupi::LookDetail() {
    if (const auto text = BuildUtil::GetWupingMsg(wupingName)) LookTextManager::instance->ShowLookText(*text);
}

// Unlike gathering, this asks for the tag whatever the partner's distance, and offline too.
void BaseFloorWupi::StartPick() {
    OnlineWupingManager::instance->SetSyncCaijiTag(nameTag, OnlineConstants::OnlineType, this,
                                                   OnlineWupingManager::Doing::Pick);
}

void BaseFloorWupi::SyncDoingPick() {
    // Only animals are registered to receive commands by tag, so only they announce the lifting
    // this way.
    if (IsAnimal())
        OnlineWupingManager::instance->ChangeYingdiStoreThings(nameTag, kPickUp, OnlineConstants::OnlineType);
    if (MapManager::instance) MapManager::instance->RemoveShowIcon(nameTag);
    PeoplePlayer::instance->ToPickUp(Owner(), pickSprite->sprite, BuildUtil::GetFloorThingScale(wupingName), false,
                                     wupingName);
    ShowButtons(false);
    if (Level::Rules().lesson) {
        TrainManager::instance->RemoveTranPoint(Owner().Id());
        TrainManager::Report(TrainStep::LiftLog);
    }
    RemoveSyncNameTag();
}

// A ghost is see-through and does not collide, while its footprint watches the ground; the solid
// state is the reverse.
void BaseFloorWupi::SetGhost(bool ghost) {
    for (const auto& sprite : allSprites) sprite->color.a = ghost ? kGhostOpacity : 1;
    // Only its own colliders: those of the footprint, further down, must go on watching.
    for (const auto& component : Owner().Components()) {
        if (dynamic_cast<engine::Collider*>(component.get())) component->SetEnabled(!ghost);
    }
    if (!boxInput) return;
    // Cleaned on both changes, so that what one try has found does not carry over into the next.
    boxInput->Clean();
    boxInput->Owner().SetActive(ghost);
}

// The ghost state is set while the object is still inactive, so its own colliders are already off
// when it appears. NotToPut keeps to the same idea in reverse: it hides the object first and only
// then makes it solid.
void BaseFloorWupi::ReadyToPut() {
    SetGhost(true);
    Owner().SetActive(true);
}

bool BaseFloorWupi::CheckIfCanPut() {
    // Without a footprint there is nothing to judge the spot by, and the answer is no.
    return boxInput && boxInput->CanPut();
}

void BaseFloorWupi::NotToPut() {
    Owner().SetActive(false);
    SetGhost(false);
}

void BaseFloorWupi::SureToPut() {
    SetGhost(false);
    if (Level::Rules().lesson) {
        // Keeps the log liftable, since OnTriggerEnter shows the lesson's buttons only for a
        // frozen thing. If it lies in the wrong spot, nothing is reported and the player can try
        // again.
        isFrozen = true;
        if (TrainManager::instance->CheckTheFloorTreeIsRightPos()) TrainManager::Report(TrainStep::CarryLog);
    }
    // An animal's move goes out as a command with its position; for other things the place manager
    // takes note of the move.
    if (IsAnimal()) {
        const std::string command = PlacedTexts::FormatMove(kPutDown, Position());
        OnlineWupingManager::instance->ChangeYingdiStoreThings(nameTag, command, OnlineConstants::OnlineType);
    } else {
        PlaceManager::instance->AddMoveData(*this);
    }
    if (wupingName == Wuping::YangObj && Level::HasQuest(HideTask::SaintSeiya)) OfferSheep();
}

// A sheep put down less than 0.5 from the altar completes the stage; at exactly 0.5 nothing
// happens. Once the quest stands at 2, a further sheep simply stays where it is put.
void BaseFloorWupi::OfferSheep() {
    HideTaskManager& quests = *HideTaskManager::instance;
    if (engine::Distance(Position(), kAriesAltar) >= 0.5f || quests.GetTaskEnd(HideTask::SaintSeiya) >= kAriesDone)
        return;
    LookTextManager::instance->ShowLookText(LangKey::SaintBaiyangFinish);
    quests.SetTaskToEnd(HideTask::SaintSeiya, kAriesDone);
    Start(FadeAway());
}

engine::Sequence BaseFloorWupi::FadeAway() {
    // Set before the first wait, so that OnTriggerEnter shows no buttons during the pause and the
    // fade.
    disappear = true;
    co_await engine::Seconds(1);
    co_await FadeOut(Owner());
    LeaveWorld();
}

// Animals that are butchered, offered, lost to a raid or ended online all go this way. The save
// and the online register let go of the object before it is destroyed, so neither is left holding
// a dead one.
void BaseFloorWupi::LeaveWorld() {
    PlaceManager::instance->StopSaving(*this);
    OnlineWupingManager::instance->RemoveYingdi(nameTag);
    Owner().Destroy();
}

// The room is asked for the whole yield, which is known beforehand because meat is not rolled.
bool BaseFloorWupi::CheckCanButcher() const {
    if (!HandWork::kButchering.CheckTool()) return false;
    if (!PeoplePlayer::instance->Around().Camp()) {
        LookTextManager::instance->ShowLookText(LangKey::BetterToYingdiKill);
        return false;
    }
    return HandWork::kButchering.CheckStamina() && Yield::CheckRoom(Yield::Total(MeatOf(wupingName)));
}

bool BaseFloorWupi::CheckCanSplit() const {
    const HandWork work = WorkOn(wupingName);
    return Yield::CheckRoom(kPieces.ValueOr(wupingName, 0)) && work.CheckTool() && work.CheckStamina();
}

// Only checks; the cost is taken in FenjieEnd, when the five seconds are over, whereas gathering
// pays at the start.
void BaseFloorWupi::FenjieToMucai() {
    if (!(IsAnimal() ? CheckCanButcher() : CheckCanSplit())) return;
    ShowButtons(false);
    OnlineWupingManager::instance->SetSyncCaijiTag(nameTag, OnlineConstants::OnlineType, this,
                                                   OnlineWupingManager::Doing::Fenjie);
}

void BaseFloorWupi::SyncDoingFenjie() {
    // A second call during the work would start a second timer and give the yield twice. An
    // inactive thing has already been lifted or removed.
    if (inFenjie || !Owner().IsActive()) return;
    inFenjie = true;
    WorkOn(wupingName).Begin();
    After(kFenjieSeconds, [this] { FenjieEnd(); });
}

void BaseFloorWupi::FenjieEnd() {
    // Cleared first because Split switches the object off: OnDisable would otherwise take the work
    // for interrupted and end the pose as well.
    inFenjie = false;
    RemoveSyncNameTag();
    WorkOn(wupingName).Pay();
    IsAnimal() ? Butcher() : Split();
    HandWork::End();
}

void BaseFloorWupi::Butcher() {
    Yield::GiveAndReport(MeatOf(wupingName));
    LeaveWorld();
    OnlineWupingManager::instance->DestroyYingdi(nameTag, OnlineConstants::OnlineType);
}

void BaseFloorWupi::Split() {
    Yield::GiveAndReport(RollPieces(wupingName));
    // The log or stone counts as one for its own task, apart from the pieces reported above; snow
    // has no such task.
    if (wupingName == Wuping::FloorTree) TaskManager::instance->CheckSlideFloorWood(1);
    if (wupingName == Wuping::FloorStone) TaskManager::instance->CheckSlideFloorStone(1);
    RecordAsTaken();
    if (MapManager::instance) MapManager::instance->RemoveShowIcon(nameTag);
    Owner().SetActive(false);
}

// An animal that is being carried is inactive and so escapes. Each loss adds its own entry with a
// leading space, so two of a kind read " X(1) X(1)"; a kind without a name leaves that part blank.
void BaseFloorWupi::RemoveForAnimalAttack(std::string& losses) {
    if (!IsAnimal() || !Owner().IsActive()) return;
    losses += fmt::format(" {}(1)", BuildUtil::GetWupingName(wupingName).value_or(""));
    LeaveWorld();
}

void BaseFloorWupi::BeShow(Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    // BeHidden undoes this. The two have to stay paired, or the online manager would keep a thing
    // that is no longer shown.
    OnlineWupingManager::instance->RegisterCaiji(nameTag, this);
}

void BaseFloorWupi::BeHidden() {
    BaseWupi::BeHidden();
    OnlineWupingManager::instance->RemoveCaiji(nameTag);
}

// Gives a record even while the thing is inactive. `isFrozen` goes with it, so a thing saved in
// the partner's hands comes back hidden.
std::optional<PlaceSave> BaseFloorWupi::GetPlaceSave() {
    PlaceSave record;
    record.wpName = engine::NameOf(wupingName);
    record.x = Position().x;
    record.y = Position().y;
    record.z = Position().z;
    record.isFrozen = isFrozen;
    return record;
}

// Makes a tag from the object's id, Floor_57 for id 57; a caller that already has a tag uses the
// method below.
void BaseFloorWupi::RebuildSaveData(const PlaceSave& data) {
    RebuildSaveDataWithNameTag(fmt::format("Floor_{}", Owner().Id()), data);
}

void BaseFloorWupi::RebuildSaveDataWithNameTag(std::string_view tag, const PlaceSave& data) {
    nameTag = tag;
    Owner().SetPosition({data.x, data.y, data.z});
    // Has to follow the assignment of `nameTag`, under which commands will find the animal.
    if (IsAnimal()) OnlineWupingManager::instance->RegisterYingdi(nameTag, this);
    SetCarriedByPartner(data.isFrozen);
}

// The buttons start hidden in both directions and come back when the player enters the trigger.
void BaseFloorWupi::SetCarriedByPartner(bool carried) {
    isFrozen = carried;
    Owner().SetActive(!carried);
    ShowButtons(false);
}

void BaseFloorWupi::SetFloorThingBeHidden() {
    SetCarriedByPartner(true);
    if (MapManager::instance) MapManager::instance->RemoveShowIcon(nameTag);
}

void BaseFloorWupi::SetFloorThingBeShow(Vec3 pos) {
    // Moved while still hidden, so that it does not show up for a moment at its old place.
    Owner().SetPosition(pos);
    SetCarriedByPartner(false);
}

// Gives no yield. An animal goes for good, while another thing is only switched off.
void BaseFloorWupi::SetOnlineCaijiToEnd() {
    IsAnimal() ? LeaveWorld() : Owner().SetActive(false);
}

void BaseFloorWupi::DestroyOnlineYingdi() {
    LeaveWorld();
}

void BaseFloorWupi::ChangeYingdiThings(std::string_view command) {
    // This word has to match as a whole, while putting down needs both the prefix and a position
    // that can be read. Any other command is ignored without a remark.
    if (command == kPickUp) {
        SetCarriedByPartner(true);
    } else if (const auto pos = PlacedTexts::ParseMove(command); pos && command.starts_with(kPutDown)) {
        SetFloorThingBeShow(*pos);
    }
}
