/*
 * Pins down the life of objects and components: the order of callbacks, when destruction takes
 * effect, what a scene load clears, and how sequences resume or end. Witness and the Say sequence
 * write to one shared list, heard, which Heard returns and empties, so each expectation covers
 * what happened since the last call. Time moves only through Frames and game.Advance, with 0.02
 * seconds to a frame in the worked numbers here.
 */
#include <stdexcept>

#include "engine/Basics.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The list is global because components and free coroutines both write to it; the fixture clears
// it, as it outlives a single test.
std::vector<std::string> heard;

std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

/// Notes each of its callbacks.
struct Witness : Singleton<Witness> {
    void Bind(Fields& field) override { field.Optional("other", other); }
    // Naming the other object here proves that references are bound before the first OnCreate
    // runs.
    void OnCreate() override { Note(other ? "create with " + other->name : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) const { heard.push_back(Owner().name + ' ' + what); }

    Ref<Object> other;
};

struct Idle : Component {};

/// Takes a child out of harm's way when its own object goes.
struct Rescuer : Component {
    // The child is made a root during the parent's own destruction, before the parent's children
    // are destroyed with it.
    void OnDestroy() override { Owner().Find("Child")->SetParent({}); }
};

struct Faulty : Component {
    // Going through an empty Ref throws, which gives the test a fault inside a callback.
    void OnFrame() override { Ref<Object>()->Destroy(); }
};

struct Walker : Component {
    // One unit per step, so that x counts the steps run.
    void OnStep() override { Owner().Translate({1, 0, 0}); }
};

/// What a lower layer knows of a component above it.
struct Greeter {
    static inline Implementer<Greeter> instance;
    virtual std::string Greet() const = 0;

protected:
    // A protected destructor that is not virtual keeps anyone from deleting a component through
    // the interface.
    ~Greeter() = default;
};

/// The interface is its second base, so that it does not share the component's address.
struct Greeting : Implements<Greeter> {
    std::string Greet() const override { return Owner().name; }
};

// The word is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary would dangle after the wait.
Sequence Say(std::string word, float seconds) {
    co_await engine::Seconds(seconds);
    heard.push_back(word);
}

class SceneTest : public EngineTest {
protected:
    SceneTest()
        : EngineTest(
              [](ComponentRegistry& registry) { registry.Add<Witness, Idle, Rescuer, Faulty, Walker, Greeting>(); }) {
        heard.clear();
    }

    Ref<Idle> NewIdle() { return Make("Idle: {}")->Get<Idle>(); }
};

TEST_F(SceneTest, ASceneIsBoundThenCreatedThenStartedThenRun) {
    WriteAsset("Scenes/Two.yaml", R"(children:
      A: {Witness: {other: Asleep}}
      B: {Witness: {}, children: {Asleep: {active: false, Witness: {}}}})");
    Scenes::Load("Two");
    Frames(2);
    // Create and enable come in pairs, object by object, while starts wait until both objects are
    // enabled. Asleep is bound but inactive, so it adds no callbacks of its own yet.
    EXPECT_THAT(Heard(), ElementsAre("A create with Asleep", "A enable", "B create", "B enable", "A start", "B start",
                                     "A step", "B step", "A frame", "B frame"));

    // Activation creates and enables at once, even before the next line runs. Asleep is a child of
    // B, so it goes down with B and never gets to start. A, though destroyed, still has its step
    // and frame, because destruction waits for the end of the frame.
    Scenes::Find("Asleep")->SetActive(true);
    Scenes::Find("B")->SetActive(false);
    Scenes::Find("A")->Destroy();
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("Asleep create", "Asleep enable", "B disable", "Asleep disable", "A step",
                                     "A frame", "A disable", "A destroy"));
}

TEST_F(SceneTest, ARefStaysNoneWhenItsSlotIsReused) {
    const Ref<Object> first = Object::Create("First");
    const Handle handle = first.GetHandle();
    first->Destroy();
    EXPECT_TRUE(first) << "until the end of the frame";
    Frames();
    const Ref<Object> second = Object::Create("Second");
    // An assertion that stops the test, since without a reused slot the checks below would prove
    // nothing about stale references.
    ASSERT_EQ(second.GetHandle().slot, handle.slot);
    EXPECT_FALSE(first);
    EXPECT_NE(first, second);
    EXPECT_THROW(first->Destroy(), std::logic_error);
}

