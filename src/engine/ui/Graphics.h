#pragma once

#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class Camera;

/// Something drawn in a widget's rectangle.
class Graphic : public Component {
public:
    void Bind(Fields& field) override;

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

    /// An image that never had a sprite in its template and has a `color` there is a plain rectangle; otherwise none
    /// draws nothing.
    Sprite sprite;
    /// Stretch fills the rectangle out of proportion; cover fills it in proportion and crops.
    bool stretch = false, cover = false;
    /// The share that is drawn.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
};

NAMED_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
/// Shrink wraps and makes the letters smaller until the text fits. Width and Height resize the widget to the text,
/// Width on one line until it reaches `maxWidth`. Overflow is one line, however long.
NAMED_ENUM(TextFit, Shrink, Width, Height, Overflow);

/// Text in any of the game's scripts, with <b> and <color=#RRGGBB[AA]>. Its colour defaults to the outline brown.
class Text : public Graphic {
public:
    Text();
    void Bind(Fields& field) override;

    /// The size that the text asks for, at once.
    Vec2 PreferredSize() const;

    std::string text;
    float size = 18;
    bool bold = false;
    Align align = Align::Center;
    TextFit fit = TextFit::Shrink;
    float maxWidth = 0;
    Color outline = kClear;
};

/// Shows the picture of a texture camera.
class CameraImage : public Graphic {
public:
    void Bind(Fields& field) override;

    Ref<Camera> camera;
};

/// Coloured triangles in the widget's local points.
class Mesh : public Graphic {
public:
    struct Vertex {
        Vec2 position{0};
        Color color;
    };

    std::vector<Vertex> triangles;  ///< Three vertices each.
};

}  // namespace engine
