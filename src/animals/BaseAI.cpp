/*
 * Gives animals their common body: movement, water, danger, the carcass and the copy on a
 * partner's game. The heading helpers write preMove, and StepAhead turns it into steps at the
 * current speed. A death leads through LieDead and OfferCarcass to the buttons, and a catch
 * through CatchIfBagHasRoom to BeCatchSetSync. homeTag is the key to the place, map and online
 * records, so it must be set before any of them is used. myOnlineStatus holds the animal's online
 * record, and the control checks at the end read it to tell which side has the say.
 */
#include "animals/BaseAI.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "account/AccountUtil.h"
#include "animals/AnimalAttackManager.h"
#include "animals/family/SefraManager.h"
#include "core/Anim.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/SortingLayers.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "level/PlaceManager.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TaskManager.h"

using engine::Vec3;

namespace {

constexpr float kArrivalDistance = 0.1f;
/// A copy further than this from where the driving side has the animal starts again from there.
constexpr float kCopyLostDistance = 2;
constexpr float kShadowlessHeight = 4;
constexpr int kWadingOrder = -4, kWadingShadowOrder = -5, kShadowOrder = 5;

/// Six times in ten a push along one axis, back towards the centre if it has strayed.
float DrawPush(float offset, float range) {
    constexpr float kFullPush = 10;
    if (engine::Random::Range(0, 10) > 5) return 0;
    // With a range of 6, an offset of 7 gives -10, one of -7 gives 10, and one of 3 gives anything
    // between the two.
    if (offset > range) return -kFullPush;
    if (offset < -range) return kFullPush;
    return engine::Random::Range(-kFullPush, kFullPush);
}

}  // namespace

void BaseAI::Bind(engine::Fields& field) {
    field("look", look);
    // Searched for inside look, which therefore has to be bound first.
    anim = look->GetInChildren<engine::Animator>();
    // An animal may lack the shadow or the buttons, so each use of them tests for null.
    field.Optional("shadow", shadow);
    field.Optional("buttons", buttons);
    field("capsuleColl", capsuleColl);
    field("yujingCircle", yujingCircle);
    field("audioSource", audioSource);
    field("dieDangerAnimal", dieDangerAnimal);
    field.State("isDie", isDie);
    field.State("ifDanger", ifDanger);
    field.State("followPeople", followPeople);
    field.State("inWater", inWater);
    field.State("inDangerTrap", inDangerTrap);
    field.State("speed", speed);
}

void BaseAI::SetHomeTag(std::string_view tag, float kind) {
    const std::optional<PlaceKind> whole = KindFromFloat(kind);
    // Throws before either field is changed, so a refused home leaves the old one in place.
    if (!whole) throw std::invalid_argument(fmt::format("The home {} has the kind {}, which is not whole", tag, kind));
    homeTag = tag;
    wpType = *whole;
}

void BaseAI::SetDangerTimeMax(float time, std::string_view hTag) {
    homeTag = hTag;
    dangerTimeMax = time;
    // Arms LeaveRaid for a raider; for any other animal it stays false and LeaveRaid does nothing.
    inRaid = isAnimalAttack;
}

void BaseAI::BeHidden() {
    Owner().SetActive(false);
}

void BaseAI::KillTheDangerAnimal() {
    // A raider is reported to the raid, while any other animal leaves its home recorded as empty
    // and loses its mark on the map.
    if (isAnimalAttack) {
        LeaveRaid();
    } else {
        RecordHomeAsEmpty();
        RemoveAnimalMap();
    }
    CountAsDanger(false);
    isDie = true;
}

void BaseAI::CrossWater(engine::ObjectId area, bool entering) {
    // Erasing first keeps each area in the list once. Areas may overlap: after entering A and B
    // and leaving A, B remains and the animal is still in the water. Only leaving the last one
    // calls OutWater.
    std::erase(lastSeaEnterHashCode, area);
    if (entering) {
        lastSeaEnterHashCode.push_back(area);
        EnterWater();
    } else if (lastSeaEnterHashCode.empty()) {
        OutWater();
    }
}

void BaseAI::EnterTrapWarning(engine::Object& zone) {
    warmingTrap.emplace(zone.Id(), zone);
}

void BaseAI::LeaveTrapWarning(const engine::Object& zone) {
    warmingTrap.erase(zone.Id());
}

bool BaseAI::WoundInTrap(int points) {
    // True once the points are used up: with 30 left, a wound of 20 gives false and another of 10
    // gives true.
    inDangerTrapDamageMax -= points;
    ShowAnimalBloodBox();
    return inDangerTrapDamageMax <= 0;
}

