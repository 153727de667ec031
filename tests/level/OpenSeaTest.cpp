/*
 * Builds a level from a map that holds nothing but tiles of open sea, then checks its colliders,
 * its pictures and the player's swimming against the same table of tiles. Neighbours that follow
 * each other along a row are joined into one sea, so the tests ask what lies at a point and not
 * which object a tile became. The map has to be written before the level is entered.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/render/SpriteRow.h"
#include "level/LevelFixture.h"
#include "level/water/WaterArea.h"

namespace {

using engine::Vec3;

/// Tiles of open sea south of the start, row by row: a run of four and, after a gap, two; a run of two and a tile
/// alone; a run of five; and last a tile that carries the first row on but comes later in the map.
constexpr std::pair<float, float> kTiles[] = {
    {0, -34},  {4, -34}, {8, -34},  {12, -34}, {20, -34}, {24, -34}, {0, -30},  {4, -30},
    {12, -30}, {8, -26}, {12, -26}, {16, -26}, {20, -26}, {24, -26}, {28, -34},
};
// Half the distance of 4 between neighbouring tiles, and how far a probe keeps from an edge.
constexpr float kHalf = 2, kJustBy = 0.05f;

/// A box of water on the ground, in world units.
struct Box {
    engine::Vec2 min, max;

    // The bounds are strict, so a point right on the edge between two boxes would be in neither.
    bool Holds(float x, float z) const { return x > min.x && x < max.x && z > min.y && z < max.y; }
};

class OpenSeaTest : public LevelFixture {
protected:
    void EnterLevelWithSea() {
        std::string map;
        // The lines keep the order of kTiles, which matters: the last tile must come after the
        // other rows.
        for (const auto& [x, z] : kTiles) map += fmt::format("371,1,{},0,{}\n", x, z);
        UseMap(map);
        EnterLevel();
    }

    static std::vector<engine::Ref<engine::Object>> Seas() {
        std::vector<engine::Ref<engine::Object>> seas;
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
            const auto sea = root->Get<SeaEnter>();
            if (sea && sea->isOutSea) seas.push_back(root);
        }
        return seas;
    }

    /// The trigger, or the solid that footprints know by its name, of every sea.
    static std::vector<Box> Waters(bool solids) {
        std::vector<Box> boxes;
        for (const auto& sea : Seas()) {
            for (const auto& water : sea->GetAllInChildren<engine::BoxCollider>()) {
                // The first half drops colliders of the kind not asked for; the second drops
                // solids that go by another name.
                if (water->IsTrigger() == solids || (solids && water->Name() != "OutSea")) continue;
                // Adds the offset as it is, which holds for objects that are neither turned nor
                // scaled.
                const Vec3 middle = water->Owner().Position() + water->Center(), half = water->Size() / 2.0f;
                boxes.push_back({{middle.x - half.x, middle.z - half.z}, {middle.x + half.x, middle.z + half.z}});
            }
        }
        return boxes;
    }

    static bool IsTile(float x, float z) { return std::ranges::find(kTiles, std::pair{x, z}) != std::end(kTiles); }
};

TEST_F(OpenSeaTest, RunsAlongARowAreOneSeaThatCoversTheirTilesAndNothingBeside) {
    EnterLevelWithSea();
    // Two runs in the row at -34, two at -30, one at -26, and the late tile at 28, which isn't
    // joined to the run before it.
    EXPECT_EQ(Seas().size(), 6);

    for (const bool solids : {false, true}) {
        const std::vector<Box> waters = Waters(solids);
        // Counts the boxes, so that two seas lying over each other show up as 2 and fail like a
        // hole does.
        const auto isSea = [&](float x, float z) {
            return std::ranges::count_if(waters, [&](const Box& box) { return box.Holds(x, z); });
        };
        for (const auto& [x, z] : kTiles) {
            const float in = kHalf - kJustBy, out = kHalf + kJustBy;
            for (const auto& [dx, dz] : {std::pair{0.0f, 0.0f}, {-in, -in}, {-in, in}, {in, -in}, {in, in}}) {
                EXPECT_EQ(isSea(x + dx, z + dz), 1) << x + dx << " " << z + dz << (solids ? " solid" : "");
            }
            for (const auto& [dx, dz] : {std::pair{-4.0f, 0.0f}, {4, 0}, {0, -4}, {0, 4}}) {
                // The sea rightly goes on into a neighbouring tile, so only edges towards land are
                // probed, 2.05 from the tile's middle.
                if (IsTile(x + dx, z + dz)) continue;
                const float bx = x + dx / 4 * out, bz = z + dz / 4 * out;
                EXPECT_EQ(isSea(bx, bz), 0) << bx << " " << bz << (solids ? " solid" : "");
            }
        }
    }
}

TEST_F(OpenSeaTest, EachTileHasItsBedAndGlintsWhereItLies) {
    EnterLevelWithSea();
    // Multisets, so that a picture drawn twice on one tile is noticed as well as a missing one.
    std::multiset<std::tuple<std::string, float, float>> drawn, tiles;
    for (const auto& sea : Seas()) {
        for (const auto& pictures : sea->GetAllInChildren<engine::SpriteRow>()) {
            for (int copy = 0; copy < pictures->count; ++copy) {
                const Vec3 at = pictures->Owner().Position() + pictures->step * static_cast<float>(copy);
                drawn.emplace(pictures->Owner().name, at.x, at.z);
            }
        }
    }
    for (const auto& [x, z] : kTiles) {
        tiles.emplace("Bed", x, z);
        tiles.emplace("Glints", x, z);
    }
    EXPECT_EQ(drawn, tiles);
}

TEST_F(OpenSeaTest, HeSwimsFromTileToTileAndRowToRowAndLeavesWhereTheSeaEnds) {
    EnterLevelWithSea();
    const PeoplePlayer& player = *PeoplePlayer::instance;
    const struct {
        float x, z;
        bool swims = true;
    } way[] = {{10, -26}, {24, -26}, {24, -34}, {28, -34}, {24, -30, false}, {12, -30}, {12, -34}, {12, -42, false}};
    for (const auto& [x, z, swims] : way) {
        player.Owner().SetPosition({x, 0, z});
        Frames(3);
        EXPECT_EQ(player.Water().IsSwimming(), swims) << x << " " << z;
        EXPECT_EQ(player.Water().IsWading(), swims) << x << " " << z;
    }
}

}  // namespace
