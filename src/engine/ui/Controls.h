#pragma once

#include <functional>
#include <string>

#include "engine/Enum.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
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
    /// Wherever it is by then. Also when the handler is hidden or destroyed, or a scroll view takes the drag over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released inside, and no scroll view took it over.
    virtual void OnClick(const PointerEvent&) {}
    /// True keeps a scroll view around it from taking over a drag along the way it scrolls.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerHandler() = default;
};

/// Gives when pressed, sounds, and calls its action. Fields::OnClick is the short way to connect one.
class Button : public Component, public PointerHandler {
public:
    void Bind(Fields& field) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    /// How far it is pushed in, from 0 to 1.
    float Depth() const;
    /// A pointer went down on it and is still over it.
    bool IsHeld() const { return held; }
    /// Replaces the action. It is not called once `listener` is gone, so it may capture that component's `this`.
    void SetAction(Component& listener, std::function<void()> action);

    /// Otherwise it is dimmed, and swallows presses.
    bool interactable = true;
    /// No pressed look and no sound: for dimmers and other tap areas.
    bool quiet = false;
    /// Enter clicks it while it is shown and nothing covers it: the Yes or OK of a board.
    bool confirms = false;
    /// Interface::Cancel clicks it while it is shown and nothing covers it: the close, No or Resume of a board.
    bool cancels = false;
    /// The usual click, unless the template names another; `none` where the action makes its own sound.
    AudioClip sound;

private:
    void SetHeld(bool value);

    Ref<Component> listener;
    std::function<void()> action;
    bool held = false;
    double springsBackUntil = 0;
};

/// One line of typed text, shown in its `label`; with input methods for Chinese.
class InputField : public Component, public PointerHandler {
public:
    /// Fields: `label`, `placeholder` (optional; shown while empty), `text`, `masked`, `digitsOnly`, `maxLength`.
    void Bind(Fields& field) override;

    void OnClick(const PointerEvent& event) override;
    void OnDisable() override;

    /// Takes the keyboard, until Enter, Escape or a press elsewhere.
    void Focus();
    static Ref<InputField> Focused() { return focused; }
    static void Unfocus();

    // For the Interface.
    void Edit(const InputEvent& event);
    /// Puts as much of the text around the caret as fits into the label.
    void Show();
    void DrawCaret(DrawList& list, Color tint) const;

    std::string text;
    bool masked = false;
    bool digitsOnly = false;
    int maxLength = 0;  ///< In characters; 0 is any.

private:
    void Insert(std::u32string& characters, std::string_view typed);
    void Press(std::u32string& characters, Key key);
    float WidthOf(std::u32string_view characters) const;

    static inline Ref<InputField> focused;

    Ref<Text> label;
    Ref<Object> placeholder;
    std::string composition;  ///< What the input method has not committed yet.
    size_t caret = 0;         ///< In characters.
    size_t firstShown = 0;
    float caretOffset = 0;  ///< From the label's left edge.
    double lastEdit = 0;
};

/// Shows its `content`, a child anchored at the top or left, clipped to its own rectangle. It scrolls by drag (also
/// one that began on a button inside), by wheel and with inertia, and shows a thin bar while there is more to see.
class ScrollView : public Component, public PointerHandler {
public:
    void Bind(Fields& field) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;

    bool CanScroll() const;
    /// Towards the far end, in canvas units.
    void ScrollBy(float distance);
    /// 0 is the top or left end, 1 the other.
    float Progress() const;
    void SetProgress(float share);
    /// Scrolls as little as needed.
    void Reveal(const Widget& inside);

    // For the Interface.
    void KeepInRange(Vec2 viewSize);
    void DrawBar(DrawList& list, const Element& element) const;

    Ref<Widget> content;
    bool horizontal = false;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    /// The share of a screen movement that leads towards the far end.
    float Forward(Vec2 contentMovement) const { return horizontal ? -contentMovement.x : contentMovement.y; }
    Vec2 ViewSize() const;
    float Range(Vec2 viewSize) const;
    float Offset(Vec2 viewSize) const;
    void SetOffset(Vec2 viewSize, float offset);

    std::optional<int> heldBy;
    float draggedThisFrame = 0;
    float speed = 0;
};

NAMED_ENUM(Direction, Down, Right, Up, Left);

/// Lines up its active children, each at its own size, as a row, a column or a grid.
class Stack : public Component {
public:
    void Bind(Fields& field) override;
    /// Moves the children, whose sizes are settled. `widget` is its own, if it has one.
    void Arrange(Widget* widget, Vec2 parentSize) const;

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
