/*
 * Keeps the world's objects and animals by tag and links the actions of this side with those of
 * the partner. Outgoing calls send a message through the OnlineWupingData component, and without
 * it nothing is sent; incoming ones, called from the messages' Apply and OnHost methods, look up
 * the tag and do nothing to an object that is gone. Shared actions run in three steps: a SetSync
 * call notes the pending action and asks for the lock, the grant reaches a DoingSync call that
 * starts it, and RemoveSyncCaijiTag gives the lock back. Animal states lie in two maps, one for
 * the host's animals and one for the second player's.
 */
#include "online/OnlineWupingManager.h"

#include "animals/BaseAI.h"
#include "animals/BaseHomeWupi.h"
#include "core/LangKey.h"
#include "core/OnlineConstants.h"
#include "core/records/PlacePlantParam.h"
#include "core/tables/BuildTables.h"
#include "core/tables/ItemTables.h"
#include "engine/scene/Scenes.h"
#include "hud/LookTextManager.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "online/CommandOutbox.h"
#include "online/OnlineWupingData.h"
#include "online/WupingMessages.h"
#include "player/throwing/ThrowManager.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/farming/NituWupi.h"

namespace {

template <class T>
void Register(OnlineWupingManager::ByTag<engine::Ref<T>>& registry, std::string_view tag, engine::Ref<T> object) {
    // The first live object keeps the tag; a later one takes over when the former reference has
    // become empty.
    engine::Ref<T>& entry = registry[std::string(tag)];
    if (!entry) entry = object;
}

template <class Key>
void AddTemplates(OnlineWupingManager::ByTag<std::string>& map, const Table<Key, std::string_view>& table) {
    // try_emplace leaves an existing name alone, so if two tables share a name, the one added
    // first wins.
    for (const auto& [kind, path] : table) map.try_emplace(std::string(engine::NameOf(kind)), path);
}

/// The object of the tag, if it is registered and still there.
template <class T>
T* Find(const OnlineWupingManager::ByTag<engine::Ref<T>>& registry, std::string_view tag) {
    const auto entry = registry.find(tag);
    return entry == registry.end() ? nullptr : entry->second.Get();
}

void ShowOverHead(std::string_view text) {
    if (LookTextManager::instance) LookTextManager::instance->ShowLookText(text);
}

void ShowOverHead(LangKey key) {
    if (LookTextManager::instance) LookTextManager::instance->ShowLookText(key);
}

// Needs a live object: DoingSyncCaiji tests its reference before coming here.
void StartDoing(engine::Ref<BaseWupi> object, OnlineWupingManager::Doing doing) {
    using enum OnlineWupingManager::Doing;
    switch (doing) {
        case Caiji: return object->SyncDoingCaiji();
        case Fenjie: return object->SyncDoingFenjie();
        case Pick: return object->SyncDoingPick();
    }
}

constexpr std::string_view kLockedText = "-_-!";
// One lock shared by all building with checkFloorThing, whatever the tag, so one side at a time
// can hold it.
constexpr std::string_view kFloorLockTag = "Self";

}  // namespace

void OnlineWupingManager::OnStart() {
    AddTemplates(prefabMap, Constants::traps);
    AddTemplates(prefabMap, Constants::builds);
    AddTemplates(prefabMap, Constants::otherPuts);
    AddTemplates(prefabMap, Constants::floorAnimal);
    AddTemplates(prefabMap, Constants::waterPuts);
}

// Null until the component's OnStart sets the reference, and again once the component is gone, so
// callers test the result each time.
OnlineWupingData* OnlineWupingManager::Online() const {
    return wupingData.Get();
}

engine::Ref<BaseWupi> OnlineWupingManager::GetBaseWupiByTag(std::string_view tag) const {
    const auto entry = caijiWupings.find(tag);
    return entry == caijiWupings.end() ? engine::Ref<BaseWupi>() : entry->second;
}

void OnlineWupingManager::RegisterCaiji(std::string_view tag, engine::Ref<BaseWupi> gatherable) {
    Register(caijiWupings, tag, gatherable);
}

