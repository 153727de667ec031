/*
 * Carries out the world's messages and keeps the list of locked tags for both players. On the
 * host, OnHost methods check a request, act on it and may broadcast an answer; Apply methods hand
 * a received message to OnlineWupingManager or PlaceManager and do nothing while that manager is
 * absent. The lock list is changed on the host and replicated after a change, so the second player
 * can test a tag on his copy. A WantWorld request starts the one snapshot, which goes through
 * grid, changes, buildings, boat, plots and animals and closes with WorldSent.
 */
#include "online/OnlineWupingData.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "core/OnlineConstants.h"
#include "core/records/PlacePlantParam.h"
#include "engine/Strings.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "level/PlantsManager.h"
#include "online/OnlineWupingManager.h"
#include "online/WupingMessages.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowType.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/building/BoatWupi.h"
#include "world_objects/farming/NituWupi.h"

using engine::net::WireReader;
using engine::net::WireWriter;

namespace {

/// The one action that the second player may ask of the host's animals.
constexpr std::string_view kFrightAction = "BeDanger";

/// What the receiving side does, when its level has the world's manager.
template <class Apply>
void OnManager(const Apply& apply) {
    // A message that arrives while there is no manager is dropped, not kept for later.
    if (OnlineWupingManager::instance) apply(*OnlineWupingManager::instance);
}

/// A lock's tag as the list holds it.
OnlineSyncTagLock LockOf(std::string_view tag, int onlineType = 0) {
    // The cut is the same for storing, searching and releasing, so a long tag still finds its own
    // entry; two tags that are alike after the cut share one lock. The side may stay 0 in a
    // search, since equality compares the tag alone.
    return {onlineType, std::string(engine::net::CutUtf8(tag, WireWriter::kTagBytes))};
}

}  // namespace

namespace wuping_messages {

// The host may speak for either side, while a message from the partner must name the second
// player.
bool ItsOwnSide(int onlineType, const CallContext& context) {
    return context.sender == engine::net::kHostPeer || onlineType == OnlineConstants::kSecondPlayer;
}

// One body serves locking and unlocking: a void Answer means a release, another type is the grant
// to broadcast. A tag that is already held gets no answer, so the asker's pending action does not
// start. Once past the side check, a side of 0 or less returns true without touching the list.
template <const char* Request, class Answer>
bool Lock<Request, Answer>::OnHost(Part& part, const CallContext& context) const {
    if (!ItsOwnSide(onlineType, context)) return false;
    if (onlineType <= 0) return true;
    if constexpr (std::is_void_v<Answer>) {
        part.ReleaseLock(View(tag));
    } else if (part.TakeLock(View(tag), onlineType)) {
        // The build grant carries the side alone, because the manager keeps what to build in
        // lastPrefab; the other grants need the tag to find the pending action.
        if constexpr (std::is_same_v<Answer, BuildLockGranted>) {
            messages::Broadcast(part, Answer{onlineType});
        } else {
            messages::Broadcast(part, Answer{onlineType, std::string(View(tag))});
        }
    }
    return true;
}

void BuildLockGranted::Apply(Part&) const {
    OnManager([](OnlineWupingManager& manager) { manager.DoingSyncBuild(); });
}
template <>
void AnimalLockGranted::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.DoingSyncAICaiji(View(tag)); });
}
template <>
void ObjectLockGranted::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.DoingSyncCaiji(View(tag)); });
}

void AnimalHurt::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.AnimalHurtToClient(View(nameTag), hurt, hurtPoint); });
}

bool AnimalAction::OnHost(Part&, const CallContext&) const {
    if (View(acName) == kFrightAction) {
        OnManager([&](OnlineWupingManager& manager) { manager.FrightenAnimal(View(nameTag)); });
    }
    return true;
}

template <>
void AnimalHides::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.SetAnimalMoveParam(View(nameTag), std::nullopt); });
}

