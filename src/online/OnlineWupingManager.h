#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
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
    using AnimalStates = ByTag<std::optional<OnlineAnimalStatus>>;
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
    /// The last known state of the animals that the host, and the second player, registered; none while hidden.
    AnimalStates mainClientAnimals, subClientAnimals;

    // Locks that only a partner makes necessary.
    /// When online play ends, every lock is released.
    void ClearNameTagLocks() {}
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

    // Animals, by the tags of their homes.
    void RegisterAnimals(std::string_view tag, BaseAI& animal);
    /// The same with a status that the partner reported.
    void RegisterAnimalsJustSelf(std::string_view tag, BaseAI& animal, const std::optional<OnlineAnimalStatus>& status);
    /// A raider, for which the second player builds a home of that kind at `position`.
    void RegisterAttackHomeAnimals(std::string_view tag, BaseAI& animal, Animals kind, engine::Vec3 position);
    void RemoveAnimals(std::string_view tag);
    /// Takes the animal's present status.
    void MoveAnimals(std::string_view tag, BaseAI& animal);
    /// Runs the animal's catch once its tag is locked.
    void SetSyncCaijiAiTag(std::string_view tag, int onlineType, BaseAI& animal);

    // Animals that the partner drives.
    void SetAnimalByAction(std::string_view tag, std::string_view action);
    void SetAnimalDamage(std::string_view tag, int points, engine::Vec3 hitPoint, int onlineType);
};
