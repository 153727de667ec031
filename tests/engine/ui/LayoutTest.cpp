/*
 * Writes small widget trees as scene text, runs a frame and compares the screen rectangles that
 * come out, with y growing upwards. Each tree sits in the same panel with its corner at the
 * origin, so the expected edges can be worked out by hand from the numbers in the text. The last
 * test looks at the draw list instead, for the order and the colours of what is drawn.
 */
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Interface.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class LayoutTest : public EngineTest {
protected:
    /// Puts the children into a 400 x 300 panel at the bottom left of the screen, and runs one frame.
    void Show(const std::string& children) {
        // The children are pasted between braces as they are, so they have to be `Name: {...}`
        // entries with commas between them.
        Make("{Canvas: {}, children: {Panel: {rect: {anchor: BottomLeft, size: [400, 300]}, children: {" + children +
             "}}}}");
        Frames();
    }
    template <class T>
    static Ref<T> The(std::string_view name) {
        return Scenes::Find(name)->Get<T>();
    }
    static std::array<float, 4> Edges(std::string_view name) {
        const Rect rect = The<Widget>(name)->ScreenRect();
        return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
    }
    static auto Are(float left, float bottom, float right, float top) {
        return testing::Pointwise(testing::FloatNear(0.01f), std::array{left, bottom, right, top});
    }
};

TEST_F(LayoutTest, AnchorsMarginsAndScalePlaceARectangle) {
    Show(R"(Corner: {rect: {anchor: TopRight, at: [-10, -20], size: [50, 30]}},
            Inset: {rect: {anchor: Fill, margin: [1, 2, 3, 4]}},
            Strip: {rect: {anchor: FillTop, at: [0, -5], size: 40, margin: 10}},
            Holder: {scale: 0.5, children: {Inner: {rect: {anchor: Left, size: 100}}}})");

    EXPECT_THAT(Edges("Corner"), Are(340, 250, 390, 280));
    // Margins run left, top, right, bottom: 1, 300 - 2, 400 - 3 and 4.
    EXPECT_THAT(Edges("Inset"), Are(1, 4, 397, 298));
    EXPECT_THAT(Edges("Strip"), Are(10, 255, 390, 295));
    // Holder fills the panel and shrinks to half about its middle, to 100..300 by 75..225. Inner
    // hangs on its left edge, 50 wide instead of 100.
    EXPECT_THAT(Edges("Inner"), Are(100, 125, 150, 175));

    The<Widget>("Inner")->SetScreenPosition({20, 30});
    // The position given is that of the widget's own anchor point, here the middle of its left
    // edge: 30 is halfway between 5 and 55.
    EXPECT_THAT(Edges("Inner"), Are(20, 5, 70, 55));
}

TEST_F(LayoutTest, ABoardTooWideForItsParentShrinksAsAWholeAndOneThatFitsKeepsItsSize) {
    Show(
        R"(Wide: {rect: {size: [500, 200], shrinkToFit: [20, 0]}, children: {Close: {rect: {anchor: TopRight, size: 20}}}},
            Narrow: {rect: {anchor: BottomLeft, size: [100, 100], shrinkToFit: [20, 0]}})");

    // 360 of the panel's 400 are left between the margins: 0.72 of the board's width, about its middle.
    EXPECT_THAT(Edges("Wide"), Are(20, 78, 380, 222));
    // The child shrinks with its board: 20 times 0.72 is 14.4, counted back from the board's right
    // and top edges.
    EXPECT_THAT(Edges("Close"), Are(365.6f, 207.6f, 380, 222));
    EXPECT_THAT(Edges("Narrow"), Are(0, 0, 100, 100));
}

TEST_F(LayoutTest, AGridSkipsHiddenChildrenAndFitsAroundTheRest) {
    Show(R"(Grid: {rect: {anchor: TopLeft}, Stack: {direction: Right, perLine: 2, spacing: 10, padding: 5, fit: true},
                   children: {A: {rect: {size: 40}}, Hidden: {active: false, rect: {size: 40}},
                              B: {rect: {anchor: BottomRight, size: 40}}, C: {rect: {size: 40}}}})");

    // Two cells of 40, a gap of 10 and a padding of 5 on both sides make 100 each way.
    EXPECT_THAT(Edges("Grid"), Are(0, 200, 100, 300));
    // B takes the second cell, as Hidden holds none, and its own anchor counts for nothing within
    // the stack: 5 + 40 + 10 is 55.
    EXPECT_THAT(Edges("B"), Are(55, 255, 95, 295));
    EXPECT_THAT(Edges("C"), Are(5, 205, 45, 245));
}

TEST_F(LayoutTest, NestedStacksAndFittedTextsSettleInOneFrame) {
    Show(R"(Outer: {rect: {anchor: FillTop}, Stack: {fit: true}, children: {
                Inner: {rect: {anchor: FillTop}, Stack: {fit: true, padding: [0, 5]}, children: {
                    Story: {rect: {anchor: FillTop}, Text: {fit: Height, size: 20}}}},
                Footer: {rect: {size: 10}}}})");
    // Set after Show has run its frame, so the new height has to pass from the text through both
    // stacks within the single frame that follows.
    The<Text>("Story")->text = "one\ntwo\nthree";
    Frames();

    EXPECT_THAT(Edges("Story"), Are(0, 220, 400, 295));
    EXPECT_THAT(Edges("Footer"), Are(0, 205, 10, 215));
    EXPECT_THAT(Edges("Outer"), Are(0, 205, 400, 300));
}

TEST_F(LayoutTest, ALongTextShrinksIntoItsRectangleAndAShortOneGrowsBack) {
    Show("Label: {rect: {size: [80, 24]}, Text: {size: 20, text: Extraordinarily long caption}}");
    const Ref<Text> label = The<Text>("Label");
    EXPECT_LT(label->LayoutIn({80, 24}).FontSize(), 12);
    EXPECT_FALSE(label->LayoutIn({80, 24}).SplitsAWord());

    label->text = "OK";
    // The smaller size isn't remembered: a text that fits goes back to the size that was set.
    EXPECT_EQ(label->LayoutIn({80, 24}).FontSize(), 20);
}

TEST_F(LayoutTest, DrawingFollowsCanvasOrderGroupAlphaAndMasks) {
    Show(R"(Lifted: {Canvas: {order: 1}, Image: {color: "#ff0000"}},
            Faded: {Group: {alpha: 0.5}, Mask: {}, children: {
                Inside: {Image: {color: "#00ff00"}},
                Outside: {rect: {at: [500, 0], size: 10}, Image: {color: "#0000ff"}},
                Empty: {Image: {}}}})");
    DrawList list;
    Interface::Draw(list);

    std::vector<Color> colors;
    for (const DrawList::Shape& shape : list.Shapes()) colors.push_back(list.VerticesOf(shape).front().color);
    // Lifted stands first in the text but its canvas order draws it last. Inside is halved by the
    // group's alpha, Outside lies beyond the mask, and Empty adds no shape.
    EXPECT_THAT(colors, testing::ElementsAre(Color{0, 1, 0, 0.5f}, Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace engine
