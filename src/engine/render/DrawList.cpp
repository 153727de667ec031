/*
 * Collects shapes to be painted later, each a range of corners in one shared vertex array.
 * Sprites, images, lines, text and camera pictures become convex polygons in their own space;
 * images may be sliced and cropped on the way. Add then transforms the corners, drops what lies
 * outside the current clip and stores the rest with its source and atlas. Reset starts a new list
 * and sets the pixel density from which line edges, glyphs and sprite sources are sized.
 */
#include "engine/render/DrawList.h"

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

/// More than any glyph covers, in ems from its pen. It is cut down to the ink when it is painted.
constexpr Rect kGlyphRoom{{-0.6f, -0.7f}, {1.8f, 1.4f}};
constexpr float kOutlinePerEm = 0.085f;
constexpr float kLargestGlyphPixels = 256;

// The corners run round the rectangle from `min`, so the last two lie on the `max.y` side, which
// AddLine relies on.
std::array<DrawVertex, 4> Quad(const Rect& area, const Rect& source, Color color) {
    return {{{area.min, color, source.min},
             {{area.max.x, area.min.y}, color, {source.max.x, source.min.y}},
             {area.max, color, source.max},
             {{area.min.x, area.max.y}, color, {source.min.x, source.max.y}}}};
}

// Compares only the axes, so text that is shifted but neither turned nor scaled still counts as at
// rest.
bool OnlyMoves(const Affine& transform) {
    constexpr float kTolerance = 1e-3f;
    return glm::distance(transform.axes[0], Vec2(1, 0)) + glm::distance(transform.axes[1], Vec2(0, 1)) < kTolerance;
}

/// Text that is being scaled borrows from a few sizes, half an octave apart, instead of rasterising every one.
float RoundUpToHalfOctave(float value) {
    // For 20, the doubled logarithm 8.64 rounds up to 9, and 2 to the power 4.5 gives 22.6.
    return std::exp2(std::ceil(2 * std::log2(value)) / 2);
}

}  // namespace

void DrawList::Reset(float targetPixelsPerUnit) {
    pixelsPerUnit = targetPixelsPerUnit;
    groundAnchor.reset();
    overlay.reset();
    isInOverlay = false;
    UseAtlas(AtlasKind::Interface);
    clips.clear();
    shapes.clear();
    expected.clear();
    vertices.clear();
}

void DrawList::UseAtlas(AtlasKind kind, float units) {
    atlas = kind;
    unitsPerPictureUnit = units;
}

void DrawList::PushClip(const Rect& rect) {
    const Rect outer = clips.empty() ? rect : clips.back();
    // Each clip is cut to the one around it, so Add needs to look at the innermost alone.
    clips.push_back({glm::max(rect.min, outer.min), glm::min(rect.max, outer.max)});
}

// Needs a PushClip that has not been popped yet, since `pop_back` on an empty vector is undefined.
void DrawList::PopClip() {
    clips.pop_back();
}

void DrawList::AddSprite(Sprite sprite, const Affine& transform, Color color, bool isLively) {
    if (!sprite || color.a <= 0) return;
    const Rect whole{Vec2(0), sprite.Size()};
    const size_t before = shapes.size();
    Add(SourceOf(sprite, transform.Magnification()), Quad(whole, whole, color), transform);
    // When the clip dropped the sprite, the last shape is an earlier one that must keep its own
    // mark.
    if (shapes.size() > before) shapes.back().isLively = isLively;
}

void DrawList::MarkLively(size_t firstShape) {
    for (size_t i = firstShape; i < shapes.size(); ++i) shapes[i].isLively = true;
}

void DrawList::AddImage(Sprite sprite, const Rect& area, const Affine& transform, Color color, const Crop& crop) {
    const bool clear = color.a <= 0;
    if (area.Size().x <= 0 || area.Size().y <= 0 || (clear && (!sprite || sprite.Slice()))) return;
    if (!sprite) return AddCropped({}, Polygon(Quad(area, {}, color)), area, transform, crop);
    if (sprite.Slice()) return AddSliced(sprite, area, transform, color, crop);

    const float magnification = MagnificationOf(sprite, area, transform);
    // An invisible image adds no shape, but its source is still noted in `expected`.
    if (clear) return expected.push_back(SourceOf(sprite, magnification));
    const Polygon whole(Quad(area, {Vec2(0), sprite.Size()}, color));
    AddCropped(SourceOf(sprite, magnification), whole, area, transform, crop);
}