template <>
void AnimalMove::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.SetAnimalMoveParam(View(nameTag), moving.Status(control)); });
}

// The second player's animals and the host's have separate maps, so the side in the message picks
// the one to erase from. The registered object itself is not touched.
template <>
void AnimalRemoved::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) {
        if (onlineType == OnlineConstants::kSecondPlayer) return manager.RemoveSubAnimal(View(nameTag));
        manager.RemoveMainAnimal(View(nameTag));
    });
}

void AnimalRaid::Apply(Part&) const {
    // The side that sent the raider drives it.
    OnManager([&](OnlineWupingManager& manager) {
        manager.ProduceAnimalAttackForPlayer2(View(nameTag), anim, moving.Status(onlineType), pos);
    });
}

namespace {
/// Into the animals of the side that registered it.
void AddAnimalOf(int onlineType, std::string_view tag, const std::optional<OnlineAnimalStatus>& status) {
    OnManager([&](OnlineWupingManager& manager) {
        if (onlineType == OnlineConstants::kSecondPlayer) return manager.AddSubAnimal(tag, status);
        manager.AddMainAnimal(tag, status);
    });
}
}  // namespace

template <>
void AnimalRegistered::Apply(Part&) const {
    AddAnimalOf(onlineType, View(nameTag), moving.Status(onlineType));
}
template <>
void AnimalRegisteredHidden::Apply(Part&) const {
    AddAnimalOf(onlineType, View(nameTag), std::nullopt);
}

void PickUp::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.PickUpThrowToClient(static_cast<ThrowType>(type), id); });
}
void ThrowBroken::Apply(Part&) const {
    OnManager(
        [&](OnlineWupingManager& manager) { manager.ShowThrowBrokenToClient(static_cast<ThrowType>(type), x, z); });
}
void ThrowLanded::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) {
        manager.ShowThrowThingToClient(static_cast<ThrowType>(type), id, isRight, pos, intoWater);
    });
}

// PlantLoaded replaces the plot's record and initialises its state again, whereas PlantChanged
// below hands the record over as a status change.
template <>
void PlantLoaded::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.ChangeNituPlant(View(nameTag), View(data)); });
}
template <>
void PlantChanged::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.ChangePlantStatus(View(nameTag), View(data)); });
}
template <>
void YingdiCreated::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.CreateYingdiObj(View(nameTag), View(data)); });
}
template <>
void YingdiDestroyed::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.DestroyYingdiToClient(View(nameTag)); });
}
template <>
void YingdiThingsChanged::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.ChangeYingdiThingsToClient(View(nameTag), View(data)); });
}

void FloorThingPut::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.FloorThingPutToClient(View(nameTag), wpType, pos, scale); });
}
void FloorThingRemoved::Apply(Part&) const {
    OnManager([&](OnlineWupingManager& manager) { manager.FloorThingRemoveToClient(View(nameTag), pos); });
}

// The host answers with a second message type instead of applying the change here; it takes effect
// through ObjectChangeLoaded::Apply.
bool ObjectChanged::OnHost(Part& part, const CallContext& context) const {
    if (!ItsOwnSide(onlineType, context)) return false;
    messages::Broadcast(part, ObjectChangeLoaded{nameTag, type, beChangeDay, beRelifeDay, status, onlineType});
    return true;
}
void ObjectChangeLoaded::Apply(Part&) const {
    // newPos keeps its default, as this message brings no position; ChangeEntry does bring one.
    const PlaceChange change{
        .wpType = wpType, .beChangeDay = beChangeDay, .beRelifeNextDay = beRelifeNextDay, .status = status};
    OnManager([&](OnlineWupingManager& manager) { manager.LoadCaijiObjToClient(View(key), change); });
}

// The manager is tested before SendSnapshotOnce, so a request that comes too early does not use up
// the single snapshot.
bool WantWorld::OnHost(Part& part, const CallContext&) const {
    if (OnlineWupingManager::instance) part.SendSnapshotOnce();
    return true;
}

