/*
 * Runs the game one fixed step at a time and feeds it input on behalf of a script. Run looks up a
 * line's verb and hands over to its handler, which calls back into the driver's waiting and input
 * methods. These all come down to Frame, the one place where game time moves on, and input gets
 * there through Send. After each frame and each command, a fault that the engine has reported
 * becomes a Failure, unless the options say to keep going.
 */
#include "drive/Driver.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <unistd.h>

#include "app/Application.h"
#include "drive/View.h"
#include "drive/Vocabulary.h"
#include "drive/Xdotool.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "engine/scene/Scenes.h"
#include "level/PlaceManager.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using EventType = engine::InputEvent::Type;

/// How long a target may take to come within reach, such as a board that is still opening.
constexpr float kAimSeconds = 2;
constexpr float kSceneSeconds = 60;
// Looking through /proc takes time, so outside of loading it is done on every tenth frame only.
constexpr int kFramesBetweenThreadChecks = 10;
constexpr auto kLongestThreadWait = 5s;
/// A wait that is about to fail ends in real time, in case the game is waiting for a server.
constexpr int kRealTimeFrames = 25;

// Rounds to the nearest frame, as 0.02 has no exact float and cutting off could lose one: 0.5 s
// gives 25 frames, 0.009 s gives none.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Driver::kFrameSeconds));
}

bool IsAnotherThreadWorking() {
    // If the folder cannot be opened, the loop has nothing to visit and the answer is false, so
    // nobody waits.
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        // The calling thread is itself running while it reads, and would make the answer true each
        // time.
        if (task.path().filename() == std::to_string(gettid())) continue;
        std::string status;
        std::getline(std::ifstream(task.path() / "stat"), status);
        // In Linux's stat line the state follows the thread's name in brackets: R is running, D is
        // a sleep that cannot be interrupted, mostly for the disk. A thread that has ended
        // meanwhile leaves the text empty and counts as idle.
        const bool runningOrOnDisk = status.find(") R ") != status.npos || status.find(") D ") != status.npos;
        if (runningOrOnDisk) return true;
    }
    return false;
}

/// Game time races ahead here, so a save would otherwise seem to take minutes on a busy machine.
void LetOtherThreadsFinish() {
    // Real time, so a thread that never rests delays the game by five seconds at each check
    // instead of stopping it for good.
    const auto limit = std::chrono::steady_clock::now() + kLongestThreadWait;
    while (IsAnotherThreadWorking() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(1ms);
}

// The map is sorted, so a wrong platform is answered with "is none of: android iphone linux".
template <class Value>
Value Choose(const std::string& name, const std::map<std::string, Value>& choices) {
    if (choices.contains(name)) return choices.at(name);
    std::string names;
    for (const auto& choice : choices) names += ' ' + choice.first;
    throw Failure("'" + name + "' is none of:" + names);
}

// A side that is no number becomes 0 and fails the same test as a size of nothing. "1280" has one
// side and "1x2x3" has three, so both are refused too.
void ReadSize(const std::string& text, Options& options) {
    const std::vector<std::string_view> sides = engine::Split(text, "x");
    options.width = engine::ParseInt(sides.front()).value_or(0);
    options.height = engine::ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || options.width <= 0 || options.height <= 0) throw Failure("a size reads like 1280x720");
}

}  // namespace

// The first word decides. False means that no option has this name and nothing was changed, so the
// caller can try the line as something else; a known option with a bad value throws.
bool Options::Read(const Line& line) {
    using enum engine::PlatformKind;
    Words words(line.words);
    if (words.Accept("platform")) {
        platform =
            Choose<engine::PlatformKind>(words.Text(), {{"linux", Linux}, {"android", Android}, {"iphone", IPhone}});
    } else if (words.Accept("language")) {
        locale =
            Choose<std::string>(words.Text(), {{"english", "en_US"}, {"chinese", "zh_CN"}, {"chineseFt", "zh_TW"}});
    } else if (words.Accept("locale")) {
        locale = words.Text();
    } else if (words.Accept("size")) {
        ReadSize(words.Text(), *this);
    } else if (words.Accept("seed")) {
        seed = static_cast<std::uint64_t>(words.Integer());
    } else if (words.Accept("assets")) {
        assetFolders.emplace_back(words.Text());
    } else if (words.Accept("server")) {
        server = words.Text();
    } else if (words.Accept("realtime")) {
        realTime = true;
    } else if (words.Accept("window")) {
        window = true;
        xdotool = words.Accept("xdotool");
    } else {
        return false;
    }
    words.ExpectEnd();
    return true;
}