void OnlineWupingManager::RemoveCaiji(std::string_view tag) {
    // Lookups take the view as it is, but this erase by key is given a std::string. An unknown tag
    // changes nothing.
    caijiWupings.erase(std::string(tag));
}

void OnlineWupingManager::RegisterYingdi(std::string_view tag, engine::Ref<BaseWupi> placed) {
    Register(yingdiWupings, tag, placed);
}

void OnlineWupingManager::RemoveYingdi(std::string_view tag) {
    yingdiWupings.erase(std::string(tag));
}

void OnlineWupingManager::RegisterNitu(std::string_view tag, engine::Ref<BaseWupi> plot) {
    Register(nituWupings, tag, plot);
}

// Locks. Offline the objects start their actions themselves and never ask.

void OnlineWupingManager::SetSyncCaijiTag(std::string_view tag, int onlineType, engine::Ref<BaseWupi> object,
                                          Doing doing) {
    // A solo game's objects ask too, and begin at once, as they do online while the world has no component.
    OnlineWupingData* online = Online();
    if (onlineType <= 0 || !online) return StartDoing(object, doing);
    // This first test reads the list as this side has it and spares a request; the host still
    // decides in TakeLock, since the other side may have asked meanwhile.
    if (online->CheckCaijiTagForbidden(tag, onlineType)) return ShowOverHead(kLockedText);
    // Noted before the request goes out, since DoingSyncCaiji ignores a grant without a pending
    // entry. Asking again for the tag replaces the entry.
    lastDoingWuping[std::string(tag)] = {object, doing};
    online->Announce(wuping_messages::ObjectLock{std::string(tag), onlineType});
}

void OnlineWupingManager::SetSyncCaijiAiTag(std::string_view tag, int onlineType, BaseAI& animal) {
    // Unlike in SetSyncCaijiTag, a side of 0 or less does nothing here, while a missing component
    // still starts the action at once.
    if (onlineType <= 0) return;
    OnlineWupingData* online = Online();
    if (!online) return animal.SyncDoingCaiji();
    if (online->CheckCaijiTagForbidden(tag, onlineType)) return ShowOverHead(kLockedText);
    lastDoingAi[std::string(tag)] = engine::Ref<BaseAI>(animal);
    online->Announce(wuping_messages::AnimalLock{std::string(tag), onlineType});
}

// The tag and the floor lock are tested apart, but at most one is requested. With tag "A" and
// checkFloorThing set, both "A" and "Self" must be free and "Self" is asked for; without
// checkFloorThing it is "A".
void OnlineWupingManager::SetSyncBuildTag(std::string_view tag, int onlineType, std::string_view prefab,
                                          bool checkFloorThing) {
    OnlineWupingData* online = Online();
    if (onlineType <= 0 || !online) return;
    if (!tag.empty() && online->CheckCaijiTagForbidden(tag, onlineType))
        return ShowOverHead(LangKey::MaybeINeedHaveRest);
    std::string_view lock = tag;
    if (checkFloorThing) {
        if (online->CheckCaijiTagForbidden(kFloorLockTag, onlineType)) return ShowOverHead(LangKey::MaybeIWillHelpHim);
        lock = kFloorLockTag;
    }
    // There is one slot, so the latest build request decides what DoingSyncBuild builds. It is set
    // before the request, as the grant does not carry the prefab.
    lastPrefab = prefab.empty() ? std::nullopt : std::optional<std::string>(prefab);
    // With no tag and no floor check the prefab is noted, but no lock is asked for and so no grant
    // follows.
    if (lock.empty()) return;
    online->Announce(wuping_messages::BuildLock{std::string(lock), onlineType});
}

bool OnlineWupingManager::CheckSyncTagIsUse(std::string_view tag, int onlineType) const {
    const OnlineWupingData* online = Online();
    return onlineType > 0 && online && online->CheckCaijiTagForbidden(tag, onlineType);
}

