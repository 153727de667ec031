#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Fonts.h"
#include "engine/render/Polygon.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class TextLayout;

/// The ground, what stands on it and the interface fill separate atlases, so that each is drawn in few batches.
enum class AtlasKind { Ground, World, Interface };

/// The part of an image that is drawn.
struct Crop {
    std::optional<Rect> visible;  ///< In the same space as the image's area.
    float sweep = 1;              ///< The share of a turn, clockwise from the top.
};

/// What one frame shows, back to front, in canvas units. It only names its pictures: building it needs no window and
/// rasterises nothing. Every `transform` leads from the caller's own space to the canvas.
class DrawList {
public:
    struct SpriteSource {
        Sprite sprite;
        float naturalScale;  ///< Pixels per picture unit of an unscaled sprite.
        float zoom;          ///< How much larger than that this one is shown.

        bool operator==(const SpriteSource&) const = default;
    };
    /// A vertex's `source` is in picture units for a sprite, pixels from the pen for a glyph, and 0..1 for a camera.
    using Source = std::variant<std::monostate, SpriteSource, Glyph, Ref<Camera>>;

    /// One convex polygon.
    struct Shape {
        Source source;
        AtlasKind atlas;
        std::optional<Rect> clip;
        size_t firstVertex, vertexCount;
        /// It changes by itself from one frame to the next, as a pulsing sprite does.
        bool isLively = false;

        bool operator==(const Shape&) const = default;
    };

    /// Empties the list for a target with this many pixels to the canvas unit.
    void Reset(float pixelsPerUnit);
    /// For what follows: the atlas, and the canvas units that an unscaled picture unit takes.
    void UseAtlas(AtlasKind kind, float unitsPerPictureUnit = 1);
    /// Until the matching pop, only what is inside this canvas rectangle and all outer ones is drawn.
    void PushClip(const Rect& rect);
    void PopClip();

    /// The transform takes picture units from the sprite's bottom left. None draws nothing. A lively one changes by
    /// itself from frame to frame, so that the painter keeps no picture of it.
    void AddSprite(Sprite sprite, const Affine& transform, Color color = kWhite, bool isLively = false);
    /// Fills `area`: nine-sliced if the sprite is, otherwise stretched. None gives a plain rectangle. A clear image is
    /// taken to be about to fade in, and is listed as expected.
    void AddImage(Sprite sprite, const Rect& area, const Affine& transform, Color color, const Crop& crop = {});
    void AddRect(const Rect& area, const Affine& transform, Color color) { AddImage({}, area, transform, color); }
    /// How much larger than a unit a picture unit an image in that area is shown, which tells its picture's size.
    static float MagnificationOf(Sprite sprite, const Rect& area, const Affine& transform);
    /// A plain triangle or convex quad, in canvas units, with a colour at each corner.
    void AddPolygon(std::span<const DrawVertex> corners);
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    /// The transform takes points from the bottom left of the layout's box. The alpha of `color` also fades the
    /// outline and the letters that have a colour of their own.
    void AddText(const TextLayout& text, const Affine& transform, Color color, Color outline = kClear);
    /// The last picture that a texture camera took; nothing before its first.
    void AddCameraPicture(Ref<Camera> camera, const Rect& area, const Affine& transform, Color color = kWhite);

    /// The canvas point that the world's origin is drawn at, for a list whose `Ground` atlas shows the ground of that
    /// world and nothing that stands on it. The painter may then keep the ground from one frame to the next.
    void AnchorGround(Vec2 origin) { groundAnchor = origin; }
    std::optional<Vec2> GroundAnchor() const { return groundAnchor; }

    /// The polygons added from here to `EndOverlay` are an overlay, such as the night: plain, side by side without
    /// overlapping, and much the same from one frame to the next. The painter may keep them as one picture. A list
    /// has at most one; those that begin after it are drawn as they are.
    void BeginOverlay();
    void EndOverlay();
    /// Its first shape and the one past its last.
    std::optional<std::pair<size_t, size_t>> Overlay() const { return overlay; }

    float PixelsPerUnit() const { return pixelsPerUnit; }
    const std::vector<Shape>& Shapes() const { return shapes; }
    /// What was added from this shape on changes by itself from frame to frame, as `AddSprite` says of a lively sprite.
    void MarkLively(size_t firstShape);
    /// Pictures of the interface that are not shown yet.
    const std::vector<SpriteSource>& Expected() const { return expected; }
    std::span<const DrawVertex> VerticesOf(const Shape& shape) const {
        return {vertices.data() + shape.firstVertex, shape.vertexCount};
    }
    /// Shows the same, unless a camera's picture is in it: that is named, not shown, and may have changed since.
    bool operator==(const DrawList&) const = default;

private:
    SpriteSource SourceOf(Sprite sprite, float magnification) const;
    /// Of the borders of a nine-sliced sprite in that area.
    static float BorderShrink(Sprite sprite, const Rect& area);
    void AddSliced(Sprite sprite, const Rect& area, const Affine& transform, Color color, const Crop& crop);
    void AddCropped(const Source& source, Polygon patch, const Rect& area, const Affine& transform, const Crop& crop);
    void AddLetters(const TextLayout& text, const Affine& transform, Color color, bool asOutline);
    void Add(const Source& source, std::span<const DrawVertex> corners, const Affine& transform);

    float pixelsPerUnit = 1;
    float unitsPerPictureUnit = 1;
    std::optional<Vec2> groundAnchor;
    std::optional<std::pair<size_t, size_t>> overlay;
    bool isInOverlay = false;
    AtlasKind atlas = AtlasKind::Interface;
    std::vector<Rect> clips;
    std::vector<Shape> shapes;
    std::vector<SpriteSource> expected;
    std::vector<DrawVertex> vertices;
};

}  // namespace engine