// The engine's random source is seeded before the Application is made, so that whatever is drawn
// during its start already follows the seed.
Driver::Driver(Options driverOptions) : options(std::move(driverOptions)), dice(options.seed) {
    engine::Random::Seed(options.seed);
    using enum engine::ScreenOptions::Mode;
    application = std::make_unique<Application>(Application::Options{
        .dataFolder = options.dataFolder,
        .screen = {.mode = options.window ? Window : Offscreen,
                   .title = "Velunder",
                   .width = options.width,
                   .height = options.height},
        .platform = options.platform,
        .locale = options.locale,
        .server = options.server,
        .sound = options.window,
        .extraAssetFolders = options.assetFolders,
    });
}

// Defined here, where Application is a complete type, as the unique_ptr needs to delete it; the
// header only declares it.
Driver::~Driver() = default;

void Driver::Run(const Line& line) {
    const Vocabulary& vocabulary = Vocabulary::Get();
    Words words(line.words);
    const std::string& verb = words.Text();
    if (vocabulary.setUps.contains(verb)) {
        vocabulary.setUps.at(verb)(*this, words);
    } else if (vocabulary.commands.contains(verb)) {
        // No frame has run yet, so the first scene must start before a command can act on it.
        // Set-ups skip this.
        if (frames == 0) AwaitScene();
        vocabulary.commands.at(verb)(*this, words);
    } else {
        throw Failure("unknown command '" + verb + "'");
    }
    // A handler must have used up its words, so a surplus one fails the line, though only after
    // the command has run.
    words.ExpectEnd();
    CheckErrors();
}

// The runFrame option replaces the step, the drawing and the pacing, but not the wait for other
// threads or the check for errors.
void Driver::Frame() {
    if (++frames % kFramesBetweenThreadChecks == 0 || engine::Scenes::IsLoading()) LetOtherThreadsFinish();
    if (options.runFrame) {
        options.runFrame(GetEngine());
    } else if (options.window) {
        ShowFrame();
    } else {
        GetEngine().Advance(kFrameSeconds);
        // A save then always takes one frame, so that a seed gives the same game on a busy machine too.
        if (PlaceManager::instance) PlaceManager::instance->WaitForSave();
        if (options.realTime) {
            const auto now = std::chrono::steady_clock::now();
            std::this_thread::sleep_until(frameDue);
            // Counting from the later of the two times drops a delay instead of catching up in a
            // burst. Due at 100 ms and ready at 95, the next is due at 120; ready at 130, it is
            // due at 150.
            frameDue = std::max(frameDue, now) +
                       std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
        }
    }
    CheckErrors();
}

/// A busy machine leaves pictures out, never frames, so the play goes the same way on any.
void Driver::ShowFrame() {
    constexpr int kMostFramesPerPicture = 10;
    if (!engine::Input::PollWindow()) engine::Quit();
    GetEngine().Advance(kFrameSeconds);
    const auto now = std::chrono::steady_clock::now();
    // Draws when ahead of time, and on every tenth frame regardless, so that a machine that is
    // always late still shows something.
    if (now < frameDue || frames % kMostFramesPerPicture == 0) GetEngine().Draw();
    std::this_thread::sleep_until(frameDue);
    frameDue = std::max(frameDue, now) +
               std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
}

void Driver::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame, and 1 s allows 50 frames and 51 tests.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        // The last 25 frames take at least half a second of real time together; a shorter wait
        // sleeps before each of its frames.
        if (left <= kRealTimeFrames) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        Frame();
    }
    return true;
}