void OnlineWupingManager::DoingSyncCaiji(std::string_view tag) {
    const auto pending = lastDoingWuping.find(tag);
    if (pending == lastDoingWuping.end()) return;
    // Copied out and erased before the start, because the erase ends the iterator and the started
    // action may ask for the same tag again.
    const OnlineLastDoingWp doing = pending->second;
    lastDoingWuping.erase(pending);
    // The partner may have taken the object while the answer was on its way; then nothing runs to release the lock.
    if (!doing.baseWuping) return RemoveSyncCaijiTag(tag, OnlineConstants::OnlineType, 0);
    StartDoing(doing.baseWuping, doing.doingType);
}

void OnlineWupingManager::DoingSyncAICaiji(std::string_view tag) {
    const auto pending = lastDoingAi.find(tag);
    if (pending == lastDoingAi.end()) return;
    const engine::Ref<BaseAI> animal = pending->second;
    lastDoingAi.erase(pending);
    // The host has already locked the tag, so with the animal gone the lock is given back at once.
    if (!animal) return RemoveSyncCaijiTag(tag, OnlineConstants::OnlineType, 0);
    animal->SyncDoingCaiji();
}

void OnlineWupingManager::DoingSyncBuild() {
    if (BuildManager::instance)
        BuildManager::instance->SyncBuildThing(lastPrefab ? std::optional<std::string_view>(*lastPrefab)
                                                          : std::nullopt);
}

void OnlineWupingManager::RemoveSyncCaijiTag(std::string_view tag, int onlineType, float delay) {
    LazyRemoveSyncNameTag(std::string(tag), onlineType, delay);
}

// The tag is taken by value so that a delayed release still has it after the caller's text is
// gone. The component is looked up when the release runs, not when it is planned, so it may vanish
// in between.
void OnlineWupingManager::LazyRemoveSyncNameTag(std::string tag, int onlineType, float time) {
    const auto release = [this, tag = std::move(tag), onlineType] {
        if (onlineType > 0 && Online()) Online()->Announce(wuping_messages::Unlock{tag, onlineType});
    };
    if (time <= 0) return release();
    After(time, release);
}

// Runs for the host and offline, not for the second player. The second player's animals are
// forgotten along with the locks, even if no lock was held.
void OnlineWupingManager::ClearNameTagLocks() {
    OnlineWupingData* online = Online();
    if (OnlineConstants::OnlineType > OnlineConstants::kHost || !online) return;
    subClientAnimals.clear();
    online->ClearNameTagLocks();
}

// Animals.

void OnlineWupingManager::RegisterAnimals(std::string_view tag, BaseAI& animal) {
    RegisterAnimalsJustSelf(tag, animal, animal.GetOnlineAnimalStatus());
}

void OnlineWupingManager::RegisterAnimalsJustSelf(std::string_view tag, BaseAI& animal,
                                                  const std::optional<OnlineAnimalStatus>& status) {
    // The maps are filled offline too, because SendSnapshot later reads the host's animals from
    // mainClientAnimals. An earlier status of the same tag stays, as emplace does not overwrite;
    // moves are what update it.
    Register<BaseAI>(animalWupings, tag, animal);
    (OnlineConstants::IsSecondPlayer() ? subClientAnimals : mainClientAnimals).emplace(tag, status);
    OnlineWupingData* online = Online();
    if (OnlineConstants::OnlineType <= 0 || !online) return;
    if (status) {
        online->Announce(wuping_messages::AnimalRegistered{std::string(tag), wuping_messages::Moving::Of(*status),
                                                           OnlineConstants::OnlineType});
    } else {
        online->Announce(wuping_messages::AnimalRegisteredHidden{std::string(tag), OnlineConstants::OnlineType});
    }
}

// A raider goes into animalWupings but into neither status map, so the join snapshot does not list
// it and moves find no stored status to update. An animal without a status is registered here and
// not announced.
void OnlineWupingManager::RegisterAttackHomeAnimals(std::string_view tag, BaseAI& animal, Animals kind,
                                                    engine::Vec3 position) {
    Register<BaseAI>(animalWupings, tag, animal);
    const std::optional<OnlineAnimalStatus> status = animal.GetOnlineAnimalStatus();
    OnlineWupingData* online = Online();
    if (OnlineConstants::OnlineType <= 0 || !status || !online) return;
    online->Announce(wuping_messages::AnimalRaid{std::string(tag), wuping_messages::Moving::Of(*status),
                                                 OnlineConstants::OnlineType, kind, position});
}

