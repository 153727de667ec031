#pragma once

#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

class Camera;
class DrawList;
struct Element;

/// Something drawn in a widget's rectangle.
class Graphic : public Component {
public:
    void Bind(Fields& field) override;
    virtual void Draw(DrawList& list, const Element& element) const = 0;

    Color color;
    /// Presses on it go no further: not to what lies under it, and not to the world. Set it on panels and dimmers;
    /// buttons and other pointer handlers take theirs anyway.
    bool blocks = false;
};

NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Radial);

/// A sprite, nine-sliced if its file says so and otherwise fitted with its own proportions.
class Image : public Graphic {
public:
    void Bind(Fields& field) override;
    void Draw(DrawList& list, const Element& element) const override;
    /// How much larger than a canvas unit a picture unit it would be shown now; for a sprite.
    float Magnification() const;

    Sprite sprite;
    /// Without a sprite it is a plain rectangle rather than nothing. Set by a template with a `color` and no `sprite`.
    bool plain = false;
    /// Stretch fills the rectangle out of proportion; cover fills it in proportion and crops.
    bool stretch = false, cover = false;
    /// The share that is drawn.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;

private:
    /// Where its picture lies in its rectangle.
    Rect AreaIn(const Rect& rect) const;
};

NAMED_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
/// Where an alignment points to, as shares of a rectangle from its bottom left.
Vec2 ShareOf(Align align);

/// Shrink wraps and makes the letters smaller until the text fits. Width and Height resize the widget to the text,
/// Width on one line until it reaches `maxWidth`. Overflow is one line, however long.
NAMED_ENUM(TextFit, Shrink, Width, Height, Overflow);

/// Text in any of the game's scripts, with <b> and <color=#RRGGBB[AA]>. Its colour defaults to the outline brown.
class Text : public Graphic {
public:
    Text();
    void Bind(Fields& field) override;
    void Draw(DrawList& list, const Element& element) const override;

    /// The size that the text asks for, at once.
    Vec2 PreferredSize() const;
    /// The lines as they are set in a rectangle of this size. Kept until the text, its style or the size changes.
    const TextLayout& LayoutIn(Vec2 box) const;
    /// Resizes the widget as `fit` says.
    void Fit(Widget& widget, Vec2 parentSize) const;

    std::string text;
    float size = 18;
    bool bold = false;
    Align align = Align::Center;
    TextFit fit = TextFit::Shrink;
    float maxWidth = 0;
    Color outline = kClear;
    bool markup = true;  ///< False shows tags as they are, for what a player typed.

private:
    struct Cache {
        std::string text;
        TextStyle style{.size = 0};
        float maxHeight = 0;
        TextLayout layout;
    };

    TextStyle StyleFor(float width) const;

    mutable Cache cache;
};

/// Puts `text` into a text with markup so that whatever in it looks like a tag is shown as it stands.
std::string Literally(std::string_view text);

/// Shows the picture of a texture camera.
class CameraImage : public Graphic {
public:
    void Bind(Fields& field) override;
    void Draw(DrawList& list, const Element& element) const override;

    Ref<Camera> camera;
};

/// Coloured triangles in the widget's local points.
class Mesh : public Graphic {
public:
    struct Vertex {
        Vec2 position{0};
        Color color;
    };

    void Draw(DrawList& list, const Element& element) const override;

    std::vector<Vertex> triangles;  ///< Three vertices each.
};

}  // namespace engine
