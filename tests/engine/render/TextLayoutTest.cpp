/*
 * Lays out short texts straight from a string and options, then checks the lines, the style of the
 * letters, the sizes and the pen positions. Width limits are measured from another text and not
 * written as numbers, so the line cases don't hang on the exact width of a glyph.
 */
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

using namespace engine;
using testing::ElementsAreArray;

TEST(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
    const struct {
        std::string text, widestLine;
        std::vector<std::string> lines;
    } cases[] = {
        {"gather big leaves", "gather big", {"gather big", "leaves"}},
        {"gather   leaves", "gather ", {"gather", "leaves"}},
        {"one\n\ntwo\n", "wide enough", {"one", "", "two", ""}},
        {"half-baked", "baked ", {"half-", "baked"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"收集木材生火", "收集木材", {"收集木材", "生火"}},
        {"收集木材，生火", "收集木材", {"收集木", "材，生火"}},
        {"收集木（材）", "收集木材", {"收集木", "（材）"}},
        {"收集木1200个", "收集木材", {"收集木", "1200个"}},
        {"木材", ".", {"木", "材"}},
        {"", "a", {""}},
    };
    for (const auto& [text, widestLine, lines] : cases) {
        // The limit is the measured width of `widestLine`, so a line exactly that wide has to fit:
        // measured from "mm", it splits "mmmmm" into "mm", "mm" and "m".
        const TextLayout layout(text, {.maxWidth = TextLayout(widestLine, {}).Size().x});
        EXPECT_THAT(layout.Lines(), ElementsAreArray(lines)) << text;
        EXPECT_FLOAT_EQ(layout.Size().y, lines.size() * TextLayout::kLineHeight * layout.FontSize());
    }
}

TEST(TextLayoutTest, TagsStyleTheirLettersAndAnythingElseIsText) {
    const TextLayout layout("<color=#ff000080>a<b>b</color></b>c<i><color=#12>", {});
    // `<i>` is no tag here and `#12` is too short for a colour, so both stay as text.
    EXPECT_EQ(layout.Lines()[0], "abc<i><color=#12>");
    const auto& letters = layout.Letters();
    EXPECT_EQ(letters[1].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_TRUE(!letters[0].bold && letters[1].bold && !letters[2].bold && !letters[2].color);
    EXPECT_EQ(TextLayout("<b>a", {.markup = false}).Lines()[0], "<b>a");
}

TEST(TextLayoutTest, AZeroWidthSpaceTakesNoRoomAndDrawsNothing) {
    const TextLayout spaced("my dog \u200b\u200bbeen", {}), plain("my dog been", {});
    EXPECT_EQ(spaced.Lines()[0], "my dog been");
    EXPECT_EQ(spaced.Letters().size(), plain.Letters().size());
    EXPECT_FLOAT_EQ(spaced.Size().x, plain.Size().x);
}

TEST(TextLayoutTest, AlignsShortLinesWithinTheWidest) {
    const TextLayout layout("木材木材\n木材", {.size = 10, .align = 0.5f});
    EXPECT_FLOAT_EQ(layout.Size().x, 40);
    // Letter 4 is the first of the second line, which is 20 wide under one of 40: half of the 20
    // left over is 10.
    EXPECT_FLOAT_EQ(layout.Letters()[4].pen.x, 10);
    EXPECT_LT(layout.Letters()[4].pen.y, layout.Letters()[0].pen.y);
}

TEST(TextLayoutTest, TheFontHasBothChineseScripts) {
    EXPECT_TRUE(Fonts::HasGlyph(U'龟') && Fonts::HasGlyph(U'龜'));
    EXPECT_FALSE(Fonts::HasGlyph(U'\U0001F422'));
}