float DrawList::MagnificationOf(Sprite sprite, const Rect& area, const Affine& transform) {
    // Stretching the picture to its area counts as well: a sprite 50 wide and high in an area of
    // 100 by 100 doubles the magnification.
    if (!sprite.Slice()) return (transform * Affine::Scale(area.Size() / sprite.Size())).Magnification();
    return transform.Magnification() * BorderShrink(sprite, area);
}

float DrawList::BorderShrink(Sprite sprite, const Rect& area) {
    const Rect middle = *sprite.Slice();
    // Borders that do not fit shrink in both directions, so that round corners stay round.
    const Vec2 low = middle.min, high = sprite.Size() - middle.max;
    // A ratio is 1 when the borders fit. Borders of 30 and 30 in a width of 40 give 40 / 60, so
    // each shrinks to 20.
    const Vec2 room = area.Size() / glm::max(low + high, area.Size());
    return std::min(room.x, room.y);
}

void DrawList::AddSliced(Sprite sprite, const Rect& area, const Affine& transform, Color color, const Crop& crop) {
    const Rect middle = *sprite.Slice();
    const Vec2 low = middle.min, high = sprite.Size() - middle.max;
    const float shrink = BorderShrink(sprite, area);

    // Four cuts make three spans each way. Corners keep their proportions, and only the spans
    // between them stretch.
    const std::array<Vec2, 4> cuts{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const std::array<Vec2, 4> sourceCuts{Vec2(0), middle.min, middle.max, sprite.Size()};
    // Filtering mixes the borders into the middle's outermost texels, which stretching would smear far.
    const Vec2 middleInset = glm::min(middle.Size() / 2.f, Vec2(0.5f));
    const Source source = SourceOf(sprite, MagnificationOf(sprite, area, transform));
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            // Cells vanish where a border is zero or where shrunken borders fill the whole area.
            if (cell(cuts).Size().x <= 0 || cell(cuts).Size().y <= 0) continue;
            // The comparisons count as 1 or 0, so a cell is inset only along an axis in which it
            // is the middle one.
            const Vec2 inset = middleInset * Vec2(column == 1, row == 1);
            const Rect shown{cell(sourceCuts).min + inset, cell(sourceCuts).max - inset};
            // The crop gets the whole area rather than the cell, so that a sweep turns about the
            // centre of the image.
            AddCropped(source, Polygon(Quad(cell(cuts), shown, color)), area, transform, crop);
        }
    }
}

void DrawList::AddCropped(const Source& source, Polygon patch, const Rect& area, const Affine& transform,
                          const Crop& crop) {
    if (crop.visible) patch.KeepInside(&DrawVertex::position, *crop.visible);
    if (crop.sweep >= 1) return Add(source, patch.Vertices(), transform);

    // A wedge is only convex up to half a turn, so each half is cut by itself.
    const auto clockwiseOf = [](float turns) { return Affine::Rotate(-360 * turns)({1, 0}); };
    for (const float start : {0.f, 0.5f}) {
        if (crop.sweep <= start) break;
        Polygon wedge = patch;
        wedge.KeepSide(&DrawVertex::position, area.Center(), clockwiseOf(start));
        // A sweep of 0.7 leaves the first half whole and cuts the second to 0.2 of a turn; at 0 or
        // less nothing is added.
        if (crop.sweep < start + 0.5f) wedge.KeepSide(&DrawVertex::position, area.Center(), -clockwiseOf(crop.sweep));
        Add(source, wedge.Vertices(), transform);
    }
}

// There is one overlay range until the next Reset. Once it is set, another BeginOverlay changes
// nothing, and an EndOverlay outside the overlay is ignored.
void DrawList::BeginOverlay() {
    if (overlay) return;
    overlay = {shapes.size(), shapes.size()};
    isInOverlay = true;
}

void DrawList::EndOverlay() {
    if (std::exchange(isInOverlay, false)) overlay->second = shapes.size();
}