void BaseAI::ShowAnimalBloodBox() {
    ThrowManager::instance->ShowAnimalBloodBox(Position(), inDangerTrapDamageMax, inDangerTrapDamageMaxLimit);
}

bool BaseAI::IsPlayerBody(const engine::Collider& other) {
    // The player's trigger zones do not count, only his solid body.
    return !other.IsTrigger() && other.HasTag(Tags::Player);
}

// Moving

void BaseAI::SetFaceRight(bool right) {
    if (right == faceRight) return;
    faceRight = right;
    const Vec3 mirror{right ? 1 : -1, 1, 1};
    Owner().SetScale(mirror);
    // Mirrored a second time, the buttons cancel the turn of the animal (-1 times -1 is 1) and
    // stay readable.
    if (buttons) buttons->SetScale(mirror);
}

void BaseAI::TurnTowards(Vec3 point) {
    // A point straight above or below in depth leaves the facing as it is.
    if (point.x != Position().x) SetFaceRight(point.x > Position().x);
}

void BaseAI::HeadFor(Vec3 point) {
    // The y of preMove stands for the world's z. The length does not matter, as PointAhead
    // normalizes it.
    preMove = {point.x - Position().x, point.z - Position().z};
}

void BaseAI::RunFor(Vec3 point) {
    HeadFor(point);
    // A point at the animal's own place gives no direction, so it runs along x rather than stand
    // still.
    if (!WantsToMove()) preMove.x = 1;
}

void BaseAI::DrawWanderHeading(Vec3 center, float range) {
    const Vec3 offset = Position() - center;
    preMove.x = DrawPush(offset.x, range);
    preMove.y = DrawPush(offset.z, range);
}

bool BaseAI::IsTimeToDecide() {
    // Stays true in every further call until idleWalkTime is set anew, which is left to the
    // caller.
    if (idleWalkTime <= 0) return true;
    idleWalkTime -= engine::Time::Delta();
    return false;
}

Vec3 BaseAI::PointAhead(float seconds) const {
    // Normalized, so that a diagonal is no faster: heading (10, 10) at speed 2 covers 1 unit in
    // half a second, just as (10, 0) does.
    return Position() + engine::Normalized(Vec3(preMove.x, 0, preMove.y)) * (speed * seconds);
}

void BaseAI::StepAhead() {
    if (!WantsToMove()) return;
    const Vec3 next = PointAhead(engine::Time::Delta());
    TurnTowards(next);
    // In a trap the animal still turns but does not leave its place.
    if (!inDangerTrap) Owner().SetPosition(next);
}

void BaseAI::StepTowards(Vec3 point) {
    TurnTowards(point);
    Owner().SetPosition(engine::MoveTowards(Position(), point, speed * engine::Time::Delta()));
}

bool BaseAI::IsAtOnlineTarget() const {
    // Needs an online record; the caller must have made sure that there is one.
    return engine::Distance(Position(), myOnlineStatus->targetPos) <= kArrivalDistance;
}

// The books

void BaseAI::RecordHomeAsEmpty() {
    PlaceManager::instance->AddChangeObj(homeTag, 1, static_cast<float>(wpType));
}

void BaseAI::CheckCatchDieType(DieType dieType, Wuping wp) {
    // Without a task manager the catch still clears the map and counts for the ranking. Fishing
    // advances no task here.
    if (const auto tasks = TaskManager::instance) {
        switch (dieType) {
            case DieType::Stone: tasks->CheckCatchThingByStone(wp, 1); break;
            case DieType::Fork: tasks->CheckCatchThingByZhucha(wp, 1); break;
            case DieType::Bow: tasks->CheckCatchThingByGong(wp, 1); break;
            case DieType::Blast: tasks->CheckCatchThingByBaozhu(wp, 1); break;
            case DieType::Fishing: break;
        }
    }
    RemoveAnimalMap();
    AddCatchRanking(wp);
}

void BaseAI::AddCatchRanking(Wuping wp) {
    const int* points = AccountUtil::rankingCatchNum.Find(wp);
    // Kinds without points in the table add nothing, nor does any catch in a lesson level.
    if (points && !Level::Rules().lesson) PlaceManager::instance->AddRankingParam(RankingParam::CatchRanking, *points);
}

void BaseAI::CountAsDanger(bool danger) {
    // Keeps the player's count in pairs: one beginning and one end for each animal, however often
    // its state is reported. The flag changes even when there is no player to tell.
    if (danger == countedAsDanger) return;
    countedAsDanger = danger;
    if (!PeoplePlayer::instance) return;
    danger ? PeoplePlayer::instance->Mind().ChaseBegins() : PeoplePlayer::instance->Mind().ChaseEnds();
}

