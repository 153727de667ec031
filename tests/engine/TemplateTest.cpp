/*
 * Builds objects from YAML templates and checks what comes out: values passed down through extends
 * and with, parts altered or removed by variants, rigs turned into children, and references bound
 * between components. The fixture writes one base template to which the variant tests add their
 * own files. The last test feeds in one broken line after another and expects an AssetError that
 * names the place.
 */
#include "engine/Basics.h"
#include "engine/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The names are matched exactly; the list of mistakes below relies on a lower-case fig being
// refused.
NAMED_ENUM(Fruit, Fig, Mango);

struct Bush : Component {
    void Bind(Fields& field) override {
        field("fruit", fruit);
        field("count", count);
        // Left out of the YAML, this reference binds to the child called Leaves. Without such a
        // child the template is refused, whereas fruit and count may keep their defaults.
        field("leaves", leaves);
        field("berries", berries);
    }

    Fruit fruit = Fruit::Fig;
    int count = 1;
    Ref<Object> leaves;
    std::vector<Ref<Object>> berries;
};

struct Thornbush : Bush {};

/// Hears as far as its own circle reaches, which it reads once it is bound.
struct Ear : Component {
    void Bind(Fields& field) override { field("circle", circle); }
    // Reading the radius in Bind would be too early, since the collider may come later in the
    // template and still hold its default.
    void OnBound() override { reach = circle->Radius(); }

    Ref<SphereCollider> circle;
    float reach = 0;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() : EngineTest([](ComponentRegistry& registry) { registry.Add<Bush, Thornbush, Ear>(); }) {
        // The with entry gives count a default of 2. No default exists for fruit, so each variant
        // has to supply one.
        WriteAsset("Prefab/Base/Bush.yaml", R"(
with: {count: 2}
Bush: {fruit: "${fruit}", count: "${count}"}
children:
  Leaves: {children: {Top: {}, Side: {}}}
  Shadow: {})");
    }
};