// The role of this machine picks the map, as in RegisterAnimalsJustSelf, so each side must remove
// what it registered itself.
void OnlineWupingManager::RemoveAnimals(std::string_view tag) {
    animalWupings.erase(std::string(tag));
    (OnlineConstants::IsSecondPlayer() ? subClientAnimals : mainClientAnimals).erase(std::string(tag));
    OnlineWupingData* online = Online();
    if (OnlineConstants::OnlineType > 0 && online)
        online->Announce(wuping_messages::AnimalRemoved{std::string(tag), OnlineConstants::OnlineType});
}

void OnlineWupingManager::MoveAnimals(std::string_view tag, BaseAI& animal) {
    const std::optional<OnlineAnimalStatus> status = animal.GetOnlineAnimalStatus();
    // Both maps are tried, since the tag may belong to either side; an unknown tag is not added.
    for (AnimalStates* states : {&mainClientAnimals, &subClientAnimals}) {
        if (const auto entry = states->find(tag); entry != states->end()) entry->second = status;
    }
    OnlineWupingData* online = Online();
    if (!online) return;
    if (status) {
        online->Announce(wuping_messages::AnimalMove{std::string(tag), wuping_messages::Moving::Of(*status),
                                                     OnlineConstants::OnlineType, status->onlineControl});
    } else {
        online->Announce(wuping_messages::AnimalHides{std::string(tag), OnlineConstants::OnlineType});
    }
}

void OnlineWupingManager::SetAnimalByAction(std::string_view tag, std::string_view action) {
    OnlineWupingData* online = Online();
    // The second player asks this of the host's animals only; on the host, AnimalAction::OnHost
    // acts on the one action it knows.
    if (!OnlineConstants::IsSecondPlayer() || !mainClientAnimals.contains(tag) || !online) return;
    online->Announce(wuping_messages::AnimalAction{std::string(tag), std::string(action)});
}

void OnlineWupingManager::SetAnimalDamage(std::string_view tag, int points, engine::Vec3 hitPoint, int onlineType) {
    if (OnlineWupingData* online = Online())
        online->Announce(wuping_messages::AnimalHurt{std::string(tag), points, hitPoint, onlineType});
}

void OnlineWupingManager::AnimalHurtToClient(std::string_view tag, int points, engine::Vec3 hitPoint) {
    if (BaseAI* animal = Find(animalWupings, tag)) animal->SetWolfDamage(points, hitPoint);
}

void OnlineWupingManager::FrightenAnimal(std::string_view tag) {
    if (BaseAI* animal = Find(animalWupings, tag)) animal->BeDanger();
}

// An entry that is already there keeps its status, so a repeated registration changes nothing.
void OnlineWupingManager::AddMainAnimal(std::string_view tag, const std::optional<OnlineAnimalStatus>& status) {
    mainClientAnimals.emplace(tag, status);
}

void OnlineWupingManager::AddSubAnimal(std::string_view tag, const std::optional<OnlineAnimalStatus>& status) {
    subClientAnimals.emplace(tag, status);
}

void OnlineWupingManager::RemoveMainAnimal(std::string_view tag) {
    mainClientAnimals.erase(std::string(tag));
}

void OnlineWupingManager::RemoveSubAnimal(std::string_view tag) {
    subClientAnimals.erase(std::string(tag));
}

// The maps are updated even when this side has no object for the tag, so the stored status does
// not depend on one.
void OnlineWupingManager::SetAnimalMoveParam(std::string_view tag, const std::optional<OnlineAnimalStatus>& status) {
    for (AnimalStates* states : {&mainClientAnimals, &subClientAnimals}) {
        if (const auto entry = states->find(tag); entry != states->end()) entry->second = status;
    }
    if (BaseAI* animal = Find(animalWupings, tag)) animal->SetOnlineAnimalStatus(status, false);
}

