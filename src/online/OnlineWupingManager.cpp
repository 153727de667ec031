#include "online/OnlineWupingManager.h"

#include "animals/BaseAI.h"
#include "core/OnlineConstants.h"
#include "online/CommandOutbox.h"
#include "online/OnlineWupingData.h"
#include "world_objects/BaseWupi.h"

namespace {

template <class T>
void Register(OnlineWupingManager::ByTag<engine::Ref<T>>& registry, std::string_view tag, engine::Ref<T> object) {
    engine::Ref<T>& entry = registry[std::string(tag)];
    if (!entry) entry = object;
}

}  // namespace

void OnlineWupingManager::RegisterCaiji(std::string_view tag, engine::Ref<BaseWupi> gatherable) {
    Register(caijiWupings, tag, gatherable);
}

void OnlineWupingManager::RemoveCaiji(std::string_view tag) {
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

void OnlineWupingManager::SetSyncCaijiTag(std::string_view, int, engine::Ref<BaseWupi> object, Doing doing) {
    switch (doing) {
        case Doing::Caiji: return object->SyncDoingCaiji();
        case Doing::Fenjie: return object->SyncDoingFenjie();
        case Doing::Pick: return object->SyncDoingPick();
    }
}

bool OnlineWupingManager::CheckSyncTagIsUse(std::string_view, int) const {
    return false;
}

void OnlineWupingManager::RegisterAnimals(std::string_view tag, BaseAI& animal) {
    RegisterAnimalsJustSelf(tag, animal, animal.GetOnlineAnimalStatus());
}

void OnlineWupingManager::RegisterAnimalsJustSelf(std::string_view tag, BaseAI& animal,
                                                  const std::optional<OnlineAnimalStatus>& status) {
    Register<BaseAI>(animalWupings, tag, animal);
    (OnlineConstants::IsSecondPlayer() ? subClientAnimals : mainClientAnimals).emplace(tag, status);
}

void OnlineWupingManager::RegisterAttackHomeAnimals(std::string_view tag, BaseAI& animal, Animals, engine::Vec3) {
    Register<BaseAI>(animalWupings, tag, animal);
}

void OnlineWupingManager::RemoveAnimals(std::string_view tag) {
    animalWupings.erase(std::string(tag));
    (OnlineConstants::IsSecondPlayer() ? subClientAnimals : mainClientAnimals).erase(std::string(tag));
}

void OnlineWupingManager::MoveAnimals(std::string_view tag, BaseAI& animal) {
    const std::optional<OnlineAnimalStatus> status = animal.GetOnlineAnimalStatus();
    for (AnimalStates* states : {&mainClientAnimals, &subClientAnimals}) {
        if (const auto entry = states->find(tag); entry != states->end()) entry->second = status;
    }
}

void OnlineWupingManager::SetSyncCaijiAiTag(std::string_view, int, BaseAI& animal) {
    animal.SyncDoingCaiji();
}

void OnlineWupingManager::ChangeYingdiStoreThings(std::string_view tag, std::string_view command, int) {
    if (commandOutbox) commandOutbox(tag, command);
}

// A solo game has no partner, so what follows reaches nobody.

void OnlineWupingManager::SetSyncBuildTag(std::string_view, int, std::string_view, bool) {}
void OnlineWupingManager::RemoveSyncCaijiTag(std::string_view, int, float) {}
void OnlineWupingManager::ChangeObjectServerWupingData(std::string_view, float, int, int, int, int) {}
void OnlineWupingManager::PutMoveFloorWupingData(std::string_view, float, engine::Vec3, float, int) {}
void OnlineWupingManager::RemoveMoveFloorWupingData(std::string_view, engine::Vec3, int) {}
void OnlineWupingManager::ChangeNituStatusToServer(std::string_view, const PlacePlantParam&, int) {}
void OnlineWupingManager::CreateYingdi(std::string_view, std::string_view, int) {}
void OnlineWupingManager::DestroyYingdi(std::string_view, int) {}
void OnlineWupingManager::ShowThrowThingToServer(int, int, bool, engine::Vec3, bool, int) {}
void OnlineWupingManager::ShowBrokenThrowToServer(int, float, float, int) {}
void OnlineWupingManager::PickUpThrowToServer(int, int, int) {}
void OnlineWupingManager::SetAnimalByAction(std::string_view, std::string_view) {}
void OnlineWupingManager::SetAnimalDamage(std::string_view, int, engine::Vec3, int) {}

void OnlineWupingManager::WantLoadServerWupingData() {
    if (OnlineWupingData::instance) OnlineWupingData::instance->WantLoadServerWupingDataServerRpc();
}
