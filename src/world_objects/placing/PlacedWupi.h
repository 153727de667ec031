#pragma once

#include <vector>

#include "core/BuildThing.h"
#include "core/WupingCounts.h"
#include "online/OnlineWupingManager.h"
#include "world_objects/BaseWupi.h"

namespace engine {
class SpriteRenderer;
}
class BoxInput;

/// Anything that the player builds or sets down. It starts as a ghost over its footprint; once confirmed its sprites
/// appear one by one (or all at once, for a thing from the bag), and from then on it is saved with the level and has a
/// copy in the partner's game. A kind adds its own part through the protected operations.
class PlacedWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void ReadyToPut() override;
    bool CheckIfCanPut() override;
    void SureToPut() override;
    void NotToPut() override;
    void FinishToBuild() override;

    std::optional<PlaceSave> GetPlaceSave() override;
    void RebuildSaveData(const PlaceSave& data) override;
    void RebuildSaveDataWithNameTag(std::string_view tag, const PlaceSave& data) override;
    void DestroyOnlineYingdi() override;

    BuildThing buildThing{};
    bool buildFinished = true;  ///< It stands: neither a ghost nor still being built.

protected:
    /// The start of its run-time tag.
    virtual std::string_view TagPrefix() const = 0;
    /// Fills in its own part of a record that has its name and position.
    virtual void Save(PlaceSave&) const {}
    virtual void Restore(const PlaceSave&) {}
    /// It has come to stand, newly built or restored.
    virtual void OnStanding() {}
    /// It is about to be destroyed.
    virtual void OnLeaving() {}
    /// Only while it stands.
    virtual void OnPlayerEnter();
    virtual void OnPlayerExit() { ShowButtons(false); }

    /// Ends the ghost: colliders on, footprint gone, sprites at `alpha`.
    void Solidify(float alpha);
    /// Confirms a thing from the bag, which stands at once and costs the item that is selected there.
    void SetDownFromBag();
    void ShowAsGhost();
    void FacePlayerToIt() const;
    void SetCollidersEnabled(bool solids, bool triggers);
    /// Land traps next to it catch nothing.
    void ScareOffPrey() const;
    /// With its `spriteTexture`, if it has one.
    void PutOnMap() const;
    /// Only for a thing in water.
    void Splash() const;
    void RemoveFromMap() const;
    /// A clip of Audio/World, if the player is within earshot.
    void PlaySound(std::string_view name) const;

    /// Sends a text command to its copy in the partner's game.
    void TellPartner(std::string_view command) const;
    using Doing = OnlineWupingManager::Doing;
    /// Runs SyncDoingCaiji, SyncDoingFenjie or SyncDoingPick: at once offline, else when the lock on `tag` is granted.
    void DoShared(Doing doing, std::string_view tag);
    void DoShared(Doing doing) { DoShared(doing, nameTag); }
    /// Takes it out of both games.
    void Dismantle();
    /// The same, and the player gets these materials back. Releases the lock.
    void Recycle(const WupingCounts& yield);

    engine::Ref<BoxInput> boxInput;
    /// In the order in which they are built.
    std::vector<engine::Ref<engine::SpriteRenderer>> allSprites;
    bool inWater = false;

private:
    engine::Sequence RaiseSprites();
    void JoinSaveList();
    void TakeNewTag();
    void Stand();
    void Announce();
    void KeepGroundClear() const;
    void SetBuildOk(bool ok);
    void Tint(float alpha);
    void SinkUnderWater();

    float secondsPerSprite = 2;
    bool inOutSea = false;
    /// Drawn under the surface in water.
    std::vector<engine::Ref<engine::SpriteRenderer>> waterSprites;
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    std::vector<engine::Ref<engine::Collider>> colliders;
};