void GridEntry::Apply(Part&) const {
    // The template is the one of the kind here, never a path from the network.
    OnManager([&](OnlineWupingManager&) {
        if (!PlaceManager::instance) return;
        PlaceManager::instance->AddOnlineWupingToPlayer2(
            x, y, {.wpTag = std::string(View(wpTag)), .wpType = wpType, .pos = pos, .scale = scale, .status = status});
    });
}
void ChangeEntry::Apply(Part&) const {
    OnManager([&](OnlineWupingManager&) {
        if (!PlaceManager::instance) return;
        PlaceManager::instance->AddChangeObjectsToPlayer2(View(key), {.wpType = wpType,
                                                                      .beChangeDay = beChangeDay,
                                                                      .beRelifeNextDay = beRelifeNextDay,
                                                                      .newPos = newPos,
                                                                      .status = status});
    });
}
// SendSnapshot sends this after the other entries, even when there were none, so the end is
// reported for an empty world too.
void WorldSent::Apply(Part&) const {
    OnManager([](OnlineWupingManager&) {
        if (PlaceManager::instance) PlaceManager::instance->FinishOnlineWupingSend();
    });
}

}  // namespace wuping_messages

void OnlineWupingData::AddCalls() {
    messages::AddCalls<OnlineWupingData>(wuping_messages::All{});
}

// This reference is what the manager's Online() returns; until it is set, the manager behaves as
// if the world had no component.
void OnlineWupingData::OnStart() {
    if (OnlineWupingManager::instance)
        OnlineWupingManager::instance->wupingData = engine::Ref<OnlineWupingData>(GetHandle());
}

// The layout is a count, then side and tag for each lock; ReadValues must read in the same order.
void OnlineWupingData::WriteValues(WireWriter& values) const {
    values.PackedInt(static_cast<std::int32_t>(nameTagLocks.size()));
    for (const OnlineSyncTagLock& lock : nameTagLocks) {
        values.PackedInt(lock.onlineType);
        values.Tag(lock.nameTag);
    }
}

bool OnlineWupingData::ReadValues(WireReader& values) {
    const std::int32_t count = values.PackedInt();
    // The count comes from the wire, so it is bounded before the loop: 1024 is still read, 1025 is
    // refused.
    if (values.Failed() || count < 0 || static_cast<std::size_t>(count) > kMaxLocks) return false;
    // Filled aside and moved in at the end, so a list that breaks off halfway leaves the former
    // copy whole.
    std::vector<OnlineSyncTagLock> locks;
    for (std::int32_t i = 0; i < count && !values.Failed(); ++i) {
        const int onlineType = values.PackedInt();
        locks.push_back({onlineType, values.Tag()});
    }
    if (values.Failed()) return false;
    nameTagLocks = std::move(locks);
    return true;
}

// A lock shuts out both sides, its holder included, so the side passed in has no effect.
bool OnlineWupingData::CheckCaijiTagForbidden(std::string_view tag, int) const {
    return std::ranges::find(nameTagLocks, LockOf(tag)) != nameTagLocks.end();
}

void OnlineWupingData::ClearNameTagLocks() {
    if (!OnlineNetwork::Get().IsHost() || nameTagLocks.empty()) return;
    nameTagLocks.clear();
    OnlineNetwork::Get().Replicate(*this);
}

// The search ignores the side, so a second request by the holder fails as well. At 1024 locks a
// new tag is refused, which keeps the list short enough for ReadValues to accept.
bool OnlineWupingData::TakeLock(std::string_view tag, int onlineType) {
    OnlineSyncTagLock lock = LockOf(tag, onlineType);
    if (std::ranges::find(nameTagLocks, lock) != nameTagLocks.end() || nameTagLocks.size() >= kMaxLocks) return false;
    nameTagLocks.push_back(std::move(lock));
    OnlineNetwork::Get().Replicate(*this);
    return true;
}

