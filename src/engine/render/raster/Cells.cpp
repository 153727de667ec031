#include "engine/render/raster/Cells.h"

namespace engine {

bool Touches(const std::array<Vec2, 3>& corners, Vec2 low, Vec2 high) {
    // Only where the rectangle lies wholly beyond one of its edges, it has not, as it lies within its bounds.
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % 3], across = corners[(i + 2) % 3] - from;
        Vec2 inwards(from.y - to.y, to.x - from.x);
        if (glm::dot(across, inwards) < 0) inwards = -inwards;
        const Vec2 farthest(inwards.x > 0 ? high.x : low.x, inwards.y > 0 ? high.y : low.y);
        if (glm::dot(farthest - from, inwards) < 0) return false;
    }
    return true;
}

void Cells::Mark(std::vector<bool>& marked, const std::array<Vec2, 3>& corners, glm::ivec2 from, glm::ivec2 to) const {
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 low = glm::ivec2(x, y) * side - 1, high = glm::ivec2(x + 1, y + 1) * side + 1;
            if (Touches(corners, low, high)) marked[IndexOf({x, y})] = true;
        }
    }
}

void Cells::ForRectangles(std::vector<bool> marked, const std::function<void(glm::ivec2, glm::ivec2)>& paint) const {
    // Marked cells side by side are painted together, as few times over as there are rectangles of them.
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            if (!marked[IndexOf({x, y})]) continue;
            int right = x + 1, bottom = y + 1;
            while (right < count.x && marked[IndexOf({right, y})]) ++right;
            const auto rowMarked = [&](int row) {
                for (int column = x; column < right; ++column) {
                    if (!marked[IndexOf({column, row})]) return false;
                }
                return true;
            };
            while (bottom < count.y && rowMarked(bottom)) ++bottom;
            for (int row = y; row < bottom; ++row) {
                for (int column = x; column < right; ++column) marked[IndexOf({column, row})] = false;
            }
            paint(PixelOf({x, y}), PixelOf({right, bottom}));
        }
    }
}

}  // namespace engine
