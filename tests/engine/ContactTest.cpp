/*
 * Drives colliders, walkers, bodies and rays through the real step loop and checks who hears of
 * which contact and where things come to rest. Objects made by Thing carry a Feeler, which logs
 * each callback as text; Felt runs one more step and then hands over and empties that log.
 * Positions are therefore changed first and Felt called afterwards. Walk does the same for a
 * CharacterController, with one Move before each frame.
 */
#include "engine/Basics.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Feeler : Component {
    void OnTriggerEnter(Collider& other) override {
        felt.push_back("enter " + other.Name());
        // The answer is taken out before it is called, so it runs once even if it causes another
        // trigger event itself.
        if (answer) std::exchange(answer, {})();
    }
    void OnTriggerExit(Collider& other) override { felt.push_back("exit " + other.Name()); }
    void OnCollisionEnter(Collider& other) override { felt.push_back("touch " + other.Name()); }
    void OnCollisionExit(Collider& other) override { felt.push_back("part " + other.Name()); }
    void OnControllerHit(Collider& other) override { lastHit = other.Name(); }

    std::vector<std::string> felt;
    std::string lastHit;
    std::function<void()> answer;  ///< To the next trigger.
};

struct Newcomer : Feeler {
    void OnStart() override { felt.push_back("start"); }
};

struct Spawner : Component {
    void OnStep() override {
        // A no-op takes the place of the spent function, since the next step calls it again and an
        // empty std::function would throw.
        std::exchange(spawn, [] {})();
    }

    std::function<void()> spawn;
};

class ContactTest : public EngineTest {
protected:
    // Registration lets Make find these types by their YAML names. Spawner is left out because it
    // is added directly in code.
    ContactTest() : EngineTest([](ComponentRegistry& registry) { registry.Add<Feeler, Newcomer>(); }) {}

    Ref<Object> Thing(std::string_view name, Vec3 at, std::string_view components) {
        // Doubled braces come out of fmt as single ones. The components text is spliced into the
        // same flow mapping, so it must be a list of keys without outer braces.
        return Make(
            fmt::format("{{name: {}, position: [{}, {}, {}], Feeler: {{}}, {}}}", name, at.x, at.y, at.z, components));
    }
    /// What the object felt up to the end of one more step.
    std::vector<std::string> Felt(Ref<Object> object) {
        // The step comes before the log is taken, so a change made just before the call is already
        // included. Each call costs a step, also when two objects are asked in turn.
        Frames();
        return std::exchange(object->Get<Feeler>()->felt, {});
    }
    void Walk(Ref<Object> walker, Vec3 stride, int steps) {
        for (int step = 0; step < steps; ++step) {
            walker->Get<CharacterController>()->Move(stride);
            Frames();
        }
    }
};

TEST_F(ContactTest, BothSidesHearEveryWayOfMeetingAndParting) {
    const Ref<Object> zone = Thing("Zone", {0, 0, 0}, "SphereCollider: {radius: 1, trigger: true, scenery: true}");
    const Ref<Object> probe = Thing("Probe", {1, 0, 0}, "SphereCollider: {trigger: true}");
    // The radii are 1 and 0.5, so the two touch below a distance of 1.5. Lifting the probe puts it
    // sqrt(1 + 4) = 2.24 away, which ends the contact; radius 2 raises the limit to 3 and restores
    // it; scale 0.1 shrinks that radius to 0.2, and the limit of 1.2 is too short again.
    // Deactivation parts them without an exit event. The entries build on each other, so their
    // order matters.
    const std::tuple<const char*, std::function<void()>, std::string> changes[] = {
        {"created", [] {}, "enter "},
        {"resting", [] {}, ""},
        {"teleported",
         [&] {
             probe->SetPosition({3, 0, 0});
         },
         "exit "},
        {"the other moved",
         [&] {
             zone->SetPosition({2, 0, 0});
         },
         "enter "},
        {"lifted",
         [&] {
             probe->SetPosition({3, 2, 0});
         },
         "exit "},
        {"resized", [&] { probe->Get<SphereCollider>()->SetRadius(2); }, "enter "},
        {"deactivated", [&] { probe->SetActive(false); }, ""},
        {"activated", [&] { probe->SetActive(true); }, "enter "},
        {"scaled", [&] { probe->SetScale(0.1f); }, "exit "},
    };
    for (const auto& [what, change, event] : changes) {
        change();
        // The bool serves as the element count: no entry for an empty event, otherwise exactly
        // one.
        const auto expected = [&](const char* name) { return std::vector(!event.empty(), event + name); };
        EXPECT_EQ(Felt(zone), expected("Probe")) << what;
        EXPECT_EQ(Felt(probe), expected("Zone")) << what;
    }
    probe->SetScale(1);
    Felt(zone);
    probe->Destroy();
    Frames();
    EXPECT_THAT(Felt(zone), IsEmpty());
}

