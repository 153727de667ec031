#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/Math.h"

/// One world object of a level's grid: the unit that the streamer shows and hides.
struct PlaceParam {
    static constexpr int kPresent = 0;
    static constexpr int kTaken = 1;  ///< Hidden until it comes back.

    std::string wpTag;  ///< Names the object for the life of the level's save.
    float wpType = 0;   ///< The object's kind, a whole number.
    /// Its template: one of the paths in the table of kinds, which lives as long as the program, so that the tens of
    /// thousands of objects of a level hold no copy of it.
    std::string_view prefabName;
    engine::Vec3 pos{0};
    float scale = 0;  ///< Along x; negative mirrors. For a bird's home, the key of its flight path.
    int status = kPresent;

    bool operator==(const PlaceParam&) const = default;
};

/// In the order they were added, in one block: a land has thousands of columns and cells that hold a few each, which
/// the blocks of 512 bytes that a map keeps by default would leave mostly empty.
template <class T>
using InOrderByInt = tsl::ordered_map<int, T, std::hash<int>, std::equal_to<int>, std::allocator<std::pair<int, T>>,
                                      std::vector<std::pair<int, T>>>;

/// World objects by column x and row z (both truncated toward zero), in the order they were added.
using PlaceGrid = InOrderByInt<InOrderByInt<std::vector<PlaceParam>>>;

/// Gives back the room that the grid's lists grew into while it was filled.
inline void ShrinkGrid(PlaceGrid& grid) {
    for (auto column = grid.begin(); column != grid.end(); ++column) {
        for (auto cell = column.value().begin(); cell != column.value().end(); ++cell) cell.value().shrink_to_fit();
        column.value().shrink_to_fit();
    }
    grid.shrink_to_fit();
}

/// Appends the object to the cell it stands in.
inline void AddToGrid(PlaceGrid& grid, const PlaceParam& object) {
    grid[static_cast<int>(object.pos.x)][static_cast<int>(object.pos.z)].push_back(object);
}
