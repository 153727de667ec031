/*
 * Sends made-up pointer, wheel, key and text events, runs frames, and checks who got them: a
 * control, a plain pointer handler or the game world. Handlers and button actions append their
 * words to one shared string, in the order in which they are called. A test takes that string and
 * empties it, so an expectation covers what was heard since the last one.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Interface.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using enum InputEvent::Type;

// Outlives a single test, which is why the fixture's constructor clears it. The space after each
// word is part of what the tests compare.
std::string heard;

class Pad : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnClick(const PointerEvent&) override { heard += "click "; }
};

class InputTest : public EngineTest {
protected:
    // Counted from the bottom left of the screen. kPad and kButton are the middles of their
    // rectangles, kFirstRow lies 20 below the top of the list, which spans 200 to 300, and kWorld
    // is clear of the controls while the dimmer is off.
    static constexpr Vec2 kPad{50, 50}, kButton{250, 50}, kFirstRow{50, 280}, kField{450, 20}, kWorld{600, 400};

    InputTest() : EngineTest([](ComponentRegistry& registry) { registry.Add<Pad>(); }) {
        heard.clear();
        // The list shows 100 of the 300 units that its rows take, so it can scroll by 200. Until
        // then LastRow hangs below the list's window, from 200 down to 0.
        screen = Make(R"(
Canvas: {}
children:
  Holder: {children: {Pad: {rect: {anchor: BottomLeft, size: 100}, Pad: {}}}}
  Button: {rect: {anchor: BottomLeft, at: [200, 0], size: 100}, Button: {}}
  List:
    rect: {anchor: BottomLeft, at: [0, 200], size: 100}
    ScrollView: {}
    children:
      Content:
        rect: {anchor: FillTop}
        Stack: {fit: true}
        children:
          FirstRow: {rect: {size: [100, 100]}, Button: {}}
          LastRow: {rect: {size: [100, 200]}, Button: {}}
  Field: {extends: Prefab/Widgets/Field, rect: {anchor: BottomLeft, at: [400, 0]}}
  Dimmer: {extends: Prefab/Widgets/Dimmer, active: false}
)");
        for (const Ref<Button>& button : screen->GetAllInChildren<Button>()) {
            button->SetAction(*button, [button] { heard += button->Owner().name + ' '; });
        }
        Frames();
    }

    static void Point(InputEvent::Type type, Vec2 position, int pointer = 0) { Input::Send({type, pointer, position}); }
    // Sends both events before a frame runs, so the press and the release fall into the same frame
    // and neither may swallow the other.
    void Tap(Vec2 position, int pointer = 0) {
        Point(PointerDown, position, pointer);
        Point(PointerUp, position, pointer);
        Frames();
    }
    void Hit(Key key) {
        Input::Send({.type = KeyDown, .key = key});
        Input::Send({.type = KeyUp, .key = key});
        Frames();
    }
    void Write(std::string text, InputEvent::Type type = Text) {
        Input::Send({.type = type, .text = std::move(text)});
        Frames();
    }
    static std::string Heard() { return std::exchange(heard, {}); }

    Ref<Object> screen;
};

TEST_F(InputTest, ATapWithinOneFrameGoesToTheInterfaceOrTheWorldButNeverBoth) {
    Tap(kButton);
    EXPECT_EQ(Heard(), "Button ");
    // This one counts a press that the interface took as well; WasPointerPressed tells just of
    // those that reach the world.
    EXPECT_TRUE(Input::WasAnyPointerPressed());
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasPointerReleased());

    Tap(kWorld);
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased());
    EXPECT_EQ(Input::PointerPosition(), kWorld);
    Frames();
    EXPECT_FALSE(Input::WasPointerPressed() || Input::IsPointerDown());

    // A button that can't be used still covers the world behind it, so the tap is lost to both.
    screen->Find("Button")->Get<Button>()->interactable = false;
    Tap(kButton);
    EXPECT_FALSE(Input::WasPointerPressed());
    screen->Find("Dimmer")->SetActive(true);
    Tap(kPad);
    EXPECT_FALSE(Input::WasPointerPressed());
    EXPECT_EQ(Heard(), "");
}

TEST_F(InputTest, ADragStaysWithItsHandlerWhileASecondFingerTaps) {
    Point(PointerDown, kPad, 1);
    Point(PointerMove, kButton, 1);
    Tap(kButton, 2);
    Tap(kWorld, 2);
    EXPECT_TRUE(Input::WasPointerPressed());
    Point(PointerUp, kButton, 1);
    Frames();
    // Finger 1 ends above the button, but its release goes to the pad that it pressed, and as it
    // had left the pad there is no click. The "Button" between comes from finger 2.
    EXPECT_EQ(Heard(), "down drag exit Button up ");
}

TEST_F(InputTest, AHandlerThatGoesAwayMidDragIsReleasedOnceAndTheWorldSeesNothing) {
    const Ref<Object> holder = screen->Find("Holder");
    for (const bool destroy : {false, true}) {
        holder->SetActive(true);
        Point(PointerDown, kPad);
        Frames();
        destroy ? holder->Destroy() : holder->SetActive(false);
        Frames();
        EXPECT_EQ(Heard(), "down up ");

        // The finger was still down when its handler went. The handler has had its "up" already,
        // so the real release must reach neither it nor the world.
        Point(PointerUp, kPad + 1.f);
        Frames();
        EXPECT_EQ(Heard(), "");
        EXPECT_FALSE(Input::WasPointerReleased());
    }
}

TEST_F(InputTest, AButtonThatDestroysItselfAnswersOnlyOneOfTwoFingersAndAThrowIsContained) {
    const Ref<Button> button = screen->Find("Button")->Get<Button>();
    // Replaces the action that the fixture set. The releases of both fingers are handled in one
    // frame, so the second one meets a button that the first has destroyed.
    button->SetAction(*button, [button] {
        heard += "bought ";
        button->Owner().Destroy();
        throw std::runtime_error("sold out");
    });
    Point(PointerDown, kButton, 1);
    Point(PointerDown, kButton, 2);
    Point(PointerUp, kButton, 1);
    Point(PointerUp, kButton, 2);
    Frames();
    EXPECT_EQ(Heard(), "bought ");
    EXPECT_THAT(TakeError(), testing::HasSubstr("sold out"));
}

TEST_F(InputTest, AScrollViewTakesOverADragFromItsButtonsAndClipsThem) {
    const Ref<ScrollView> list = screen->GetInChildren<ScrollView>();
    Tap({50, 150});
    EXPECT_TRUE(Input::WasPointerPressed()) << "the last row is there, but clipped";

    Point(PointerDown, kFirstRow - Vec2(0, 60));
    Point(PointerMove, kFirstRow);
    Frames();
    // The finger moved up by 60, from 220 to 280, and 60 of the 200 that can be scrolled is 0.3.
    EXPECT_FLOAT_EQ(list->Progress(), 0.3f);
    Point(PointerUp, kFirstRow);
    Seconds(2);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(list->Progress(), 1) << "flung to the end, and no further";
    // With the list at its end, LastRow spans 200 to 400, so the same point that was on the first
    // row now hits the last.
    Tap(kFirstRow);
    EXPECT_EQ(Heard(), "LastRow ");

    Input::Send({.type = Wheel, .position = kFirstRow, .wheel = 20});
    Frames();
    EXPECT_EQ(list->Progress(), 0);
}

TEST_F(InputTest, AFieldEditsByCharacterAndKeepsTheKeysFromTheGame) {
    const Ref<InputField> field = screen->GetInChildren<InputField>();
    const std::string& shown = screen->Find("Label")->Get<engine::Text>()->text;
    field->maxLength = 4;
    Tap(kField);
    Write("huang", Composition);
    EXPECT_EQ(shown, "huang");
    EXPECT_EQ(field->text, "");

    Write("荒野\nabc");
    Hit(Key::Left);
    EXPECT_EQ(Input::MoveAxes(), Vec2(0));
    Hit(Key::Left);
    Hit(Key::Backspace);
    // The line break is dropped and the limit of 4 counts characters, not bytes, which leaves
    // "荒野ab". Two steps left put the caret before the "a", and Backspace takes the 野.
    EXPECT_EQ(field->text, "荒ab");

    field->masked = field->digitsOnly = true;
    Write("x7");
    // The x is refused and the 7 goes in at the caret. The letters that were there before
    // `digitsOnly` was set stay.
    EXPECT_EQ(field->text, "荒7ab");
    EXPECT_EQ(shown, "****");

    // The field takes the first Escape for itself; the second finds no field being edited and
    // reaches the game.
    Hit(Key::Escape);
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
    Hit(Key::Escape);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
}

TEST_F(InputTest, AButtonThatWasCoveredWhileHeldIsNotClicked) {
    Point(PointerDown, kButton);
    Frames();
    screen->Find("Dimmer")->SetActive(true);
    Point(PointerUp, kButton);
    Frames();
    EXPECT_EQ(Heard(), "");

    // The pressed look shrinks a button from under a finger on its rim.
    screen->Find("Dimmer")->SetActive(false);
    Seconds(0.2f);
    Tap({201, 50});
    EXPECT_EQ(Heard(), "Button ");
}

TEST_F(InputTest, CancelPressesTheFrontmostButtonThatCancelsWhereAClickWouldReachIt) {
    // Gray comes last and so lies in front, but it isn't interactable and Cancel passes it over
    // for Close. Order 1 lifts this canvas above the fixture's own.
    const Ref<Object> boards = Make(R"(
Canvas: {order: 1}
children:
  Back: {rect: {at: [-200, 0], size: 100}, Button: {cancels: true}}
  Front:
    children:
      Dimmer: {extends: Prefab/Widgets/Dimmer}
      Close: {rect: {size: 60}, Button: {cancels: true}}
      Gray: {rect: {at: [100, 0], size: 60}, Button: {cancels: true, interactable: false}}
)");
    for (const Ref<Button>& button : boards->GetAllInChildren<Button>()) {
        button->SetAction(*button, [button] { heard += button->Owner().name + ' '; });
    }
    Frames();
    EXPECT_TRUE(Interface::Cancel());
    EXPECT_EQ(Heard(), "Close ");

    // The dimmer keeps the board behind from a click, and so from Cancel.
    boards->Find("Close")->SetActive(false);
    EXPECT_FALSE(Interface::Cancel());
    boards->Find("Front")->SetActive(false);
    EXPECT_TRUE(Interface::Cancel());
    EXPECT_EQ(Heard(), "Back ");
}

TEST_F(InputTest, AHeldPointerIsLetGoWhenItsSceneEnds) {
    WriteAsset("Scenes/Empty.yaml", "");
    Point(PointerDown, kPad);
    Scenes::Load("Empty");
    Frames();
    EXPECT_EQ(Heard(), "down up ");
    // The finger is still down in the new scene. The rest of its gesture belongs to nobody.
    Point(PointerMove, kWorld);
    Point(PointerUp, kWorld);
    Frames();
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace engine