void DrawList::AddPolygon(std::span<const DrawVertex> corners) {
    Add({}, corners, {});
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = Normalized(to - from);
    // In this space the line runs along x from 0, so its thickness is measured along y.
    const Affine placed{glm::mat2(along, Vec2(-along.y, along.x)), from};
    // Each edge fades out over one pixel, or a slanting line would show steps.
    const float feather = 1 / pixelsPerUnit, core = std::max(width - feather, 0.f) / 2;
    const float length = glm::distance(from, to);
    // With a width of 4 and one pixel per unit, the solid core is 3 thick and each side adds a
    // fading edge of 1, half faded where the line should end. A line thinner than a pixel has no
    // core, only the two edges.
    AddRect({{0, -core}, {length, core}}, placed, color);
    for (const float side : {-1.f, 1.f}) {
        std::array<DrawVertex, 4> edge = Quad({{0, side * core}, {length, side * (core + feather)}}, {}, color);
        // Corners 2 and 3 are the outer ones on both sides, since `side` carries the sign.
        edge[2].color.a = edge[3].color.a = 0;
        Add({}, edge, placed);
    }
}

void DrawList::AddText(const TextLayout& text, const Affine& transform, Color color, Color outline) {
    if (color.a <= 0) return;
    // The outline goes first so that the letters cover its inner part, and it fades along with the
    // text.
    if (outline.a > 0) AddLetters(text, transform, outline.WithAlpha(outline.a * color.a), true);
    AddLetters(text, transform, color, false);
}

void DrawList::AddLetters(const TextLayout& text, const Affine& transform, Color color, bool asOutline) {
    const float shownPixels = text.FontSize() * transform.Magnification() * pixelsPerUnit;
    if (shownPixels < 1) return;
    // Text at rest is sharp: each of its texels lands on one pixel.
    const bool sharp = OnlyMoves(transform) && shownPixels <= kLargestGlyphPixels;
    const float pixels =
        std::round(sharp ? shownPixels : std::min(RoundUpToHalfOctave(shownPixels), kLargestGlyphPixels));
    // At 2 pixels per unit, 3.3 moves to 3.5, which is pixel 7.
    const auto snap = [&](Vec2 point) { return sharp ? glm::round(point * pixelsPerUnit) / pixelsPerUnit : point; };
    // Text that is not sharp is scaled back to its font size: size 20 rasterised at 32 pixels
    // gives 0.625 units per texel, before the transform.
    const float unitsPerTexel = sharp ? 1 / pixelsPerUnit : text.FontSize() / pixels;
    const Affine placed{transform.axes, snap(transform.origin)};
    const Rect room{kGlyphRoom.min * pixels, kGlyphRoom.max * pixels};

    Glyph glyph{.pixels = static_cast<int>(pixels), .script = Fonts::CurrentScript()};
    // Tiny text keeps an outline: at 5 pixels 0.425 would round to 0, while 40 pixels give 3.
    if (asOutline) glyph.outline = std::max(1, static_cast<int>(std::lround(pixels * kOutlinePerEm)));
    for (const TextLayout::Letter& letter : text.Letters()) {
        glyph.character = letter.character;
        glyph.bold = letter.bold;
        // A letter's own colour replaces the text's but still fades with it; the outline has one
        // colour throughout.
        const Color ink = letter.color && !asOutline ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        // Each pen is snapped by itself, as whole pixels for the origin alone would leave letters
        // between pixels.
        Add(glyph, Quad(room, room, ink), placed * Affine{glm::mat2(unitsPerTexel), snap(letter.pen)});
    }
}

void DrawList::AddCameraPicture(Ref<Camera> camera, const Rect& area, const Affine& transform, Color color) {
    Add(camera, Quad(area, {Vec2(0), Vec2(1)}, color), transform);
}

DrawList::SpriteSource DrawList::SourceOf(Sprite sprite, float magnification) const {
    // The last two numbers multiply to `magnification * pixelsPerUnit`, whatever the atlas's units
    // are.
    return {sprite, unitsPerPictureUnit * pixelsPerUnit, magnification / unitsPerPictureUnit};
}

void DrawList::Add(const Source& source, std::span<const DrawVertex> corners, const Affine& transform) {
    // Cropping can leave nothing of a polygon, which ends here.
    if (corners.size() < 3) return;
    const size_t first = vertices.size();
    Rect bounds{transform(corners[0].position), transform(corners[0].position)};
    for (const DrawVertex& corner : corners) {
        const Vec2 position = transform(corner.position);
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
        vertices.push_back({position, corner.color, corner.source});
    }
    // The corners already appended are taken back, so no vertices stay without a shape. A shape
    // that is partly inside is kept whole, together with its clip.
    if (!clips.empty() && !clips.back().Overlaps(bounds)) return vertices.resize(first);
    shapes.push_back(
        {source, atlas, clips.empty() ? std::nullopt : std::optional(clips.back()), first, corners.size()});
}

}  // namespace engine