TEST_F(ContactTest, AChildsColliderMirrorsAndTellsOnlyTheChild) {
    const Ref<Object> angler = Thing("Angler", {0, 0, 0}, R"(SphereCollider: {radius: 2},
        children: {Hook: {position: [2.4, 0, 0], Feeler: {}, SphereCollider: {trigger: true}}})");
    // The Hook at 2.4 already overlaps its parent's sphere, which reaches 2 + 0.5, but family
    // contacts stay silent. Mirroring moves it to -2.4, only 0.6 from the Pool, while the parent's
    // own sphere ends at -2, short of the Pool's edge at -2.5.
    Thing("Pool", {-3, 0, 0}, "SphereCollider: {trigger: true}");
    EXPECT_THAT(Felt(angler->Find("Hook")), IsEmpty());
    angler->SetScale({-1, 1, 1});
    EXPECT_THAT(Felt(angler->Find("Hook")), ElementsAre("enter Pool"));
    EXPECT_THAT(Felt(angler), IsEmpty());
}

TEST_F(ContactTest, AHairThinWalkerSlidesAlongAWallAndTouchesItOnce) {
    const Ref<Object> wall = Thing("Wall", {1, 0, 0}, "BoxCollider: {size: [0.1, 4, 40]}");
    const Ref<Object> walker = Thing("Walker", {0, 0, 0}, "CharacterController: {radius: 0.01, height: 1.5}");
    // A stride of 0.3 could jump clean over a wall 0.1 thick. The walker must stop at 1 - 0.05 -
    // 0.01 = 0.94 and keep its sideways motion, 100 * 0.03 = 3.
    Walk(walker, {0.3f, 0, 0.03f}, 100);
    EXPECT_NEAR(walker->Position().x, 0.94f, 1e-3f);
    EXPECT_NEAR(walker->Position().z, 3, 0.05f);
    EXPECT_EQ(walker->Position().y, 0);
    EXPECT_EQ(walker->Get<Feeler>()->lastHit, "Wall");
    EXPECT_THAT(Felt(wall), ElementsAre("touch Walker"));
}

TEST_F(ContactTest, AWalkerRoundsATrunkButNeverSqueezesThroughAGap) {
    // The gap between the trunks is 2 * (0.65 - 0.5) = 0.3 wide and the walker 0.42, so it must
    // stay in front. Started at z 0.8, it meets one trunk off centre and can slide round the
    // outside.
    for (const float z : {0.65f, -0.65f}) Thing("Trunk", {2, 0, z}, "CapsuleCollider: {radius: 0.5, height: 3}");
    const Ref<Object> walker = Thing("Walker", {0, 0, 0.05f}, "CharacterController: {radius: 0.21, height: 1.5}");
    Walk(walker, {0.04f, 0, 0}, 300);
    EXPECT_LT(walker->Position().x, 1.8f);
    walker->SetPosition({0, 0, 0.8f});
    Walk(walker, {0.04f, 0, 0}, 150);
    EXPECT_GT(walker->Position().x, 3);
}

TEST_F(ContactTest, AWalkerIsEasedOutOfAnOverlapAndWadesThroughWater) {
    // Turned by 90 degrees, the hut reaches from -1 to 1 along x, so the walker is clear at 1 +
    // 0.2 = 1.2. The first step may cover only part of that way. The later 100 * 0.04 = 4 leads
    // through the water to 5.2 unhindered.
    Thing("Hut", {0, 0, 0}, "yaw: 90, BoxCollider: {size: [8, 4, 2]}");
    Thing("Water", {3, 0, 0}, "BoxCollider: {size: 2, blocks: false}");
    const Ref<Object> walker = Thing("Walker", {0.2f, 0, 0}, "CharacterController: {radius: 0.2}");
    Walk(walker, {0, 0, 0}, 1);
    EXPECT_LT(walker->Position().x, 0.4f);
    Walk(walker, {0, 0, 0}, 20);
    EXPECT_NEAR(walker->Position().x, 1.2f, 1e-3f);
    Walk(walker, {0.04f, 0, 0}, 100);
    EXPECT_NEAR(walker->Position().x, 5.2f, 0.01f);
    EXPECT_THAT(Felt(Thing("Footprint", {3, 0, 0}, "BoxCollider: {trigger: true}")), ElementsAre("enter Water"));
}