// One erase is enough, as TakeLock keeps a tag in the list at most once. A tag that is not held
// changes nothing and sends nothing.
void OnlineWupingData::ReleaseLock(std::string_view tag) {
    const auto held = std::ranges::find(nameTagLocks, LockOf(tag));
    if (held == nameTagLocks.end()) return;
    nameTagLocks.erase(held);
    OnlineNetwork::Get().Replicate(*this);
}

void OnlineWupingData::SendSnapshotOnce() {
    // The flag is set before sending starts, so a further call does nothing.
    if (!std::exchange(snapshotSent, true)) SendSnapshot();
}

void OnlineWupingData::SendSnapshot() {
    using namespace wuping_messages;
    // Receivers sort the animals by this side, so entries from the host land among the main ones.
    const int self = OnlineConstants::OnlineType;
    if (PlaceManager::instance) {
        const PlaceManager& place = *PlaceManager::instance;
        for (const auto& [x, column] : place.Grid()) {
            for (const auto& [y, cell] : column) {
                for (const PlaceParam& param : cell) {
                    if (!PlaceConstants::flushMap.contains(param.wpType)) continue;
                    messages::Broadcast(*this, GridEntry{.x = x,
                                                         .y = y,
                                                         .wpTag = param.wpTag,
                                                         .wpType = param.wpType,
                                                         .prefabName = std::string(param.prefabName),
                                                         .pos = param.pos,
                                                         .scale = param.scale,
                                                         .status = param.status});
                }
            }
        }
        for (const auto& [tag, change] : place.UnsavedChanges()) {
            messages::Broadcast(*this, ChangeEntry{.key = tag,
                                                   .wpType = change.wpType,
                                                   .beChangeDay = change.beChangeDay,
                                                   .beRelifeNextDay = change.beRelifeNextDay,
                                                   .newPos = change.newPos,
                                                   .status = change.status});
        }
    }
    if (OnlineWupingManager::instance) {
        for (const auto& [tag, building] : OnlineWupingManager::instance->yingdiWupings) {
            // A reference whose building is gone, or a building without a save record, is skipped.
            const std::optional<PlaceSave> record = building ? building->GetPlaceSave() : std::nullopt;
            if (record) messages::Broadcast(*this, YingdiCreated{tag, ToJson(*record), self});
        }
    }
    // The voyage goes out as a building command, which the receiver looks up by tag among its
    // registered buildings; it therefore follows the YingdiCreated entries. The text holds x and
    // z, without y.
    if (PeoplePlayer::instance && PeoplePlayer::instance->Water().IsOnBoat()) {
        if (const engine::Ref<BoatWupi> boat = PeoplePlayer::instance->Water().Boat()) {
            const engine::Vec3 at = boat->Position();
            const std::string voyage = "StartMoveBoat|" + engine::FormatFloat(at.x) + "," + engine::FormatFloat(at.z);
            messages::Broadcast(*this, YingdiThingsChanged{boat->nameTag, voyage, self});
        }
    }
    if (PlantsManager::instance) {
        for (const engine::Ref<NituWupi>& plot : PlantsManager::instance->nituWupis) {
            if (plot && plot->HasChangeNitu())
                messages::Broadcast(*this, PlantLoaded{plot->nameTag, ToJson(plot->GetPlacePlantParam()), self});
        }
    }
    if (OnlineWupingManager::instance) {
        for (const auto& [tag, status] : OnlineWupingManager::instance->mainClientAnimals) {
            // An empty status marks a hidden animal; it has no movement to pack, so it goes in its
            // own message type.
            if (!status) {
                messages::Broadcast(*this, AnimalRegisteredHidden{tag, self});
                continue;
            }
            messages::Broadcast(*this, AnimalRegistered{tag, Moving::Of(*status), self});
        }
    }
    messages::Broadcast(*this, WorldSent{});
}
