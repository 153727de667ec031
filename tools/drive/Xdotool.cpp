/*
 * Turns input events into xdotool commands run through the shell, so that they reach the window by
 * way of the desktop. SendWithXdotool picks the command, and Perform runs it and pumps SDL's
 * events until one of the expected type is queued. Events that take place at a point go through
 * MoveMouse first.
 */
#include "drive/Xdotool.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "drive/Script.h"
#include "engine/render/Screen.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestWait = 30s;
constexpr int kWheelUp = 4, kWheelDown = 5;

// SDL_HasEvent only looks, so the event stays queued for whoever polls next. Pumping belongs on
// the thread that set up SDL's video.
void Perform(const std::string& action, SDL_EventType report) {
    if (std::system(("xdotool " + action).c_str()) != 0) throw Failure("xdotool could not " + action);
    const auto limit = std::chrono::steady_clock::now() + kLongestWait;
    for (SDL_PumpEvents(); !SDL_HasEvent(report); SDL_PumpEvents()) {
        if (std::chrono::steady_clock::now() > limit) throw Failure("the window never heard of " + action);
        std::this_thread::sleep_for(1ms);
    }
}

void MoveMouse(engine::Vec2 point) {
    // Engine heights grow upward and window pixels downward, so a point at height 0 lands on the
    // bottom edge.
    const glm::ivec2 pixel = engine::Vec2(point.x, engine::Screen::kHeight - point.y) * engine::Screen::PixelsPerUnit();
    glm::ivec2 present;
    SDL_GetMouseState(&present.x, &present.y);
    // Without a change of pixel there would be no motion event, and Perform would wait out
    // kLongestWait and throw.
    if (pixel == present) return;
    Perform(fmt::format("search --name Velunder mousemove --window %1 {} {}", pixel.x, pixel.y), SDL_MOUSEMOTION);
}

/// One word for the shell, whatever it holds.
std::string Quoted(std::string_view text) {
    // The shell expands nothing between single quotes, but a quote cannot stand inside them. It
    // closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string KeySymbol(engine::Key key) {
    if (key == engine::Key::Enter) return "Return";
    if (key == engine::Key::Backspace) return "BackSpace";
    std::string name(engine::NameOf(key));
    // X names letter keys in lower case; a capital would stand for the letter with Shift.
    if (name.size() == 1 || key == engine::Key::Space) name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

}  // namespace

void SendWithXdotool(const engine::InputEvent& event) {
    using enum engine::InputEvent::Type;
    if (event.pointer != 0) throw Failure("a mouse has no second finger");
    switch (event.type) {
        case PointerMove: return MoveMouse(event.position);
        case PointerDown: MoveMouse(event.position); return Perform("mousedown 1", SDL_MOUSEBUTTONDOWN);
        case PointerUp: return Perform("mouseup 1", SDL_MOUSEBUTTONUP);
        case KeyDown: return Perform("keydown " + KeySymbol(event.key), SDL_KEYDOWN);
        case KeyUp: return Perform("keyup " + KeySymbol(event.key), SDL_KEYUP);
        // Typed key by key into the window that has the keyboard, as a player types.
        case Text: return Perform("type -- " + Quoted(event.text), SDL_TEXTINPUT);
        // X reports the wheel as buttons 4 and 5, one click a notch. A wheel of -2.6 becomes three
        // clicks of button 5.
        case Wheel:
            MoveMouse(event.position);
            return Perform(fmt::format("click --repeat {} --delay 5 {}", std::lround(std::abs(event.wheel)),
                                       event.wheel > 0 ? kWheelUp : kWheelDown),
                           SDL_MOUSEWHEEL);
        default: throw Failure("only the mouse and the keyboard go through xdotool");
    }
}

}  // namespace drive
