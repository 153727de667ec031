#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Wuping.h"
#include "engine/scene/Component.h"
#include "online/OnlineAnimalStatus.h"

class BaseAI;
class BaseWupi;
struct PlacePlantParam;

/// Knows the world objects (wuping) and animals that the partner's messages may name, locks them against being used by
/// both players at once, and announces what happens to them. `onlineType` is always the sender's.
class OnlineWupingManager : public engine::Singleton<OnlineWupingManager> {
public:
    template <class T>
    using ByTag = std::map<std::string, T, std::less<>>;
    /// Which of a world object's shared actions a lock is for.
    enum class Doing { Caiji, Fenjie, Pick };
    static constexpr float kLockReleaseSeconds = 3;

    // The first object registered under a tag stays.
    void RegisterCaiji(std::string_view tag, engine::Ref<BaseWupi> gatherable);
    void RemoveCaiji(std::string_view tag);
    void RegisterYingdi(std::string_view tag, engine::Ref<BaseWupi> placed);
    void RemoveYingdi(std::string_view tag);
    void RegisterNitu(std::string_view tag, engine::Ref<BaseWupi> plot);

    /// Runs the object's action once its tag is locked, which without a partner is at once.
    void SetSyncCaijiTag(std::string_view tag, int onlineType, engine::Ref<BaseWupi> object,
                         Doing doing = Doing::Caiji);
    bool CheckSyncTagIsUse(std::string_view tag, int onlineType) const;

    ByTag<engine::Ref<BaseWupi>> caijiWupings, yingdiWupings, nituWupings;
    ByTag<engine::Ref<BaseAI>> animalWupings;
    /// The last known state of the animals that the host, and the second player, registered.
    ByTag<OnlineAnimalStatus> mainClientAnimals, subClientAnimals;

    // Locks that only a partner makes necessary.
    void SetSyncBuildTag(std::string_view tag, int onlineType, std::string_view prefab, bool checkFloorThing);
    void RemoveSyncCaijiTag(std::string_view tag, int onlineType, float delay = kLockReleaseSeconds);

    // The level's grid. The second player asks for all of it when it joins.
    void WantLoadServerWupingData();
    void ChangeObjectServerWupingData(std::string_view tag, float kind, int status, int changeDay, int returnDay,
                                      int onlineType);
    void PutMoveFloorWupingData(std::string_view tag, float kind, engine::Vec3 position, float scale, int onlineType);
    void RemoveMoveFloorWupingData(std::string_view tag, engine::Vec3 position, int onlineType);
    void ChangeNituStatusToServer(std::string_view tag, const PlacePlantParam& plot, int onlineType);

    // Placed things (yingdi).
    void CreateYingdi(std::string_view tag, std::string_view saveJson, int onlineType);
    void ChangeYingdiStoreThings(std::string_view tag, std::string_view command, int onlineType);
    void DestroyYingdi(std::string_view tag, int onlineType);

    // Projectiles.
    void ShowThrowThingToServer(int type, int slot, bool isRight, engine::Vec3 position, bool inWater, int onlineType);
    void ShowBrokenThrowToServer(int type, float x, float z, int onlineType);
    void PickUpThrowToServer(int type, int slot, int onlineType);

    // Animals that the partner drives.
    void SetAnimalByAction(std::string_view tag, std::string_view action);
    void SetAnimalDamage(std::string_view tag, int points, engine::Vec3 hitPoint, int onlineType);
};