void BaseAI::LeaveRaid() {
    // Clearing the flag in the same step lets each raider be counted out once, even if it is first
    // driven off and then killed.
    if (std::exchange(inRaid, false)) AnimalAttackManager::instance->SetAttackAnimalNumLose();
}

// The carcass

void BaseAI::Revive(Vec3 position) {
    isDie = false;
    ifDanger = false;
    anim->SetBool(Anim::DoDie, false);
    anim->SetFloat(Anim::Speed, 0);
    ShowButtons(false);
    Owner().SetPosition(position);
    Owner().SetActive(true);
}

void BaseAI::LieDead(float triggerRadius) {
    // Must be set before the overlap check below, as OfferCarcass ignores a living animal.
    isDie = true;
    anim->SetBool(Anim::DoDie, true);
    yujingCircle->SetRadius(triggerRadius);
    // A player who is already that close will not enter the trigger again.
    if (!yujingCircle->IsRunning()) return;
    for (const auto& other : engine::Physics::Overlapping(*yujingCircle)) OfferCarcass(*other, true);
}

void BaseAI::OfferCarcass(const engine::Collider& other, bool near) {
    // Called with near as false, it hides the buttons again. A carcass still in a trap is not
    // offered.
    if (isDie && !inDangerTrap && IsPlayerBody(other)) ShowButtons(near);
}

void BaseAI::ShowButtons(bool shown) {
    if (buttons) buttons->SetActive(shown);
}

void BaseAI::CatchIfBagHasRoom() {
    // True means here that the bag cannot take one more thing. The carcass then keeps its buttons,
    // so the player can make room and try again.
    if (HandWupingManager::instance->CheckPagIsEnough(1)) {
        return LookImageManager::instance->ShowLookImage(ImageMsg::PackageFull);
    }
    ShowButtons(false);
    BeCatchSetSync();
}

void BaseAI::BeCatchSetSync() {
    // Alone, or with an animal that is not shared, the catch goes ahead at once. Online it is
    // first entered under homeTag, an entry that RemoveSyncNameTag takes out again.
    if (!OnlineConstants::IsOnline() || !IsSharedOnline()) return SyncDoingCaiji();
    OnlineWupingManager::instance->SetSyncCaijiAiTag(homeTag, OnlineConstants::OnlineType, *this);
}

void BaseAI::RemoveSyncNameTag() {
    if (!OnlineConstants::IsOnline() || !IsSharedOnline()) return;
    OnlineWupingManager::instance->RemoveSyncCaijiTag(homeTag, OnlineConstants::OnlineType);
}

void BaseAI::PutInBag(Wuping item) {
    RemoveSyncNameTag();
    Owner().SetActive(false);
    HandWupingManager::instance->AddHandThing(item, 1);
    LookDetailNewManager::instance->GetOneWuping(item, 1);
    if (TaskManager::instance) TaskManager::instance->CheckGetSomeThing(item, 1);
    PeoplePlayer::instance->Sounds().PlayCaijiAudioNoLoop();
    // Comes after the animal was made inactive, a state for which GetOnlineAnimalStatus reports
    // none.
    MoveOnlineAnimals();
}

// Being seen and heard

void BaseAI::MarkOnMap(Wuping marker) {
    if (MapManager::instance) MapManager::instance->SetAnimalMap(homeTag, marker, Position());
}

void BaseAI::RemoveAnimalMap() {
    if (MapManager::instance) MapManager::instance->RemoveAnimalMap(homeTag);
}

void BaseAI::SetSubmerged(bool submerged) {
    for (const auto& sprite : look->GetAllInChildren<engine::SpriteRenderer>()) {
        // The shadow may lie inside look as well, but gets its own order below, one under the body
        // when in water.
        if (sprite == shadow) continue;
        sprite->layer = submerged ? SortingLayers::Ground : SortingLayers::Default;
        sprite->order = submerged ? kWadingOrder : 0;
    }
    if (shadow) shadow->order = submerged ? kWadingShadowOrder : kShadowOrder;
}

void BaseAI::SetInWater(bool value) {
    inWater = value;
    // As a trigger the body still meets water areas, and so is seen again when it swims back in.
    capsuleColl->SetTrigger(!inWater);
    // Out of the water the animal is invisible and warns of nobody, yet its object stays active.
    yujingCircle->SetEnabled(inWater);
    look->SetActive(inWater);
}

