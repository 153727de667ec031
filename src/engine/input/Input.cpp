/*
 * Queues events and turns them, once a frame, into the state that the query functions read.
 * BeginFrame drops the last frame's edges, offers each event to Interface, and then has NoteKey
 * and NotePointer record it, knowing whether it was taken. Keys that are down and the world's
 * pointer last from frame to frame. The shared `state` has no lock, so sending and asking belong
 * on one thread.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Interface.h"

namespace engine::Input {
namespace {

using KeySet = std::bitset<32>;

/// What holds for one frame only.
struct Edges {
    KeySet keysPressed;
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool anyPointerPressed = false;
    bool focusGained = false;
};

struct State {
    std::vector<InputEvent> queue;
    KeySet keysDown;
    /// Includes those that a text field took, so that their repeats do not become presses once it lets go.
    KeySet keysHeld;
    std::optional<int> worldPointer;
    Vec2 worldPosition{0};
    Edges edges;
} state;

std::function<bool()> closeHandler;

size_t IndexOf(Key key) {
    return static_cast<size_t>(key);
}

void NoteKey(const InputEvent& event, bool taken) {
    const size_t key = IndexOf(event.key);
    if (event.type == InputEvent::Type::KeyUp) {
        state.keysDown[key] = state.keysHeld[key] = false;
    } else if (!state.keysHeld[key]) {
        state.keysHeld[key] = true;
        if (!taken) state.keysDown[key] = state.edges.keysPressed[key] = true;
    }
}

void NotePointer(const InputEvent& event, bool taken) {
    if (event.type == InputEvent::Type::PointerDown) {
        state.edges.anyPointerPressed = true;
        if (taken) return;
        // The newest press wins: if finger 2 lands while finger 1 is down, the later moves and
        // release of finger 1 are ignored.
        state.worldPointer = event.pointer;
        state.edges.pointerPressed = true;
    }
    // Without a press there is no world pointer, so mere hovering does not move the position.
    // Moves and releases count even when taken, so a press that ends over the interface is still
    // released.
    if (state.worldPointer != event.pointer) return;
    state.worldPosition = event.position;
    if (event.type == InputEvent::Type::PointerUp) {
        state.worldPointer.reset();
        state.edges.pointerReleased = true;
    }
}

float Axis(Key less, Key alsoLess, Key more, Key alsoMore) {
    // Opposite keys cancel out, while two keys for the same direction still count as 1.
    return static_cast<float>((IsKeyDown(more) || IsKeyDown(alsoMore)) - (IsKeyDown(less) || IsKeyDown(alsoLess)));
}

}  // namespace

// A press that is over within its frame still counts as down for that frame.
bool IsKeyDown(Key key) {
    return state.keysDown[IndexOf(key)] || WasKeyPressed(key);
}

bool WasKeyPressed(Key key) {
    return state.edges.keysPressed[IndexOf(key)];
}

Vec2 MoveAxes() {
    if (InputField::Focused()) return Vec2(0);
    return {Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)};
}

bool WasPointerPressed() {
    return state.edges.pointerPressed;
}

bool IsPointerDown() {
    return state.worldPointer || state.edges.pointerPressed;
}

bool WasPointerReleased() {
    return state.edges.pointerReleased;
}

Vec2 PointerPosition() {
    return state.worldPosition;
}

bool WasFocusGained() {
    return state.edges.focusGained;
}

bool WasAnyPointerPressed() {
    return state.edges.anyPointerPressed;
}

void OnClose(std::function<bool()> asksFirst) {
    closeHandler = std::move(asksFirst);
}

bool AskToClose() {
    // Without a handler this is false, and the game ends.
    return closeHandler && closeHandler();
}

void Send(InputEvent event) {
    state.queue.push_back(std::move(event));
}

void BeginFrame() {
    using enum InputEvent::Type;
    state.edges = {};
    // The queue is emptied first, so an event sent while these are handled waits for the next
    // frame.
    for (const InputEvent& event : std::exchange(state.queue, {})) {
        state.edges.focusGained |= event.type == FocusGained;
        const bool taken = Interface::Handle(event);
        if (event.type == KeyDown || event.type == KeyUp) NoteKey(event, taken);
        if (event.type == PointerDown || event.type == PointerMove || event.type == PointerUp)
            NotePointer(event, taken);
    }
}

void Reset() {
    state = {};
    closeHandler = nullptr;
}

}  // namespace engine::Input
