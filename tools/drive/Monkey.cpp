#include "drive/Driver.h"
#include "drive/View.h"
#include "drive/Vocabulary.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"

namespace drive {
namespace {

using engine::Key;
using engine::Vec2;

constexpr float kLongestPause = 0.5f;
constexpr float kLongestWalk = 2;
constexpr Key kWalkingKeys[] = {Key::W, Key::A, Key::S, Key::D};
constexpr Key kOtherKeys[] = {Key::Escape, Key::Enter, Key::Tab, Key::Backspace};
constexpr const char* kTypedTexts[] = {"a", "007", "荒野", "<b>'\",;|%{}", " "};

/// Plays without sense or pity, to find what breaks.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver) {}

    void Act() {
        struct Habit {
            int share;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {{55, &Monkey::TapButton}, {8, &Monkey::TapAnywhere}, {12, &Monkey::Drag},
                                            {17, &Monkey::Walk},      {4, &Monkey::PressKey},    {4, &Monkey::Type}};
        auto roll = static_cast<int>(driver.Dice()() % 100);
        const Habit* habit = kHabits;
        while ((roll -= habit->share) >= 0) ++habit;
        (this->*habit->act)();
        driver.Wait(UpTo(kLongestPause));
        driver.GetEngine().Compose();
    }

private:
    float UpTo(float limit) { return std::uniform_real_distribution<float>(0, limit)(driver.Dice()); }
    auto OneOf(const auto& choices) { return choices[driver.Dice()() % std::size(choices)]; }
    Vec2 Anywhere() { return {UpTo(engine::Screen::Size().x), UpTo(engine::Screen::Size().y)}; }
    Vec2 SomeButton() {
        const std::vector<Vec2> buttons = View::ReachableButtons();
        return buttons.empty() ? Anywhere() : OneOf(buttons);
    }

    void TapButton() { driver.Tap(SomeButton()); }
    void TapAnywhere() { driver.Tap(Anywhere()); }
    void Type() { driver.Send({.type = engine::InputEvent::Type::Text, .text = OneOf(kTypedTexts)}); }

    /// With a second finger tapping meanwhile.
    void Drag() {
        const int pointer = driver.FreePointer();
        driver.Press(SomeButton(), pointer);
        const Vec2 destination = Anywhere();
        driver.MoveTo(destination, UpTo(kLongestPause), pointer);
        TapButton();
        driver.Release(pointer);
    }

    void Walk() {
        const Key key = OneOf(kWalkingKeys);
        driver.SetKey(key, true);
        driver.Wait(UpTo(kLongestWalk));
        driver.SetKey(key, false);
    }

    void PressKey() {
        const Key key = OneOf(kOtherKeys);
        driver.SetKey(key, true);
        driver.SetKey(key, false);
    }

    Driver& driver;
};

}  // namespace

void AddMonkeyCommand(Vocabulary& vocabulary) {
    vocabulary.commands["monkey"] = [](Driver& driver, Words& words) {
        const double end = engine::Time::RealNow() + words.Number();
        for (Monkey monkey(driver); engine::Time::RealNow() < end;) monkey.Act();
    };
}

}  // namespace drive