// Takes two frames even if nothing is loading. It also brings the frame count above 0, so Run does
// not call it again by itself.
void Driver::AwaitScene() {
    Frame();
    if (!WaitUntil([] { return !engine::Scenes::IsLoading(); }, kSceneSeconds)) throw Failure("the scene never loaded");
    Frame();
}

Vec2 Driver::AimAt(Words& words) {
    // Braces evaluate from left to right, so X is read before Y. Plain numbers are taken as they
    // are, with no test of reach.
    if (words.NextIsNumber()) return {words.Number(), words.Number()};
    const Word& target = words.Next();
    View::Aim aim;
    // Each poll replaces aim, so success gives the target's place in the current frame, and
    // failure names the latest obstacle.
    if (!WaitUntil([&] { return (aim = View::AimAt(target)).point.has_value(); }, kAimSeconds))
        throw Failure(aim.obstacle);
    return *aim.point;
}

void Driver::Press(Vec2 point, int pointer) {
    // Noting the pointer comes first: a second press of a held one throws before any event is
    // sent, and MoveTo and Release rely on the entry.
    if (!heldPointers.emplace(pointer, point).second) throw Failure("that pointer is already held");
    Send({.type = EventType::PointerDown, .pointer = pointer, .position = point});
}

void Driver::MoveTo(Vec2 point, float seconds, int pointer) {
    const Vec2 start = PointerPosition(pointer);
    // Each step sends one event and takes a frame. A move of 0.1 s from x = 0 to 100 stops at 20,
    // 40, 60, 80 and 100; one of 0 s jumps there in a single step.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        heldPointers[pointer] = engine::Lerp(start, point, static_cast<float>(step) / static_cast<float>(steps));
        Send({.type = EventType::PointerMove, .pointer = pointer, .position = heldPointers[pointer]});
    }
}

void Driver::Release(int pointer) {
    // Read before the entry is erased, since the release is reported at the pointer's last place.
    const Vec2 point = PointerPosition(pointer);
    heldPointers.erase(pointer);
    Send({.type = EventType::PointerUp, .pointer = pointer, .position = point});
}

// Uses a free pointer, so a tap works while another is held down. It takes three frames: press,
// release and one more for the game to respond.
void Driver::Tap(Vec2 point) {
    const int pointer = FreePointer();
    Press(point, pointer);
    Release(pointer);
    Frame();
}

void Driver::SetKey(engine::Key key, bool down) {
    Send({.type = down ? EventType::KeyDown : EventType::KeyUp, .key = key});
}

void Driver::CloseWindow() {
    if (options.window) {
        // With a window the request goes through SDL's event queue, which the next frame polls.
        // Without one the game is asked directly, and quits if AskToClose returns false.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    } else if (!engine::Input::AskToClose()) {
        engine::Quit();
    }
    Frame();
}

void Driver::Send(engine::InputEvent event) {
    options.xdotool ? SendWithXdotool(event) : engine::Input::Send(std::move(event));
    // A frame after each event keeps a press and its release from falling into the same one.
    Frame();
}

Vec2 Driver::PointerPosition(int pointer) const {
    if (!heldPointers.contains(pointer)) throw Failure("no pointer is held");
    return heldPointers.at(pointer);
}

int Driver::FreePointer() const {
    int pointer = 0;
    while (heldPointers.contains(pointer)) ++pointer;
    return pointer;
}

std::filesystem::path Driver::Screenshot(const std::filesystem::path& name) {
    // An absolute name replaces the folder, by the rules of path's "/".
    std::filesystem::path file = options.screenshotFolder / name;
    // Appended, not swapped in, so "shop.v2" becomes "shop.v2.png".
    if (file.extension() != ".png") file += ".png";
    std::filesystem::create_directories(file.parent_path());
    GetEngine().SaveScreenshot(file);
    return file;
}

engine::Engine& Driver::GetEngine() {
    return application->Engine();
}

void Driver::CheckErrors() const {
    if (!options.keepGoing && engine::Errors::Count() > 0)
        throw Failure("the game reported: " + engine::Errors::Last());
}

}  // namespace drive