TEST_F(TemplateTest, VariantsExtendReachInAndRemove) {
    // A variant is addressed by its folder and its own name, not by the name of the file that
    // holds it. MangoBush reaches a grandchild by path, drops Shadow with none, and swaps the
    // component class.
    WriteAsset("Prefab/Grass/Bushes.yaml", R"(
extends: Prefab/Base/Bush
variants:
  FigBush: {with: {fruit: Fig}}
  MangoBush:
    with: {fruit: Mango, count: 5}
    Thornbush: {replaces: Bush, berries: Leaves/*}
    children:
      Leaves/Top: {tag: High}
      Shadow: none)");
    EXPECT_EQ(Instantiate<Bush>("Prefab/Grass/FigBush")->count, 2);

    const Ref<Thornbush> mango = Instantiate<Thornbush>("Prefab/Grass/MangoBush");
    const Object& root = mango->Owner();
    EXPECT_EQ(root.name, "MangoBush");
    // The replacement leaves a single component, and the inspected values below show that it took
    // over the fruit and count written for Bush.
    EXPECT_EQ(root.Components().size(), 1);
    EXPECT_EQ(mango->leaves, root.Find("Leaves"));
    EXPECT_THAT(mango->berries, ElementsAre(root.Find("Top"), root.Find("Side")));
    EXPECT_EQ(root.Find("Top")->tag, "High");
    EXPECT_FALSE(root.Find("Shadow"));
    EXPECT_EQ(Fields::Inspect(*mango).at("fruit"), "Mango");
    EXPECT_EQ(Fields::Inspect(*mango).at("count"), "5");
}

TEST_F(TemplateTest, AForgottenFileIsReadAgainWhenAnotherTemplateNeedsIt) {
    WriteAsset("Prefab/Grass/Bushes.yaml", R"(
extends: Prefab/Base/Bush
variants:
  FigBush: {with: {fruit: Fig}}
  MangoBush: {with: {fruit: Mango, count: 5}})");
    EXPECT_EQ(Instantiate<Bush>("Prefab/Grass/FigBush")->count, 2);
    // FigBush has been built before this call and MangoBush has not, so the latter can only come
    // from reading the file and its base once more.
    ForgetTemplateFiles();
    EXPECT_EQ(Instantiate<Bush>("Prefab/Grass/FigBush")->count, 2);
    const Ref<Bush> mango = Instantiate<Bush>("Prefab/Grass/MangoBush");
    EXPECT_EQ(mango->fruit, Fruit::Mango);
    EXPECT_EQ(mango->count, 5);
    EXPECT_TRUE(mango->Owner().Find("Leaves/Top"));
}

TEST_F(TemplateTest, ARigBecomesJointedPartsInDrawingOrder) {
    WriteAsset("Figure.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200" data-pivot="50 200">
<g id="arm" data-pivot="70 80" data-parent="body" data-hidden="true"><rect width="9" height="9"/></g>
<g id="body" data-pivot="50 100"><rect width="9" height="9"/></g></svg>)");
    // The template's entry for arm must merge with the rig's part of that name, although the rig
    // hangs it beneath body.
    const Ref<Object> figure = Make("{rig: Figure, children: {arm: {tag: Limb}}}");
    const Ref<Object> body = figure->Find("body"), arm = figure->Find("body/arm");
    EXPECT_EQ(arm->tag, "Limb");
    EXPECT_FALSE(arm->IsActiveSelf());
    // The pivots differ by 20 to the right and 20 upwards, as y runs down in SVG. At 100 pixels to
    // a unit that gives 0.2 and 0.2.
    EXPECT_LT(Distance(arm->LocalPosition(), {0.2f, 0.2f, 0}), 1e-5f);
    // The arm comes first in the drawing and so lies underneath, even though it is a child of the
    // body.
    EXPECT_LT(arm->Get<SpriteRenderer>()->stack, body->Get<SpriteRenderer>()->stack);
}

TEST_F(TemplateTest, AComponentReadsAnotherThatComesAfterItOnceBothAreBound) {
    const Ref<Object> hedge = Make(R"(
Ear: {}
SphereCollider: {radius: 5, trigger: true}
children:
  Asleep: {active: false, Ear: {}, SphereCollider: {radius: 3, trigger: true}})");
    EXPECT_EQ(hedge->Get<Ear>()->reach, 5);
    // An inactive object has not been created yet, but its bound hook must have run all the same.
    EXPECT_EQ(hedge->Find("Asleep")->Get<Ear>()->reach, 3);
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine) {
    // The order matters: Make numbers its files, and the entry that extends Made14 is the
    // fourteenth, so it refers to itself. A new entry belongs after it, or that number must
    // change. An empty complaint matches any message and leaves just the position to be checked.
    // The last entry repeats a megabyte of text eighteen times through aliases.
    const std::pair<std::string, const char*> mistakes[] = {
        {"colour: red", "unknown key 'colour'"},
        {"Shrub: {}", "unknown component 'Shrub'"},
        {"Bush: {leaves: ., size: 1}", "has no field 'size'"},
        {"Bush: {leaves: Twigs}", "no object is named 'Twigs'"},
        {"Bush: {}", "needs 'leaves'"},
        {"Bush: {count: 1.5}", "expected a whole number"},
        {"Bush: {fruit: fig}", "unknown name 'fig'"},
        {"sprite: Nowhere/fig", "Nowhere/fig"},
        {"extends: Prefab/Nothing", "no template"},
        {"position: [1, 2]", "expected 3 numbers"},
        {"layer: ${layer}", "no value is given for 'layer'"},
        {"tag: Twice", "given twice"},
        {"children: {A: {}", ""},
        {"children: {Again: {extends: Made14}}", "contains itself"},
        {"layer: &again [*again]", "nested too deeply"},
        // Each list holds the one before ten times: 10^8 values from 200 characters.
        {"with: {a: &a [1, 1, 1, 1, 1, 1, 1, 1, 1, 1], b: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a],"
         " c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b], d: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c],"
         " e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d], f: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e, *e],"
         " g: &g [*f, *f, *f, *f, *f, *f, *f, *f, *f, *f], h: [*g, *g, *g, *g, *g, *g, *g, *g, *g, *g]}",
         "too many values"},
        {"with: {a: &a " + std::string(1 << 20, 'x') +
             ", b: [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a, *a, *a, *a,"
             " *a, *a, *a, *a, *a]}",
         "too much text"},
    };
    for (const auto& [line, complaint] : mistakes) {
        try {
            Make("tag: Plant\n" + line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::ContainsRegex("^assets/Made[0-9]+.yaml:2: ")) << line;
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
    }
    Frames();
    // A refused template must not leave half-built objects in the scene.
    EXPECT_TRUE(Scenes::Roots().empty());
}

}  // namespace
