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
class OnlineWupingData;
struct PlaceChange;
struct PlacePlantParam;
enum class ThrowType;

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
    /// An action on a world object that waits for its lock.
    struct OnlineLastDoingWp {
        engine::Ref<BaseWupi> baseWuping;
        Doing doingType = Doing::Caiji;
    };

    void OnStart() override;

    /// The component of the running online game; none while there is none, and then nothing is forwarded.
    engine::Ref<OnlineWupingData> wupingData;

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
    /// The object of the tag among the gatherables and floor things; none when it has not shown here.
    engine::Ref<BaseWupi> GetBaseWupiByTag(std::string_view tag) const;

    ByTag<engine::Ref<BaseWupi>> caijiWupings, yingdiWupings, nituWupings;
    ByTag<engine::Ref<BaseAI>> animalWupings;
    /// The last known state of the animals that the host, and the second player, registered; none while hidden.
    AnimalStates mainClientAnimals, subClientAnimals;
    /// Kind name to template, for the buildings that the partner creates.
    ByTag<std::string> prefabMap;

    // Locks that only a partner makes necessary.
    /// When online play ends, the host releases every lock.
    void ClearNameTagLocks();
    /// An empty `prefab` builds in the hand.
    void SetSyncBuildTag(std::string_view tag, int onlineType, std::string_view prefab, bool checkFloorThing);
    void RemoveSyncCaijiTag(std::string_view tag, int onlineType, float delay = kLockReleaseSeconds);
    /// The host granted this side's lock: the action that waited for it runs.
    void DoingSyncCaiji(std::string_view tag);
    void DoingSyncAICaiji(std::string_view tag);
    void DoingSyncBuild();

    /// The template of the build that waits for its lock; none for a thing made in the hand.
    std::optional<std::string> lastPrefab;
    ByTag<engine::Ref<BaseAI>> lastDoingAi;
    ByTag<OnlineLastDoingWp> lastDoingWuping;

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

    // What the other side reports.
    /// The animal of the tag, where it is registered, takes the partner's hit.
    void AnimalHurtToClient(std::string_view tag, int points, engine::Vec3 hitPoint);
    /// On the host: the second player frightened the animal of the tag.
    void FrightenAnimal(std::string_view tag);
    void AddMainAnimal(std::string_view tag, const std::optional<OnlineAnimalStatus>& status);
    void AddSubAnimal(std::string_view tag, const std::optional<OnlineAnimalStatus>& status);
    void RemoveMainAnimal(std::string_view tag);
    void RemoveSubAnimal(std::string_view tag);
    /// Both tables take the status, and the animal of the tag shows it.
    void SetAnimalMoveParam(std::string_view tag, const std::optional<OnlineAnimalStatus>& status);
    void ProduceAnimalAttackForPlayer2(std::string_view tag, Animals kind, const OnlineAnimalStatus& status,
                                       engine::Vec3 position);
    void ShowThrowThingToClient(ThrowType type, int slot, bool isRight, engine::Vec3 position, bool inWater);
    void ShowThrowBrokenToClient(ThrowType type, float x, float z);
    void PickUpThrowToClient(ThrowType type, int slot);
    void ChangePlantStatus(std::string_view tag, std::string_view dataJson);
    /// The same from the join snapshot.
    void ChangeNituPlant(std::string_view tag, std::string_view dataJson);
    void CreateYingdiObj(std::string_view tag, std::string_view data);
    void DestroyYingdiToClient(std::string_view tag);
    void ChangeYingdiThingsToClient(std::string_view tag, std::string_view command);
    /// A floor thing that the other side put down goes into the grid at its new place.
    void FloorThingPutToClient(std::string_view tag, float kind, engine::Vec3 position, float scale);
    /// One that it took away leaves the grid, and hides.
    void FloorThingRemoveToClient(std::string_view tag, engine::Vec3 position);
    void SetFloorThingHideOnlineToClient(std::string_view tag);
    /// The other side's change of a world object is booked, and the object ends its gathering.
    void LoadCaijiObjToClient(std::string_view tag, const PlaceChange& change);
    void SetEndCaijiOnlineToClient(std::string_view tag);

private:
    /// The component, when this side is in an online game.
    OnlineWupingData* Online() const;
    void LazyRemoveSyncNameTag(std::string tag, int onlineType, float time);
};
