#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/PlaceParam.h"
#include "core/records/PlaceSave.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

struct PlacePlantParam;

/// A world object (wupi): anything that stands in a level. The player, the streamer and the online layer drive every
/// kind through the virtual operations below, which do nothing unless a kind cares.
///
/// An object of the level's grid is pooled: BeShow gives it a record, BeHidden frees it for another of its template.
/// A thing that the player placed is never pooled, and is saved through GetPlaceSave.
class BaseWupi : public engine::Component {
public:
    /// What a placement line's scale makes of an object: along x, mirrored when negative; none counts as 1.
    static engine::Vec3 PlacedScale(float scale);

    void Bind(engine::Fields& field) override;

    // Taps on its buttons.
    virtual void LookDetail() {}
    /// Caiji: gathering.
    virtual void StartCaiji() {}
    virtual void StartPick() {}

    // Placing: ReadyToPut makes it a ghost, then either SureToPut or NotToPut follows.
    virtual void ReadyToPut() {}
    virtual void SureToPut() {}
    virtual void NotToPut() {}
    virtual void FinishToBuild() {}
    virtual bool CheckIfCanPut() { return false; }
    /// How far ahead of the player a new build is held.
    virtual float GetBuildDistance() { return 3; }

    // Streaming.
    /// A negative scale mirrors the object, and 0 stands for 1. A status other than 0 means taken and not yet back.
    /// `isFirstBuild` holds while the level is loading.
    virtual void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild);
    virtual void BeHidden();
    virtual void BeShowPlant(const PlacePlantParam&) {}
    /// Follows BeHidden when the streamer hides the object.
    virtual void RemoveAnimalTag() {}
    /// Its grid record where it now stands; none for a kind without a template.
    std::optional<PlaceParam> GetPlaceParam() const;

    // Saving.
    virtual std::optional<PlaceSave> GetPlaceSave() { return std::nullopt; }
    virtual void RebuildSaveData(const PlaceSave&) {}
    /// For a thing that the partner placed, which keeps the partner's tag.
    virtual void RebuildSaveDataWithNameTag(std::string_view /*tag*/, const PlaceSave&) {}

    // What the partner did to it.
    virtual void DestroyOnlineYingdi() {}
    /// A text command, in the form that the kind itself sends.
    virtual void ChangeYingdiThings(std::string_view /*command*/) {}
    /// The partner took it.
    virtual void SetOnlineCaijiToEnd() {}
    virtual void SetFloorThingBeHidden() {}
    virtual void SetFloorThingBeShow(engine::Vec3 /*pos*/) {}

    // A shared action may run: at once offline, or when its lock is granted. It must release the lock when it ends.
    virtual void SyncDoingCaiji() {}
    virtual void SyncDoingPick() {}
    /// Fenjie: breaking down.
    virtual void SyncDoingFenjie() {}
    /// Releases the lock on `nameTag` after the usual delay. Nothing offline.
    void RemoveSyncNameTag();
    void RemoveSyncNameTagWithTime(float seconds);

    std::string nameTag;  ///< Unique in the running level: the key of locks, map markers and change records.
    engine::Ref<engine::Object> buttons;  ///< Its group of in-world buttons, if it has any.
    engine::Sprite spriteTexture;         ///< For kinds that place a map marker of their own.
    float wpType = 0;                     ///< Its kind in the tables of PlaceConstants.
    bool isFrozen = false;                ///< The streamer neither hides nor reuses it.
    bool isShow = true;                   ///< False once it is free for reuse.

protected:
    /// The first half of every showing: takes the tag, moves, scales and counts as shown.
    void TakePlace(engine::Vec3 pos, float scale, std::string_view tag);
    /// TakePlace for a quest object that the second player never sees: then inactive, and false; otherwise active as
    /// its record says.
    bool TakeHostPlace(engine::Vec3 pos, float scale, std::string_view tag, int status);
    /// Mirrors for a negative scale, but keeps the buttons readable.
    void SetPlacedScale(float scale);
    /// Harmless for an object without buttons.
    void ShowButtons(bool shown);
    /// Keeps it taken until its return day, for the partner too.
    void RecordAsTaken();

private:
    bool hideChangeScale = false;               ///< Hides by shrinking to nothing, and so stays active.
    bool hideChangePosition = false;            ///< Hides by moving far away, and so stays active.
    engine::Ref<engine::Object> randomComeObj;  ///< An extra that four showings in ten have.
};
