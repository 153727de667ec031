#include "online/OnlineWupingManager.h"

#include "world_objects/BaseWupi.h"

namespace {

using Registry = OnlineWupingManager::ByTag<engine::Ref<BaseWupi>>;

void Register(Registry& registry, std::string_view tag, engine::Ref<BaseWupi> object) {
    engine::Ref<BaseWupi>& entry = registry[std::string(tag)];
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

// A solo game has no partner, so what follows reaches nobody.

void OnlineWupingManager::SetSyncBuildTag(std::string_view, int, std::string_view, bool) {}
void OnlineWupingManager::RemoveSyncCaijiTag(std::string_view, int, float) {}
void OnlineWupingManager::WantLoadServerWupingData() {}
void OnlineWupingManager::ChangeObjectServerWupingData(std::string_view, float, int, int, int, int) {}
void OnlineWupingManager::PutMoveFloorWupingData(std::string_view, float, engine::Vec3, float, int) {}
void OnlineWupingManager::RemoveMoveFloorWupingData(std::string_view, engine::Vec3, int) {}
void OnlineWupingManager::ChangeNituStatusToServer(std::string_view, const PlacePlantParam&, int) {}
void OnlineWupingManager::CreateYingdi(std::string_view, std::string_view, int) {}
void OnlineWupingManager::ChangeYingdiStoreThings(std::string_view, std::string_view, int) {}
void OnlineWupingManager::DestroyYingdi(std::string_view, int) {}
void OnlineWupingManager::ShowThrowThingToServer(int, int, bool, engine::Vec3, bool, int) {}
void OnlineWupingManager::ShowBrokenThrowToServer(int, float, float, int) {}
void OnlineWupingManager::PickUpThrowToServer(int, int, int) {}
void OnlineWupingManager::SetAnimalByAction(std::string_view, std::string_view) {}
void OnlineWupingManager::SetAnimalDamage(std::string_view, int, engine::Vec3, int) {}
