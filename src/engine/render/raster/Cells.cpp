#include "engine/render/raster/Cells.h"

namespace engine {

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
