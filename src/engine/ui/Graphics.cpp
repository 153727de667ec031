#include "engine/ui/Graphics.h"

#include "engine/Strings.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Element.h"

namespace engine {
namespace {

constexpr Color kInk = Color::FromBytes(0x2f, 0x24, 0x19);
constexpr float kSmallestFontSize = 7;
constexpr float kShrinkStep = 0.94f;

Rect FilledPart(Rect area, FillFrom from, float share) {
    const Vec2 empty = area.Size() * (1 - share);
    if (from == FillFrom::Left) area.max.x -= empty.x;
    if (from == FillFrom::Right) area.min.x += empty.x;
    if (from == FillFrom::Bottom) area.max.y -= empty.y;
    if (from == FillFrom::Top) area.min.y += empty.y;
    return area;
}

Rect InProportion(const Rect& area, Vec2 picture, bool cover) {
    const Vec2 zoom = area.Size() / picture;
    const Vec2 half = picture * (cover ? std::max(zoom.x, zoom.y) : std::min(zoom.x, zoom.y)) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

/// The room above the first line and below the last holds no ink, so it may stick out.
bool Fits(const TextLayout& layout, float maxHeight) {
    const float leading = (TextLayout::kLineHeight - 1) * layout.FontSize();
    return !layout.SplitsAWord() && layout.Size().y - leading <= maxHeight;
}

TextLayout ShrinkToFit(std::string_view text, TextStyle style, float maxHeight) {
    TextLayout layout(text, style);
    while (!Fits(layout, maxHeight) && style.size > kSmallestFontSize) {
        style.size *= kShrinkStep;
        layout = TextLayout(text, style);
    }
    return layout;
}

}  // namespace

void Graphic::Bind(Fields& field) {
    field("color", color);
    field("blocks", blocks);
}

void Image::Bind(Fields& field) {
    if (!field.IsInspecting()) plain = field.Has("color") && !field.Has("sprite");
    Graphic::Bind(field);
    field("sprite", sprite);
    field("stretch", stretch);
    field("cover", cover);
    field("fill", fill);
    field("fillFrom", fillFrom);
}

void Image::Draw(DrawList& list, const Element& element) const {
    if ((!sprite && !plain) || !(fill > 0) || element.IsClippedAway()) return;
    const Rect area = AreaIn(element.area);
    Crop crop;
    if (cover) crop.visible = element.area;
    if (fill < 1 && fillFrom == FillFrom::Radial) {
        crop.sweep = fill;
    } else if (fill < 1) {
        crop.visible = FilledPart(crop.visible.value_or(area), fillFrom, fill);
    }
    list.AddImage(sprite, area, element.transform, color * element.tint, crop);
}

float Image::Magnification() const {
    const Placement placement = Placement::Of(Owner());
    return DrawList::MagnificationOf(sprite, AreaIn(placement.area), placement.transform);
}

Rect Image::AreaIn(const Rect& rect) const {
    const bool keepsProportions = sprite && !stretch && !sprite.Slice();
    return keepsProportions ? InProportion(rect, sprite.Size(), cover) : rect;
}

Vec2 ShareOf(Align align) {
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) / 2.f;
}

Text::Text() {
    color = kInk;
}

void Text::Bind(Fields& field) {
    Graphic::Bind(field);
    field("text", text);
    field("size", size);
    field("bold", bold);
    field("align", align);
    field("fit", fit);
    field("maxWidth", maxWidth);
    field("outline", outline);
    field("markup", markup);
}

void Text::Draw(DrawList& list, const Element& element) const {
    if (text.empty() || (fit != TextFit::Overflow && element.IsClippedAway())) return;
    const TextLayout& layout = LayoutIn(element.area.Size());
    const Vec2 corner = element.area.min + (element.area.Size() - layout.Size()) * ShareOf(align);
    list.AddText(layout, element.transform * Affine::Move(corner), color * element.tint, outline);
}

Vec2 Text::PreferredSize() const {
    const Vec2 box = Placement::Of(Owner()).area.Size();
    return fit == TextFit::Shrink ? TextLayout(text, StyleFor(box.x)).Size() : LayoutIn(box).Size();
}

const TextLayout& Text::LayoutIn(Vec2 box) const {
    const TextStyle style = StyleFor(box.x);
    const float maxHeight = fit == TextFit::Shrink ? box.y : 0;
    if (style != cache.style || maxHeight != cache.maxHeight || text != cache.text) {
        cache = {text, style, maxHeight, maxHeight > 0 ? ShrinkToFit(text, style, maxHeight) : TextLayout(text, style)};
    }
    return cache.layout;
}

void Text::Fit(Widget& widget, Vec2 parentSize) const {
    if (fit != TextFit::Width && fit != TextFit::Height) return;
    const Vec2 box = widget.SizeIn(parentSize), wanted = LayoutIn(box).Size();
    widget.FitTo({fit == TextFit::Width ? wanted.x : box.x, wanted.y});
}

TextStyle Text::StyleFor(float width) const {
    if (fit == TextFit::Width) width = maxWidth;
    if (fit == TextFit::Overflow) width = 0;
    return {.size = size, .bold = bold, .maxWidth = width, .align = ShareOf(align).x, .markup = markup};
}

void CameraImage::Bind(Fields& field) {
    Graphic::Bind(field);
    field.Optional("camera", camera);
}

void CameraImage::Draw(DrawList& list, const Element& element) const {
    if (camera) list.AddCameraPicture(camera, element.area, element.transform, color * element.tint);
}

void Mesh::Draw(DrawList& list, const Element& element) const {
    const auto corner = [&](size_t index) {
        return DrawVertex{element.transform(triangles[index].position), triangles[index].color * color * element.tint};
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        list.AddPolygon(std::array{corner(i), corner(i + 1), corner(i + 2)});
    }
}

std::string Literally(std::string_view text) {
    // A tag runs from "<" to the first ">", so an empty pair after each "<" leaves it one that nobody knows.
    return ReplaceAll(text, "<", "<<b></b>");
}

}  // namespace engine
