/*
 * Turns script words into pointer, key, wheel, text and signal input, and enters them in the
 * vocabulary's commands. A handler reads its operands from Words in the order they are written and
 * hands the result to the Driver. What lasts between commands is kept by the Driver: a pointer
 * that `hold` puts down without a duration stays down for `move` to drag and `release` to lift.
 */
#include <csignal>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "engine/platform/StopSignals.h"
#include "engine/ui/Controls.h"

namespace drive {
namespace {

using engine::Key;
using engine::Vec2;
using EventType = engine::InputEvent::Type;

constexpr float kDragSeconds = 0.2f;

/// "to TARGET" or "by DX DY".
Vec2 ReadDestination(Driver& driver, Words& words, Vec2 from) {
    // Relative to the pointer: `by 30 0` from (100, 200) leads to (130, 200).
    if (words.Accept("by")) return from + Vec2{words.Number(), words.Number()};
    if (words.Accept("to")) return driver.AimAt(words);
    throw Failure("say 'to' a target or 'by' two numbers");
}

float ReadDuration(Words& words, float otherwise) {
    return words.Accept("for") ? words.Number() : otherwise;
}

/// The pointer that `hold` put down last.
int LatestPointer(const Driver& driver) {
    // Relies on pointers being numbered in the order they go down: with 0 and 1 held the free one
    // is 2, so the latest is 1.
    return driver.FreePointer() - 1;
}

void Hold(Driver& driver, Words& words) {
    // Kept from before the press, because FreePointer names another one afterwards.
    const int pointer = driver.FreePointer();
    driver.Press(driver.AimAt(words), pointer);
    if (!words.Accept("for")) return;
    driver.Wait(words.Number());
    driver.Release(pointer);
}

void Move(Driver& driver, Words& words) {
    const int pointer = LatestPointer(driver);
    const Vec2 destination = ReadDestination(driver, words, driver.PointerPosition(pointer));
    driver.MoveTo(destination, kDragSeconds, pointer);
}

void Drag(Driver& driver, Words& words) {
    const int pointer = driver.FreePointer();
    driver.Press(driver.AimAt(words), pointer);
    // Move finds the pointer by itself: the one just pressed is now the latest.
    Move(driver, words);
    driver.Wait(ReadDuration(words, 0));
    driver.Release(pointer);
}

void PressKey(Driver& driver, Words& words) {
    const auto key = ReadEnum<Key>(words);
    driver.SetKey(key, true);
    driver.Wait(ReadDuration(words, 0) - Driver::kFrameSeconds);
    driver.SetKey(key, false);
}

void Type(Driver& driver, Words& words) {
    // Fails here so that a script does not type into nothing and carry on.
    if (!engine::InputField::Focused()) throw Failure("no field has the keyboard; tap one first");
    driver.Send({.type = EventType::Text, .text = words.Text()});
}

void Wheel(Driver& driver, Words& words) {
    driver.Send({.type = EventType::Wheel, .position = driver.AimAt(words), .wheel = words.Number()});
}

/// As a shutdown or Ctrl+C in a terminal: a real signal, caught as the program's own loop catches it.
void Signal(Driver& driver, Words& words) {
    const std::string& name = words.Text();
    if (name != "TERM" && name != "INT") throw Failure("say TERM or INT");
    // Must come before the raise: the default action of both signals ends the process.
    engine::StopSignals::Catch();
    std::raise(name == "TERM" ? SIGTERM : SIGINT);
    driver.Frame();
}

}  // namespace

void AddInputCommands(Vocabulary& vocabulary) {
    // Unlike assignment through [], insert leaves a command that already has the name as it is.
    vocabulary.commands.insert({
        {"tap", [](Driver& driver, Words& words) { driver.Tap(driver.AimAt(words)); }},
        {"hold", Hold},
        {"move", Move},
        {"release", [](Driver& driver, Words&) { driver.Release(LatestPointer(driver)); }},
        {"drag", Drag},
        {"wheel", Wheel},
        {"key", PressKey},
        {"keydown", [](Driver& driver, Words& words) { driver.SetKey(ReadEnum<Key>(words), true); }},
        {"keyup", [](Driver& driver, Words& words) { driver.SetKey(ReadEnum<Key>(words), false); }},
        {"type", Type},
        {"close", [](Driver& driver, Words&) { driver.CloseWindow(); }},
        {"signal", Signal},
    });
}

}  // namespace drive
