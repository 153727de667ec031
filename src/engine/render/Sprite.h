#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct SpriteData;

/// A cheap handle to a picture that lives as long as the program. Default-constructed, it is none and draws nothing.
class Sprite {
public:
    /// 100 picture units are one world unit; in the interface a picture unit is a canvas unit.
    static constexpr float kUnitsPerWorldUnit = 100;

    /// "IconUI/ax" is that SVG or PNG file, "Animals/wolf#head" one group of it. Cached; throws AssetError.
    static Sprite Load(std::string_view path);
    static bool Exists(std::string_view path);

    Sprite() = default;
    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    /// In picture units.
    Vec2 Size() const;
    /// The point that sits on its object, in picture units from the bottom left.
    Vec2 Pivot() const;
    /// The middle that stretches, if it is nine-sliced.
    std::optional<Rect> Slice() const;
    /// Has it rasterised in the background, for the world's Ground layer or those above, before it is first drawn. If
    /// it is not to be shown `soon`, only the size is settled, and it is rasterised at that size once it is shown.
    void Preload(float zoom, bool onGround, bool soon = true) const;
    /// The same for the interface, where it is shown this much larger than a canvas unit a picture unit.
    void PreloadInInterface(float magnification) const;

    /// For the renderer.
    SpriteData* Data() const { return data; }

private:
    explicit Sprite(SpriteData* data) : data(data) {}

    SpriteData* data = nullptr;
};

/// One top-level group of an SVG file.
struct RigPart {
    std::string name;
    std::string parent;  ///< Another part, or empty.
    Vec2 offset{0};      ///< From the file's pivot to the group's, in world units with y up.
    bool hidden = false;
};

/// The groups of "<path>.svg" from back to front. Safe on any thread; throws AssetError.
std::vector<RigPart> ReadRig(std::string_view path);

}  // namespace engine
