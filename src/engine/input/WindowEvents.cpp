// Turns what the window reports into InputEvents.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/raster/Display.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Placement.h"

namespace engine::Input {
namespace {

using Type = InputEvent::Type;

// Several scancodes may share a Key. NoteKey follows Keys and not scancodes, so letting go of one
// Enter ends Enter even while the other is held.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_F11, Key::F11},
};

/// The finger at index i is pointer i + 1.
std::vector<std::optional<SDL_FingerID>> fingers;

Vec2 SizeOf(SDL_Window* window) {
    int width = static_cast<int>(Screen::Size().x), height = static_cast<int>(Screen::kHeight);
    if (window) SDL_GetWindowSize(window, &width, &height);
    // At least 1 each way, because callers divide by it. With no window the canvas size stands in.
    return glm::max(Vec2(width, height), 1.f);
}

/// From shares of the window, measured from its top left.
Vec2 ToCanvas(Uint32 windowId, Vec2 share) {
    // The canvas fills the window's width but perhaps only a share of its height, centred. With a
    // share of 0.5, a point a quarter down the window is 0.5 above the middle and so at 1.0, the
    // canvas's top; one at 0.1 gives 1.3, on the bar. The subtraction also turns y upwards.
    const float aboveMiddle = (0.5f - share.y) / Display::CanvasShare(SizeOf(SDL_GetWindowFromID(windowId)));
    return Vec2(share.x, 0.5f + aboveMiddle) * Screen::Size();
}

Vec2 ToCanvas(Uint32 windowId, int x, int y) {
    return ToCanvas(windowId, Vec2(x, y) / SizeOf(SDL_GetWindowFromID(windowId)));
}

/// A press on the bars of a narrow window would pass every dimmer and reach a part of the world that is not shown.
void SendPointer(Type type, int pointer, Vec2 position) {
    // Only presses are refused; moves and releases pass, so a drag that leaves the canvas can
    // still end.
    if (type == Type::PointerDown && (position.y < 0 || position.y > Screen::kHeight)) return;
    Send({.type = type, .pointer = pointer, .position = position});
}

// SDL echoes touches as mouse events, and may do the reverse; only the originals count.
template <class MouseEvent>
void SendMouse(Type type, const MouseEvent& mouse) {
    if (mouse.which != SDL_TOUCH_MOUSEID) SendPointer(type, 0, ToCanvas(mouse.windowID, mouse.x, mouse.y));
}

void SendMouseButton(Type type, const SDL_MouseButtonEvent& mouse) {
    if (mouse.button == SDL_BUTTON_LEFT) SendMouse(type, mouse);
}

void SendWheel(const SDL_MouseWheelEvent& wheel) {
    // Both wheel directions become one number, in which scrolling right counts like scrolling
    // down.
    Send({.type = Type::Wheel,
          .position = ToCanvas(wheel.windowID, wheel.mouseX, wheel.mouseY),
          .wheel = wheel.preciseY - wheel.preciseX});
}

void SendFinger(Type type, const SDL_TouchFingerEvent& touch) {
    // An indirect device, such as a touchpad, does not report places in the window.
    if (touch.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto slot = std::ranges::find(fingers, std::optional(touch.fingerId));
    if (slot == fingers.end()) {
        // A move or release of a finger whose press was never seen has no pointer to belong to.
        if (type != Type::PointerDown) return;
        // The lowest free place is reused: with fingers 1 and 2 down, lifting the first makes the
        // next one pointer 1 again.
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    *slot = type == Type::PointerUp ? std::nullopt : std::optional(touch.fingerId);
    // The slot may have just been freed, but its index still names the pointer that goes up.
    SendPointer(type, static_cast<int>(slot - fingers.begin()) + 1, ToCanvas(touch.windowID, {touch.x, touch.y}));
}

void SendKey(Type type, const SDL_KeyboardEvent& event) {
    const SDL_Keysym& pressed = event.keysym;
    // Pasting arrives as ordinary text, and only while a field can take it. It goes by the letter
    // V of the layout, not by its place on the keyboard.
    if (type == Type::KeyDown && pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && InputField::Focused()) {
        char* clipboard = SDL_GetClipboardText();
        Send({.type = Type::Text, .text = clipboard});
        // SDL owns the allocation, so it is freed with SDL_free, after the event has made its own
        // string of it.
        SDL_free(clipboard);
    }
    const bool altEnter = pressed.scancode == SDL_SCANCODE_RETURN && (pressed.mod & KMOD_ALT);
    // Repeats are left out, or holding the keys would switch back and forth.
    if (type == Type::KeyDown && !event.repeat && (altEnter || pressed.scancode == SDL_SCANCODE_F11)) {
        Screen::ToggleFullscreen();
    }
    if (altEnter) return;
    for (const auto& [scancode, key] : kKeys) {
        // Repeats are sent on as further KeyDown events; NoteKey ignores them, but Interface gets
        // to see each one.
        if (scancode == pressed.scancode) Send({.type = type, .key = key});
    }
}

void Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return SendMouseButton(Type::PointerDown, event.button);
        case SDL_MOUSEBUTTONUP: return SendMouseButton(Type::PointerUp, event.button);
        case SDL_MOUSEMOTION: return SendMouse(Type::PointerMove, event.motion);
        case SDL_MOUSEWHEEL: return SendWheel(event.wheel);
        case SDL_FINGERDOWN: return SendFinger(Type::PointerDown, event.tfinger);
        case SDL_FINGERMOTION: return SendFinger(Type::PointerMove, event.tfinger);
        case SDL_FINGERUP: return SendFinger(Type::PointerUp, event.tfinger);
        case SDL_KEYDOWN: return SendKey(Type::KeyDown, event.key);
        case SDL_KEYUP: return SendKey(Type::KeyUp, event.key);
        case SDL_TEXTINPUT: return Send({.type = Type::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Send({.type = Type::Composition, .text = event.edit.text});
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return Screen::Repaint();
        case SDL_WINDOWEVENT:
            // Shown, uncovered, resized or moved to another screen, it may have lost its picture.
            Screen::Repaint();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Send({.type = Type::FocusGained});
    }
}

/// The input method is on only while a field has the keyboard; otherwise it would swallow the walking keys.
void FollowFocus() {
    const Ref<InputField> field = InputField::Focused();
    // Compared with SDL's own state and not a remembered one, so text input that was switched on
    // elsewhere is switched off too.
    if (static_cast<bool>(field) != static_cast<bool>(SDL_IsTextInputActive())) {
        field ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    static Ref<InputField> announced;
    // The area is told once for each change of focus. Losing it is remembered as well, so coming
    // back to the same field tells it again.
    if (std::exchange(announced, field) == field || !field) return;
    const Rect area = Placement::Of(field->Owner()).ScreenRect();
    const Vec2 window = SizeOf(SDL_GetKeyboardFocus());
    const float scale = window.x / Screen::Size().x;
    // Back from canvas units, with y up, to window units, with y down. A top edge at the canvas's
    // middle gives window.y / 2, and higher edges give less. One scale serves both directions, as
    // only the height can have bars.
    const glm::ivec2 corner(area.min.x * scale, window.y / 2 + (Screen::kHeight / 2 - area.max.y) * scale);
    const glm::ivec2 size = area.Size() * scale;
    const SDL_Rect inWindow{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&inWindow);
}

}  // namespace

bool PollWindow() {
    // Without video there is no text input to switch, though events can still be sent by other
    // means.
    if (SDL_WasInit(SDL_INIT_VIDEO)) FollowFocus();
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // One refusal to stay open holds, whatever a later quit event is answered. The loop still
        // runs on, so that SDL's queue is emptied.
        if (event.type == SDL_QUIT) open &= AskToClose();
        Translate(event);
    }
    return open;
}

}  // namespace engine::Input