void OnlineWupingManager::ProduceAnimalAttackForPlayer2(std::string_view tag, Animals kind,
                                                        const OnlineAnimalStatus& status, engine::Vec3 position) {
    // The kind came with the message; one missing from animalMap is ignored before anything is
    // instantiated.
    const std::string_view* home = PlaceConstants::animalMap.Find(kind);
    if (!OnlineConstants::IsSecondPlayer() || !home) return;
    if (const auto raid = engine::Instantiate(*home)->Get<BaseHomeWupi>())
        raid->SetAnimalAttackForPlayer2(tag, status, position);
}

// Thrown things.

void OnlineWupingManager::ShowThrowThingToServer(int type, int slot, bool isRight, engine::Vec3 position, bool inWater,
                                                 int onlineType) {
    if (OnlineWupingData* online = Online())
        online->Announce(wuping_messages::ThrowLanded{type, slot, isRight, position, inWater, onlineType});
}

void OnlineWupingManager::ShowBrokenThrowToServer(int type, float x, float z, int onlineType) {
    if (OnlineWupingData* online = Online()) online->Announce(wuping_messages::ThrowBroken{type, x, z, onlineType});
}

void OnlineWupingManager::PickUpThrowToServer(int type, int slot, int onlineType) {
    if (OnlineWupingData* online = Online()) online->Announce(wuping_messages::PickUp{type, slot, onlineType});
}

void OnlineWupingManager::ShowThrowThingToClient(ThrowType type, int slot, bool isRight, engine::Vec3 position,
                                                 bool inWater) {
    if (ThrowManager::instance) ThrowManager::instance->ShowThrowThingOnline(type, slot, isRight, position, inWater);
}

void OnlineWupingManager::ShowThrowBrokenToClient(ThrowType type, float x, float z) {
    if (ThrowManager::instance) ThrowManager::instance->ShowOnlineBrokenThrowObj(type, x, z);
}

void OnlineWupingManager::PickUpThrowToClient(ThrowType type, int slot) {
    if (ThrowManager::instance) ThrowManager::instance->PickUpOnlineThrowToClient(type, slot);
}

// Soil plots.

void OnlineWupingManager::ChangeNituStatusToServer(std::string_view tag, const PlacePlantParam& plot, int onlineType) {
    if (OnlineWupingData* online = Online())
        online->Announce(wuping_messages::PlantChanged{std::string(tag), ToJson(plot), onlineType});
}

void OnlineWupingManager::ChangePlantStatus(std::string_view tag, std::string_view dataJson) {
    // dynamic_cast turns null into null, so an unknown tag, a lost plot and an object of another
    // class end the same way. The JSON is read only when there is a plot, hence a record also
    // proves that plot is set.
    auto* plot = dynamic_cast<NituWupi*>(Find(nituWupings, tag));
    const std::optional<PlacePlantParam> record = plot ? PlantParamFromJson(dataJson) : std::nullopt;
    if (record) plot->ChangeOnlinePlantStatus(*record);
}

void OnlineWupingManager::ChangeNituPlant(std::string_view tag, std::string_view dataJson) {
    auto* plot = dynamic_cast<NituWupi*>(Find(nituWupings, tag));
    const std::optional<PlacePlantParam> record = plot ? PlantParamFromJson(dataJson) : std::nullopt;
    if (!record) return;
    plot->SetPlantParam(*record);
    plot->InitState();
}

// Buildings and placed things.

void OnlineWupingManager::CreateYingdi(std::string_view tag, std::string_view saveJson, int onlineType) {
    if (OnlineWupingData* online = Online())
        online->Announce(wuping_messages::YingdiCreated{std::string(tag), std::string(saveJson), onlineType});
}

void OnlineWupingManager::DestroyYingdi(std::string_view tag, int onlineType) {
    if (OnlineWupingData* online = Online())
        online->Announce(wuping_messages::YingdiDestroyed{std::string(tag), onlineType});
}

void OnlineWupingManager::ChangeYingdiStoreThings(std::string_view tag, std::string_view command, int onlineType) {
    // The outbox, if one is set, gets the command with or without an online world.
    if (commandOutbox) commandOutbox(tag, command);
    if (OnlineWupingData* online = Online())
        online->Announce(wuping_messages::YingdiThingsChanged{std::string(tag), std::string(command), onlineType});
}

