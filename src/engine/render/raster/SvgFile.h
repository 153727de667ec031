#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/raster/Bitmap.h"

namespace engine {

/// An SVG picture, whole or one top-level group at a time. Its points are given from the bottom left with y up.
/// Safe on any thread.
class SvgFile {
public:
    struct Group {
        RigPart part;
        Vec2 pivot{0};
        std::string markup;
        float resolution = 1;
    };

    /// Throws AssetError, with the line, for a file that is broken.
    explicit SvgFile(const std::filesystem::path& file);

    Vec2 Size() const { return size; }
    Vec2 Pivot() const { return pivot; }
    const std::optional<Rect>& Slice() const { return slice; }
    float Resolution() const { return resolution; }
    const std::vector<Group>& Groups() const { return groups; }
    const Group* FindGroup(std::string_view name) const;
    /// One "file:line: ..." for everything in it that the rasteriser would silently drop.
    const std::vector<std::string>& Unsupported() const { return unsupported; }

    /// A group, or with no name all that is not hidden, at this many pixels to the unit.
    Bitmap Rasterise(std::string_view group, float scale) const;

private:
    class Reader;

    std::string name;
    Vec2 topLeft{0}, size{0}, pivot{0};
    std::optional<Rect> slice;
    float resolution = 1;
    std::string rootStyle;    ///< The root's attributes that its children inherit.
    std::string definitions;  ///< Gradients, which any group may use.
    /// What is not hidden, in the file's order: markup outside the named groups, or one of them, which is not kept
    /// twice.
    struct Visible {
        std::string markup;
        size_t group = 0;  ///< One more than its index, or 0 for markup of its own.
    };
    std::vector<Visible> visible;
    std::vector<Group> groups;
    std::vector<std::string> unsupported;
};

}  // namespace engine
