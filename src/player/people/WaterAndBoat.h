#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "player/PlayerEnums.h"

namespace engine {
class Fields;
class SpriteRenderer;
}  // namespace engine

class BoatWupi;

/// Where the survivor is in the water: the areas he stands in, whether he wades, swims or sits in a boat, and how his
/// legs and shadow show it.
class WaterAndBoat {
public:
    /// The pictures, under the survivor's own names.
    void Bind(engine::Fields& field);

    /// Notes one area of water entered or left, and says whether none of that kind is left around him. The open sea is
    /// kept apart from fresh water, swamp and coast.
    bool Note(engine::ObjectId area, bool entering, bool openSea);
    bool InAnyArea() const { return !areas.empty() || !openSea.empty(); }
    /// As if he had left every area, when something carries him off over the water.
    void ForgetAreas() {
        areas.clear();
        openSea.clear();
    }
    /// Nothing but open sea is around him; where it meets the coast he wades.
    bool OutOfDepth() const { return !openSea.empty() && areas.empty(); }

    bool IsWading() const { return wading; }
    bool IsSwimming() const { return swimming; }
    void SetSwimming(bool value) { swimming = value; }
    WaterKind GetWaterType() const { return kind; }
    void SetWaterType(WaterKind value) { kind = value; }

    /// Sinks his legs under the surface while he wades, unless he sits in a boat.
    void ShowWading(bool value);
    /// Hides his shadow and sinks the rest of him while he swims.
    void ShowSwimming(bool value);
    /// The ripples that follow his steps through the water.
    void ShowWake(bool shown);
    bool ShowsWake() const;

    /// The boat that he is at, as the boats tell him when he comes and goes.
    engine::Ref<BoatWupi> Boat() const { return boat; }
    void NearBoat(engine::Ref<BoatWupi> value) { boat = value; }
    /// Forgets `value` if it is the boat that he is at, and says so.
    bool LeavesBoat(engine::Ref<BoatWupi> value);
    bool IsAboard() const { return aboard; }
    void Board(engine::Ref<BoatWupi> value);
    /// Out of the boat, which he leaves behind; gives it, if it is still there.
    engine::Ref<BoatWupi> GoAshore();
    /// In the boat, and it is still there.
    bool IsOnBoat() const;
    /// How far the boat carries him in this step.
    engine::Vec3 BoatDrift() const;
    /// The boat follows him to `pos`.
    void BringBoatAlong(engine::Vec3 pos) const;

private:
    using Picture = engine::Ref<engine::SpriteRenderer>;

    std::vector<engine::ObjectId> areas;    ///< Fresh water, swamp and coast.
    std::vector<engine::ObjectId> openSea;  ///< Open sea.
    bool wading = false;
    bool swimming = false;
    bool aboard = false;
    WaterKind kind = WaterKind::Drinkable;  ///< Of the area entered last.
    engine::Ref<BoatWupi> boat;

    Picture shadow;
    std::vector<Picture> legs;        ///< Under water while he wades.
    std::vector<Picture> swimmerLow;  ///< Under water too while he swims.
    engine::Ref<engine::Object> wake, swimWake;
};

namespace survivor {
/// Where the survivor in play (`PeoplePlayer::instance`) is in the water, for a file that needs nothing else of him.
WaterAndBoat& Water();
}  // namespace survivor