TEST_F(ContactTest, ABodyIsStoppedBySolidsUnlessKinematicAndItsImpulseFades) {
    Thing("Fence", {2, 0, 0}, "BoxCollider: {size: [0.2, 4, 10]}");
    const Ref<Object> wolf = Thing("Wolf", {0, 0, 0}, "Body: {}, CapsuleCollider: {radius: 0.3}");
    const auto run = [&] {
        // The fifty moves add up to 4. The fence stops the wolf at 2 - 0.1 - 0.3 = 1.6; when
        // kinematic it passes through, from about 1.1 to 5.1.
        for (int step = 0; step < 50; ++step, Frames()) wolf->Translate({0.08f, 0, 0});
    };
    run();
    EXPECT_NEAR(wolf->Position().x, 1.6f, 1e-3f);
    EXPECT_THAT(Felt(wolf), ElementsAre("touch Fence"));
    wolf->Get<Body>()->AddImpulse({-2, 0, 0});
    Seconds(2);
    EXPECT_NEAR(wolf->Position().x, 1.1f, 0.05f);
    EXPECT_EQ(wolf->Get<Body>()->velocity, Vec3(0));
    wolf->Get<Body>()->kinematic = true;
    run();
    EXPECT_GT(wolf->Position().x, 5);
}

TEST_F(ContactTest, ASweptProjectileMeetsWhatItPasses) {
    const Ref<Object> bird = Thing("Bird", {1, 1, 0}, "SphereCollider: {radius: 0.1}");
    const Ref<Object> stone = Thing("Stone", {0, 1, 0}, "SphereCollider: {radius: 0.05, trigger: true, swept: true}");
    Frames();
    // The stone lands about 1 beyond the bird, so no position at the end of a step overlaps; only
    // the path between them does. The exit has to follow one step later by itself.
    stone->Translate({2, 0, 0});
    bird->Translate({0.01f, 0, 0});
    EXPECT_THAT(Felt(bird), ElementsAre("enter Stone"));
    EXPECT_THAT(Felt(bird), ElementsAre("exit Stone")) << "though neither moves again";
}

TEST_F(ContactTest, WhatIsReusedElsewhereDoesNotHearOfItsOldPlace) {
    const Ref<Object> arrow = Thing("Arrow", {0, 0, 0}, "SphereCollider: {trigger: true}");
    Thing("First", {0.8f, 0, 0}, "SphereCollider: {}");
    const Ref<Object> second = Thing("Second", {-0.8f, 0, 0}, "SphereCollider: {}");
    // Both spheres overlap the arrow in the same step. The answer to the first contact moves the
    // arrow away, and the second, found at the old place, must then be dropped.
    arrow->Get<Feeler>()->answer = [&] {
        arrow->SetActive(false);
        arrow->SetPosition({9, 0, 0});
        arrow->SetActive(true);
    };
    EXPECT_THAT(Felt(arrow), ElementsAre("enter First"));
    EXPECT_THAT(Felt(second), IsEmpty());
}

TEST_F(ContactTest, WhatAStepCreatesStartsBeforeItsFirstContact) {
    Thing("Zone", {0, 0, 0}, "SphereCollider: {trigger: true}");
    Ref<Object> made;
    // Newcomer derives from Feeler, so Felt finds its log through Get<Feeler>, with the start and
    // the contact in one list.
    Object::Create("Spawner")->Add<Spawner>()->spawn = [&] { made = Make("{Newcomer: {}, SphereCollider: {}}"); };
    Frames();
    EXPECT_THAT(Felt(made), ElementsAre("start", "enter Zone"));
}

TEST_F(ContactTest, ARayFindsTheNearestOfItsLayerAtOnce) {
    Thing("Leaf", {0, 0, 1}, "layer: Tree, SphereCollider: {}");
    Thing("Far", {0, 0, 8}, "layer: Button, BoxCollider: {raysOnly: true}");
    const Ref<Object> near = Thing("Near", {0, 0, 4}, "layer: Button, SphereCollider: {raysOnly: true}");
    // The direction has length 10, yet distances come back in world units: 4 - 0.5 = 3.5. The leaf
    // is nearer but on another layer.
    const Ray ray{{0, 0, 0}, {0, 0, 10}};
    EXPECT_NEAR(Physics::Raycast(ray, 50, "Button")->distance, 3.5f, 1e-3f);
    // No frame runs before the next ray, so the query itself must see the move. At 0.51 the sphere
    // of radius 0.5 just misses the ray.
    near->SetPosition({0.51f, 0, 4});
    EXPECT_EQ(Physics::Raycast(ray, 50, "Button")->collider->Name(), "Far");
    EXPECT_FALSE(Physics::Raycast(ray, 7, "Button"));
}

}  // namespace