TEST_F(SceneTest, ObjectsOfOneTemplateShareTheirNamesUntilOneIsRenamed) {
    WriteAsset("Prefab/Tile.yaml", "{name: LongerThanAShortString, tag: Water, layer: Water, children: {Bed: {}}}");
    const Ref<Object> a = Instantiate("Prefab/Tile"), b = Instantiate("Prefab/Tile");
    a->name = "Renamed";
    // The temporary string is gone after this line, so the tag must keep the text itself. The copy
    // made from the same template must keep its old values.
    a->tag = std::string("Land");
    a->Find("Bed")->layer = "Ground";
    EXPECT_EQ(b->name, "LongerThanAShortString");
    EXPECT_EQ(b->tag, "Water");
    // A child does not take over the layer of its parent.
    EXPECT_EQ(b->Find("Bed")->layer, "");
    EXPECT_EQ(a->Path(), "Renamed");
    EXPECT_EQ(a->Find("Bed")->Path(), "Renamed/Bed");
    EXPECT_TRUE(a->tag == std::string_view("Land") && a->layer == b->layer && a->tag != b->tag);
}

TEST_F(SceneTest, ALoadClearsSingletonsAndSparesWhatIsKept) {
    WriteAsset("Scenes/Empty.yaml", "");
    Make("Witness: {}");
    const Ref<Object> music = Object::Create("Music");
    // Music is the one object marked to survive, so it alone must be left among the roots after
    // the load.
    Scenes::KeepAcrossLoads(*music);
    ASSERT_TRUE(Witness::instance);
    Scenes::LoadInBackground("Empty");
    while (Scenes::IsLoading()) Frames();
    EXPECT_FALSE(Witness::instance);
    EXPECT_THAT(Scenes::Roots(), ElementsAre(music));
}

TEST_F(SceneTest, TheRootsFollowEveryObjectMadeMovedOrFreedInTheOrderMade) {
    const Ref<Object> first = Object::Create("First"), second = Object::Create("Second");
    EXPECT_THAT(Scenes::Roots(), ElementsAre(first, second));
    const Ref<Object> third = Object::Create("Third");
    second->SetParent(third);
    EXPECT_THAT(Scenes::Roots(), ElementsAre(first, third));
    EXPECT_EQ(Scenes::Find("Third/Second"), second);
    EXPECT_FALSE(Scenes::Find("Third/Nothing"));
    // Back among the roots, Second takes its place by age, between First and Third, and is not
    // appended at the end.
    second->SetParent({});
    EXPECT_THAT(Scenes::Roots(), ElementsAre(first, second, third));
    first->Destroy();
    Frames();
    EXPECT_THAT(Scenes::Roots(), ElementsAre(second, third));
}

TEST_F(SceneTest, AnInterfaceReachesTheFirstComponentThatImplementsIt) {
    EXPECT_THROW(Greeter::instance->Greet(), std::logic_error);
    const Ref<Object> first = Make("{name: First, Greeting: {}}");
    Make("{name: Second, Greeting: {}}");
    EXPECT_EQ(Greeter::instance->Greet(), "First");
    first->Destroy();
    Frames();
    EXPECT_FALSE(Greeter::instance) << "as a singleton, it has no successor before the next one is made";
    Make("{name: Third, Greeting: {}}");
    EXPECT_EQ(Greeter::instance->Greet(), "Third");
}

TEST_F(SceneTest, AChildTakenFromADyingParentLivesOn) {
    Make("{Rescuer: {}, children: {Child: {Witness: {}}}}")->Destroy();
    Frames();
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("Child destroy")));
    Scenes::Find("Child")->Destroy();
    Frames();
    EXPECT_THAT(Heard(), testing::Contains("Child destroy"));
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnCall) {
    Make("{name: Broken, Faulty: {}, Witness: {}}");
    Frames();
    // Witness comes after Faulty on the same object, so its frame note shows that the exception
    // ended one call and not the rest of the frame.
    EXPECT_EQ(heard.back(), "Broken frame");
    EXPECT_THAT(TakeError(), HasSubstr("Broken (Faulty)"));
}