void OnlineWupingManager::CreateYingdiObj(std::string_view tag, std::string_view data) {
    const std::optional<PlaceSave> record = PlaceSaveFromJson(data);
    // Unreadable JSON and an unknown name both give the end iterator, so the test below covers
    // both, and past it record is set. The path comes from this side's own map, with the record's
    // wpName as the key.
    const auto path = record ? prefabMap.find(record->wpName) : prefabMap.end();
    if (path == prefabMap.end()) return;
    if (const auto built = engine::Instantiate(path->second)->Get<BaseWupi>())
        built->RebuildSaveDataWithNameTag(tag, *record);
}

void OnlineWupingManager::DestroyYingdiToClient(std::string_view tag) {
    if (BaseWupi* building = Find(yingdiWupings, tag)) building->DestroyOnlineYingdi();
}

void OnlineWupingManager::ChangeYingdiThingsToClient(std::string_view tag, std::string_view command) {
    // The command is a text such as the snapshot's "StartMoveBoat|" one; the building itself reads
    // it.
    if (BaseWupi* building = Find(yingdiWupings, tag)) building->ChangeYingdiThings(command);
}

// Floor things and the grid.

void OnlineWupingManager::PutMoveFloorWupingData(std::string_view tag, float kind, engine::Vec3 position, float scale,
                                                 int onlineType) {
    if (OnlineWupingData* online = Online()) {
        online->Announce(wuping_messages::FloorThingPut{
            .nameTag = std::string(tag), .wpType = kind, .scale = scale, .pos = position, .onlineType = onlineType});
    }
}

void OnlineWupingManager::RemoveMoveFloorWupingData(std::string_view tag, engine::Vec3 position, int onlineType) {
    if (OnlineWupingData* online = Online())
        online->Announce(wuping_messages::FloorThingRemoved{std::string(tag), position, onlineType});
}

// The change goes by way of the host: ObjectChanged reaches him, he broadcasts ObjectChangeLoaded,
// and that ends in LoadCaijiObjToClient.
void OnlineWupingManager::ChangeObjectServerWupingData(std::string_view tag, float kind, int status, int changeDay,
                                                       int returnDay, int onlineType) {
    if (OnlineWupingData* online = Online())
        online->Announce(
            wuping_messages::ObjectChanged{std::string(tag), kind, status, changeDay, returnDay, onlineType});
}

void OnlineWupingManager::FloorThingPutToClient(std::string_view tag, float kind, engine::Vec3 position, float scale) {
    // GetBaseWupiByTag may give an empty reference; the move is passed on even so.
    if (PlaceManager::instance)
        PlaceManager::instance->MoveOnlineFloorDataToClient(tag, kind, position, scale, GetBaseWupiByTag(tag));
}

void OnlineWupingManager::FloorThingRemoveToClient(std::string_view tag, engine::Vec3 position) {
    // The data goes first and the object after it; without a PlaceManager the object is still
    // hidden.
    if (PlaceManager::instance) PlaceManager::instance->RemoveFloorMoveData(tag, position);
    SetFloorThingHideOnlineToClient(tag);
}

void OnlineWupingManager::LoadCaijiObjToClient(std::string_view tag, const PlaceChange& change) {
    // The change is recorded even if no object of the tag is present; one that is present is then
    // ended.
    if (PlaceManager::instance) PlaceManager::instance->AddChangeObjectsToPlayer2(tag, change);
    SetEndCaijiOnlineToClient(tag);
}

void OnlineWupingManager::SetFloorThingHideOnlineToClient(std::string_view tag) {
    if (BaseWupi* thing = Find(caijiWupings, tag)) thing->SetFloorThingBeHidden();
}

void OnlineWupingManager::SetEndCaijiOnlineToClient(std::string_view tag) {
    if (BaseWupi* thing = Find(caijiWupings, tag)) thing->SetOnlineCaijiToEnd();
}

void OnlineWupingManager::WantLoadServerWupingData() {
    // Repeated calls bring no second world, as the host sends his snapshot once.
    if (OnlineWupingData* online = Online()) online->Announce(wuping_messages::WantWorld{});
}
