/*
 * Registers the script words that check and report on the game: a set-up, commands, conditions and
 * values, all put into the tables of a Vocabulary. Driver::Run finds a handler there by its first
 * word, and the handler takes its own arguments off the same Words. The commands that test
 * something go back through Vocabulary::Get, so they accept any condition in the tables. A check
 * that does not hold throws Failure.
 */
#include <algorithm>

#include <SDL.h>
#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/View.h"
#include "drive/Vocabulary.h"
#include "engine/Engine.h"
#include "engine/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace drive {
namespace {

constexpr float kDefaultPatience = 10;

std::string WithFinding(const std::string& complaint, const std::string& seen) {
    return seen.empty() ? complaint : complaint + "; " + seen;
}

void Expect(Driver&, Words& words) {
    std::string seen;
    if (!Vocabulary::Get().Holds(words, seen)) throw Failure(WithFinding("that is not so", seen));
}

void Until(Driver& driver, Words& words) {
    // Holds uses up the words it reads, so this copy keeps the place where the condition starts
    // and each poll can read it afresh.
    const Words condition = words;
    std::string seen;
    // Called only to move past the condition, to where "within" may stand; its answer is dropped,
    // since WaitUntil asks again before the first frame.
    Vocabulary::Get().Holds(words, seen);
    // Game time: "within 3" allows 150 frames of 0.02 s, and the default allows 500.
    const float seconds = words.Accept("within") ? words.Number() : kDefaultPatience;
    const auto holds = [&] {
        Words again = condition;
        return Vocabulary::Get().Holds(again, seen);
    };
    if (!driver.WaitUntil(holds, seconds)) throw Failure(WithFinding(fmt::format("not so within {} s", seconds), seen));
}

// The condition is read first, whatever its length, and all that follows "then" is one command for
// Driver::Run, which may be another "if". That command is looked up only when the condition holds.
void If(Driver& driver, Words& words) {
    std::string seen;
    const bool holds = Vocabulary::Get().Holds(words, seen);
    if (!words.Accept("then") || words.AtEnd()) throw Failure("say 'then' and a command");
    const Line command{.words = words.Rest()};
    if (holds) driver.Run(command);
}

void Print(Driver&, Words& words) {
    while (!words.AtEnd()) {
        const Word& word = words.Peek();
        if (word.quoted) {
            fmt::print("{}\n", words.Text());
        } else {
            // Read takes the value's name along with any argument, but the label is the name
            // alone: "print count Wolf" prints "count = 2" if two are active.
            fmt::print("{} = {}\n", word.text, Vocabulary::Get().Read(words).value_or("(not in the scene)"));
        }
    }
}

void PrintTree(const engine::Object& object, int depth) {
    std::vector<std::string> types;
    for (const auto& owned : object.Components()) {
        const engine::Component& component = *owned;
        types.push_back(engine::TypeName(typeid(component)));
    }
    // An empty text padded to twice the depth makes the indent, so an object at depth 3 starts
    // after six spaces.
    fmt::print("{:{}}{}{} [{}]\n", "", 2 * depth, object.name, object.IsActiveSelf() ? "" : " (inactive)",
               fmt::join(types, " "));
    for (const engine::Ref<engine::Object>& child : object.Children()) PrintTree(*child, depth + 1);
}

void Tree(Driver&, Words& words) {
    for (const auto& object : words.AtEnd() ? engine::Scenes::Roots() : View::Named(words.Text()))
        PrintTree(*object, 0);
}

// As a set-up this runs without Driver::Run waiting for a first scene, so a script can open
// straight in the scene it names.
void LoadScene(Driver& driver, Words& words) {
    engine::Scenes::Load(words.Text());
    driver.AwaitScene();
}

/// The game's window, in a run with a real one.
SDL_Window* ShownWindow() {
    // SDL numbers windows from 1, so this is the first one created.
    SDL_Window* window = SDL_GetWindowFromID(1);
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN)) throw Failure("there is no window on a screen");
    return window;
}

/// Its frame too, within what the screen's panels leave free.
bool IsWindowOnScreen() {
    SDL_Window* window = ShownWindow();
    SDL_Rect usable, place;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable);
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    // SDL gives the place and size without the frame, so the borders are added on each side. With
    // a usable area from y = 30, a window at y = 50 with a 28-pixel title bar starts at 22 and
    // does not fit.
    return place.x - left >= usable.x && place.y - top >= usable.y &&
           place.x + place.w + right <= usable.x + usable.w && place.y + place.h + bottom <= usable.y + usable.h;
}

std::string DescribeWindow(Words&) {
    SDL_Window* window = ShownWindow();
    SDL_Rect place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    return fmt::format("{}x{}+{}+{}", place.w, place.h, place.x, place.y);
}

std::string CountActive(Words& words) {
    return std::to_string(
        std::ranges::count_if(View::Named(words.Text()), [](auto object) { return object->IsActive(); }));
}

}  // namespace

// The tables are separate, so one word can serve in several: "scene" loads as a set-up and
// compares names as a condition.
void AddCheckingCommands(Vocabulary& vocabulary) {
    vocabulary.setUps.insert({"scene", LoadScene});
    vocabulary.commands.insert({
        {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Number()); }},
        {"expect", Expect},
        {"until", Until},
        {"if", If},
        {"print", Print},
        {"dump", [](Driver&, Words&) { fmt::print("{}", View::Describe()); }},
        {"tree", Tree},
        {"screenshot",
         [](Driver& driver, Words& words) { fmt::print("{}\n", driver.Screenshot(words.Text()).string()); }},
    });
    // The two window conditions throw Failure when no window is shown, rather than being false.
    vocabulary.conditions.insert({
        {"text", [](Words& words) { return View::ShowsText(words.Text()); }},
        {"visible", [](Words& words) { return View::IsVisible(words.Text()); }},
        {"hidden", [](Words& words) { return !View::IsVisible(words.Text()); }},
        {"exists", [](Words& words) { return static_cast<bool>(View::First(words.Text())); }},
        {"scene", [](Words& words) { return engine::Scenes::Current() == words.Text(); }},
        {"quitting", [](Words&) { return engine::IsQuitting(); }},
        {"windowOnScreen", [](Words&) { return IsWindowOnScreen(); }},
        {"fullscreen", [](Words&) { return (SDL_GetWindowFlags(ShownWindow()) & SDL_WINDOW_FULLSCREEN) != 0; }},
    });
    vocabulary.values.insert({
        {"count", CountActive},
        {"window", DescribeWindow},
        {"timeScale", [](Words&) { return engine::FormatFloat(engine::Time::Scale()); }},
        {"openedUrl", [](Words&) { return engine::Platform::LastOpenedUrl(); }},
        {"sharedText", [](Words&) { return engine::Platform::LastSharedText(); }},
    });
}

}  // namespace drive
