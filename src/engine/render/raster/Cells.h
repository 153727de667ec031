#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// Square cells over a target's pixels, by which a part of it is painted in rectangles of whole cells.
struct Cells {
    Cells(glm::ivec2 target, int side) : target(target), side(side), count((target + side - 1) / side) {}

    size_t IndexOf(glm::ivec2 cell) const { return static_cast<size_t>(cell.y * count.x + cell.x); }
    size_t Size() const { return static_cast<size_t>(count.x * count.y); }
    glm::ivec2 PixelOf(glm::ivec2 cell) const { return glm::min(cell * side, target); }
    /// Calls `paint` with the first pixel and the one past the last of rectangles of cells that together are the
    /// marked ones, as few as it finds.
    void ForRectangles(std::vector<bool> marked, const std::function<void(glm::ivec2, glm::ivec2)>& paint) const;

    glm::ivec2 target;
    int side;
    glm::ivec2 count;
};

}  // namespace engine