void BaseAI::SysSpritePos() {
    if (!shadow) return;
    const Vec3 position = Position();
    // Stays on the ground under an animal in the air and fades with height: at 1 unit the alpha is
    // 0.75, from 4 units on it is 0.
    shadow->Owner().SetPosition({position.x, 0, position.z});
    shadow->color.a = std::clamp(1 - position.y / kShadowlessHeight, 0.f, 1.f);
}

void BaseAI::Play(const engine::AudioClip& clip) {
    audioSource->clip = clip;
    SoundUtil::Play(audioSource);
}

void BaseAI::HaveWifeAnnounce(const Phrase& remark) {
    const auto family = SefraManager::instance;
    if (family) family->SefraSpeekTextWait(LangUtil::Format(remark, family->GetSomeThingFangxiang(Position())), true);
}

// The partner's copy

std::optional<OnlineAnimalStatus> BaseAI::GetOnlineAnimalStatus() {
    if (!Owner().IsActiveSelf()) return myOnlineStatus = std::nullopt;
    // An existing record is updated in place, so what is not written here, such as onlineControl,
    // is kept.
    OnlineAnimalStatus& record = myOnlineStatus ? *myOnlineStatus : myOnlineStatus.emplace();
    record.currentPos = Position();
    // Where the present heading leads by the time of the next decision: at speed 2 with 3 seconds
    // left, 6 units ahead.
    record.targetPos = isDie ? Position() : PointAhead(idleWalkTime);
    // The order decides: a dead animal is reported as dead even if ifDanger is still set, and a
    // fleeing or attacking one as running.
    record.status = isDie           ? AnimalStatus::Dead
                    : ifDanger      ? AnimalStatus::Running
                    : WantsToMove() ? AnimalStatus::Walking
                                    : AnimalStatus::Standing;
    return record;
}

void BaseAI::SetOnlineAnimalStatus(std::optional<OnlineAnimalStatus> status, bool ifFirst) {
    myOnlineStatus = status;
    if (!status) {
        // No record means that the other side has no such animal out, so its states are cleared
        // along with hiding it.
        followPeople = isDie = ifDanger = false;
        return BeHidden();
    }
    if (!Owner().IsActiveSelf()) WakeForPartner();
    if (status->status == AnimalStatus::Dead) isDie = true;
    const bool lost = engine::Distance(Position(), status->currentPos) > kCopyLostDistance;
    // A copy 1.5 units off keeps its place, so that it does not jerk, while one 2.5 off is moved.
    // The first report and a dead animal are placed exactly, whatever the distance.
    if (ifFirst || lost || status->status == AnimalStatus::Dead) Owner().SetPosition(status->currentPos);
    ShowAnimStatusOnline();
}

void BaseAI::MoveOnlineAnimals() {
    if (IsSharedOnline() && OnlineWupingManager::instance) OnlineWupingManager::instance->MoveAnimals(homeTag, *this);
}

bool BaseAI::OnlineAnimalActionCheck(std::string_view action) {
    // True tells the caller that the action was passed on under homeTag, so he should not carry it
    // out himself as well.
    if (!Player2NotControl()) return false;
    OnlineWupingManager::instance->SetAnimalByAction(homeTag, action);
    return true;
}

bool BaseAI::Player2NotControl() const {
    if (!OnlineConstants::IsSecondPlayer() || !IsSharedOnline() || !myOnlineStatus) return false;
    const auto& hostAnimals = OnlineWupingManager::instance->mainClientAnimals;
    const auto entry = hostAnimals.find(homeTag);
    // An animal that is missing from the host's list counts as not controlled by the host.
    return entry != hostAnimals.end() && entry->second;
}

bool BaseAI::IsPlayer2NoRight() const {
    return OnlineConstants::IsSecondPlayer() && IsSharedOnline() && isAnimalAttack;
}

bool BaseAI::LoseOnlineControl() const {
    // The connection is gone, but the record still says that a side drives the animal.
    return !OnlineConstants::IsOnline() && IsSharedOnline() && myOnlineStatus && myOnlineStatus->IsDriven();
}

bool BaseAI::NotInOnlineControl() const {
    // A value of 0 or less means that nobody holds the animal. With 2 in the record, the side
    // whose OnlineType is 1 gets true and side 2 gets false.
    return OnlineConstants::IsOnline() && IsSharedOnline() && myOnlineStatus && myOnlineStatus->onlineControl > 0 &&
           myOnlineStatus->onlineControl != OnlineConstants::OnlineType;
}
