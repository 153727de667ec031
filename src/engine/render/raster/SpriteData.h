#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/raster/Bitmap.h"

namespace engine {

class SvgFile;

/// What stands behind a Sprite. It never changes once it is loaded.
struct SpriteData {
    std::string path;
    Vec2 size{0}, pivot{0};
    std::optional<Rect> slice;
    std::shared_ptr<const SvgFile> svg;  ///< None for a PNG.
    std::string group;
    std::filesystem::path png;
    /// What share of the pixels that it is shown at is enough for it: less for flat shapes whose edges melt into what
    /// lies under them.
    float resolution = 1;

    /// At this many pixels to the picture unit; a PNG comes as it is. Throws AssetError.
    Bitmap Rasterise(float scale) const;
};

}  // namespace engine
