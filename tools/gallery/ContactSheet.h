#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

/// A grid of labelled pictures.
struct ContactSheet {
    struct Cell {
        std::string label, note;
        /// Fills a canvas rectangle. A cell without it is left empty.
        std::function<void(engine::DrawList&, const engine::Rect&)> draw;
    };

    std::vector<Cell> cells;
    int columns = 8;
    int cellPixels = 192;
    float cellAspect = 1;  ///< Its width by its height.
    engine::Color background;

    /// Goes on in "name-2.png" and so on when one picture would be too tall to read. Gives the files written.
    std::vector<std::filesystem::path> Save(const std::filesystem::path& png) const;
};
