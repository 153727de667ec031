#pragma once

#include <functional>
#include <string>

#include "engine/Enum.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphics.h"

namespace engine {

/// Points are screen points, in canvas units.
struct PointerEvent {
    int pointer = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
};

/// Derive from this beside Component to receive the pointers that go down in the object's rectangle. A drag stays with
/// the handler on which it began. Pointers work while the game is paused.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// The held pointer left the rectangle.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Wherever it is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released inside, and no scroll view took it over.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// Gives when pressed, sounds, and calls its action. Fields::OnClick is the short way to connect one.
class Button : public Component, public PointerHandler {
public:
    void Bind(Fields& field) override;

    /// Replaces the action. It is not called once `listener` is gone, so it may capture that component's `this`.
    void SetAction(Component& listener, std::function<void()> action);

    /// Otherwise it is dimmed, and swallows presses.
    bool interactable = true;
    /// No pressed look and no sound: for dimmers and other tap areas.
    bool quiet = false;
    AudioClip sound;
};

/// One line of typed text, shown in its `label`; with input methods for Chinese.
class InputField : public Component, public PointerHandler {
public:
    /// Fields: `label`, `placeholder` (optional; shown while empty), `text`, `masked`, `digitsOnly`, `maxLength`.
    void Bind(Fields& field) override;

    void Focus();

    std::string text;
    bool masked = false;
    bool digitsOnly = false;
    int maxLength = 0;  ///< In characters; 0 is any.
};

/// Shows its `content`, a child anchored at the top or left, clipped to its own rectangle. It scrolls by drag (also
/// one that began on a button inside), by wheel and with inertia, and shows a thin bar while there is more to see.
class ScrollView : public Component, public PointerHandler {
public:
    void Bind(Fields& field) override;

    /// 0 is the top or left end, 1 the other.
    float Progress() const;
    void SetProgress(float share);
    /// Scrolls as little as needed.
    void Reveal(const Widget& inside);

    Ref<Widget> content;
    bool horizontal = false;
};

NAMED_ENUM(Direction, Down, Right, Up, Left);

/// Lines up its active children, each at its own size, as a row, a column or a grid.
class Stack : public Component {
public:
    void Bind(Fields& field) override;

    Direction direction = Direction::Down;
    /// When not 0, a new line begins after that many children.
    int perLine = 0;
    Vec2 spacing{0};
    Vec2 padding{0};
    Align align = Align::TopLeft;
    /// Resizes its own widget around the children, on the axes that do not stretch.
    bool fit = false;
};

}  // namespace engine
