#include <set>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/View.h"
#include "drive/Vocabulary.h"
#include "drive/Walking.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Element.h"
#include "player/PeoplePlayer.h"

namespace drive {
namespace {

using engine::Key;
using engine::Vec2;

constexpr float kLongestPause = 0.5f;
constexpr float kLongestWalk = 2;
constexpr float kStickTilt = 40;
constexpr Key kWalkingKeys[] = {Key::W, Key::A, Key::S, Key::D};
constexpr Key kOtherKeys[] = {Key::Escape, Key::Enter, Key::Tab, Key::Backspace};
constexpr const char* kTypedTexts[] = {"a", "007", "荒野", "<b>'\",;|%{}", " "};

using Names = std::set<std::string>;

/// Fails a game that no input gets going again.
class Watchdog {
public:
    void Check() {
        const auto player = PeoplePlayer::instance;
        const bool inLevel = player && !player->IsTitleFigure();
        Expect("no button could be reached", !View::ReachableButtons().empty());
        Expect("time stood still", engine::Time::Scale() > 0);
        Expect("the player was busy", !inLevel || IsIdle());
        Expect("the player did not move", !inLevel || std::exchange(lastPlace, Here()) != Here());
    }

private:
    static constexpr double kPatienceSeconds = 180;

    void Expect(const std::string& complaint, bool isWell) {
        const double now = engine::Time::RealNow();
        double& lastWell = lastWellByComplaint.try_emplace(complaint, now).first->second;
        if (isWell) lastWell = now;
        if (now - lastWell > kPatienceSeconds) throw Failure(fmt::format("{} for {} s", complaint, kPatienceSeconds));
    }

    std::map<std::string, double> lastWellByComplaint;
    Vec2 lastPlace{0};
};

/// Plays without sense or pity, to find what breaks.
class Monkey {
public:
    Monkey(Driver& driver, Names shunned) : driver(driver), shunned(std::move(shunned)) {}

    void Act() {
        struct Habit {
            int share;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {{55, &Monkey::TapButton}, {8, &Monkey::TapAnywhere}, {12, &Monkey::Drag},
                                            {9, &Monkey::Walk},       {8, &Monkey::PushStick},   {4, &Monkey::PressKey},
                                            {4, &Monkey::Type}};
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

    /// Curious: the less often it has tried a button, the likelier it is, so that it gets beyond the ever-present ones.
    Vec2 SomeButton() {
        const std::vector<View::Button> buttons = View::ReachableButtons();
        if (buttons.empty()) return Anywhere();
        std::vector<double> weights;
        for (const View::Button& button : buttons) weights.push_back(1.0 / (1 + timesTried[button.name]));
        const View::Button& chosen = buttons[std::discrete_distribution(weights.begin(), weights.end())(driver.Dice())];
        ++timesTried[chosen.name];
        return chosen.point;
    }

    bool IsShunned(Vec2 point) const {
        const engine::Ref<engine::Object> control = engine::Element::At(point);
        return control && shunned.contains(control->name);
    }

    void Tap(Vec2 point) {
        if (!IsShunned(point)) driver.Tap(point);
    }

    void TapButton() { Tap(SomeButton()); }
    void TapAnywhere() { Tap(Anywhere()); }
    void Type() { driver.Send({.type = engine::InputEvent::Type::Text, .text = OneOf(kTypedTexts)}); }

    /// With a second finger tapping meanwhile.
    void Drag() {
        const Vec2 start = SomeButton();
        if (IsShunned(start)) return;
        const int pointer = driver.FreePointer();
        driver.Press(start, pointer);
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

    void PushStick() {
        const std::optional<Vec2> stick = View::AimAt({"Stick"}).point;
        if (!stick) return;
        const int pointer = driver.FreePointer();
        driver.Press(*stick, pointer);
        driver.MoveTo(*stick + Vec2{UpTo(2 * kStickTilt), UpTo(2 * kStickTilt)} - kStickTilt, 0, pointer);
        driver.Wait(UpTo(kLongestWalk));
        driver.Release(pointer);
    }

    void PressKey() {
        const Key key = OneOf(kOtherKeys);
        driver.SetKey(key, true);
        driver.SetKey(key, false);
    }

    Driver& driver;
    Names shunned;
    std::map<std::string, int> timesTried;
};

void RunMonkey(Driver& driver, Words& words) {
    const double end = engine::Time::RealNow() + words.Number();
    Names shunned;
    if (words.Accept("avoiding")) {
        while (!words.AtEnd()) shunned.insert(words.Text());
    }
    Monkey monkey(driver, std::move(shunned));
    for (Watchdog watchdog; engine::Time::RealNow() < end; watchdog.Check()) monkey.Act();
}

}  // namespace

void AddMonkeyCommand(Vocabulary& vocabulary) {
    vocabulary.commands["monkey"] = RunMonkey;
}

}  // namespace drive
