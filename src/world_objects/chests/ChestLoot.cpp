/*
 * Rolls the contents of a chest by walking once through the pool, so a place in it is used at most
 * once.
 */
#include "world_objects/chests/ChestLoot.h"

#include "core/Constants.h"
#include "engine/Random.h"

using engine::Random::Range;

namespace {

constexpr int kEnoughUnits = 4;

int RollCount(Wuping kind, bool firstCell) {
    // Certain in the first cell, and about one time in five later; 0 leaves the cell empty.
    if (Constants::needKill.contains(kind)) return firstCell || Range(0, 10) >= 8 ? 1 : 0;
    const bool single =
        kind == Wuping::SharpStone || Constants::homeMeats.contains(kind) || Constants::otherPuts.contains(kind);
    return single ? 1 : Range(1, 3);
}

}  // namespace

std::vector<std::optional<LootPile>> RollChestLoot(std::span<const Wuping> pool, int cells) {
    std::vector<std::optional<LootPile>> loot;
    const int poolSize = static_cast<int>(pool.size());
    for (int cell = 0, place = 0, units = 0; cell < cells && units < kEnoughUnits; ++cell) {
        // Later hops are at least 1. In a pool of 10, hops of 3 and 4 read places 3 and 7, and a
        // further 5 gives 12 and ends the walk.
        place += Range(cell == 0 ? 0 : 1, poolSize);
        if (place >= poolSize) break;
        const int count = RollCount(pool[place], cell == 0);
        loot.push_back(count > 0 ? std::optional(LootPile{pool[place], count}) : std::nullopt);
        units += count;
    }
    return loot;
}
