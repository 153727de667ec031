#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/Wuping.h"

struct LootPile {
    Wuping kind;
    int count;

    bool operator==(const LootPile&) const = default;
};

/// Fills at most `cells` cells by hopping forward through a level's pool, until four units are together or the pool
/// ends. A cell stays empty where an animal was passed over.
std::vector<std::optional<LootPile>> RollChestLoot(std::span<const Wuping> pool, int cells);