TEST_F(SceneTest, SequencesDueTogetherResumeInStartOrder) {
    const Ref<Idle> a = NewIdle(), b = NewIdle();
    // After 0.02 seconds a frame, 0.1 and 0.09 both fall due in the fifth. They resume in the
    // order of their Start calls, neither by due time nor by the age of their owners, while 0.04
    // is long past by the fourth.
    b->Start(Say("first", 0.1f));
    a->Start(Say("second", 0.09f));
    b->Start(Say("earliest", 0.04f));
    Frames(4);
    EXPECT_THAT(Heard(), ElementsAre("earliest"));
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("first", "second"));
}

TEST_F(SceneTest, ASequenceThatEndsItsOwnerFinishesItsStep) {
    const auto farewell = [](Ref<Object> owner, bool destroy) -> Sequence {
        co_await Say("nested", 0);
        // Either way of ending the owner must let the running step go on to its next co_await. The
        // owner's name can still be read after Destroy, as the object lasts until the end of the
        // frame.
        destroy ? owner->Destroy() : owner->SetActive(false);
        heard.push_back("still " + owner->name);
        co_await NextFrame();
        heard.push_back("never");
    };
    for (const bool destroy : {true, false}) {
        const Ref<Idle> idle = NewIdle();
        idle->Owner().name = "here";
        idle->Start(farewell(idle->Owner(), destroy));
        Frames();
        // After the destroying round idle is none. After the other one, waking the owner must not
        // revive the sequence that was cut off.
        if (idle) idle->Owner().SetActive(true);
        Frames(2);
        EXPECT_THAT(Heard(), ElementsAre("nested", "still here"));
    }
}

TEST_F(SceneTest, AFaultInANestedSequenceEndsTheOuterOne) {
    // Being static, it can be named in the outer lambda without a capture, which leaves no closure
    // for the coroutine to outlive.
    static constexpr auto kInner = []() -> Sequence {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    NewIdle()->Start([]() -> Sequence {
        co_await kInner();
        heard.push_back("never");
    }());
    Frames(2);
    EXPECT_THAT(TakeError(), HasSubstr("broken"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SceneTest, APauseStopsStepsAndGameSecondsButNotFrames) {
    const Ref<Witness> witness = Make("{name: W, Witness: {}}")->Get<Witness>();
    Frames();
    witness->Start(Say("game", 0.01f));
    witness->Start([]() -> Sequence {
        co_await RealSeconds(0.01f);
        heard.push_back("real");
    }());
    // Drops the notes from the set-up frame, so that the list below holds the paused frame alone.
    Heard();
    Time::SetScale(0);
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("W frame", "real"));
}

TEST_F(SceneTest, CatchingUpIsCappedAndDrawingLiesBetweenSteps) {
    const Ref<Object> walker = Make("Walker: {}");
    // A minute in one go yields ten steps, and the time beyond them is discarded. If it were kept,
    // the quarter step below would set off further steps.
    game.Advance(60);
    EXPECT_EQ(walker->Position().x, 10);
    game.Advance(Time::kStep / 4);
    EXPECT_EQ(walker->Position().x, 10);
    // Drawing trails the simulation by up to one step: a quarter of the way from 9 to 10 is 9.25.
    EXPECT_NEAR(walker->DrawnPosition().x, 9.25f, 1e-3f);
}

TEST_F(SceneTest, PartsOfAPictureMirrorAndKeepToTheScreen) {
    const Ref<Object> root = Make("{position: [5, 0, 5], scale: [-2, 2, 2], children: {Hand: {at: [1, 1]}}}");
    const Ref<Object> hand = root->Find("Hand");
    // The hand's x of 1 becomes -2 under the mirrored scale. Its height of 1 becomes 2 along the
    // diagonal between y and z, which the factor 0.7071, about 1 / sqrt(2), measures.
    const Vec3 offset = hand->Position() - root->Position();
    EXPECT_FLOAT_EQ(offset.x, -2);
    EXPECT_NEAR(0.7071f * (offset.y + offset.z), 2, 1e-3f);
    // Setting a world position has to undo the parent's mirroring and scale, so reading it back
    // must give the same point.
    hand->SetPosition({1, 2, 3});
    EXPECT_LT(Distance(hand->Position(), {1, 2, 3}), 1e-4f);
}

}  // namespace
