/*
 * Writes small SVG files as assets and checks what comes out of loading and rasterising them:
 * joints, resolutions, hidden groups, and the message each broken file is refused with. Two
 * further tests walk the SVG files that AssetFiles lists and hold each to the same drawing rules,
 * so a new picture is tested without being named here. Positions in the SVG run down from the top
 * of its box, while pivots and a bitmap's `covers` run up from the bottom, and the expected
 * numbers are turned over accordingly.
 */
#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/raster/SpriteData.h"
#include "engine/render/raster/SvgFile.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SpriteTest : public EngineTest {};

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST_F(SpriteTest, AGroupIsASpriteWithItsOwnJointAndTheFilesGradients) {
    WriteAsset("Art/figure.svg",
               R"svg(<svg viewBox="-10 20 100 200" data-pivot="40 220" data-resolution="0.8" fill="#00ff00">
        <defs><linearGradient id="red"><stop stop-color="#f00"/><stop offset="1" stop-color="#f00"/></linearGradient></defs>
        <g id="body" data-resolution="0.5"><rect x="-10" y="120" width="100" height="100"/></g>
        <g id="hat" data-pivot="50 70" data-parent="body" data-hidden="true">
            <rect x="10" y="40" width="20" height="30" fill="url(#red)"/></g></svg>)svg");
    const Sprite whole = Sprite::Load("Art/figure"), hat = Sprite::Load("Art/figure#hat");
    // The box spans x from -10 and y from 20 to 220, so the file's pivot 40 220 becomes 40 + 10 =
    // 50 across and 220 - 220 = 0 up, and the hat's 50 70 becomes 60 and 150.
    EXPECT_EQ(whole.Pivot(), Vec2(50, 0));
    EXPECT_EQ(hat.Pivot(), Vec2(60, 150));
    EXPECT_EQ(Sprite::Load("Art/figure#body").Data()->resolution, 0.5f);
    EXPECT_EQ(hat.Data()->resolution, 0.8f) << "the file's";
    EXPECT_EQ(whole.Data()->resolution, 0.8f);
    // Groups come in file order, so 1 is the hat. The body names no pivot and takes the file's;
    // the hat's joint lies (60, 150) - (50, 0) = (10, 150) from it, which the offset gives in
    // hundredths.
    const RigPart part = ReadRig("Art/figure").at(1);
    EXPECT_TRUE(part.hidden && part.parent == "body" && part.offset == Vec2(0.1f, 1.5f));

    const Bitmap hatPixels = hat.Data()->Rasterise(1).Trimmed(), wholePixels = whole.Data()->Rasterise(1).Trimmed();
    // The hat's rectangle spans 20 to 40 across and, turned over, 150 to 180 up; Trimmed() leaves
    // one pixel more on each side.
    EXPECT_EQ(hatPixels.covers.min, Vec2(19, 149));
    EXPECT_EQ(hatPixels.covers.max, Vec2(41, 181));
    EXPECT_GT(hatPixels.At(10, 10).r, 250);
    EXPECT_EQ(wholePixels.covers.max.y, 101) << "the hidden hat is not in the whole picture";
    EXPECT_GT(wholePixels.At(10, 10).g, 250);
}

TEST_F(SpriteTest, BrokenFilesAreRefusedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<svg viewBox='0 0 9 9'>\n<g>\n</svg>", "broken.svg:3"},
        {"<svg/>", "no size"},
        {"<svg viewBox='0 0 9 9' data-pivot='4'/>", "data-pivot takes 2"},
        {"<svg viewBox='0 0 9 9'>\n<g id='a' data-parent='b'/></svg>", "broken.svg:2: there is no group 'b'"},
        {"<svg viewBox='0 0 9 9'><g id='a' data-parent='b'/><g id='b' data-parent='a'/></svg>", "circle"},
        {"<svg viewBox='0 0 9 9'>\n<g id='a' data-resolution='2'/></svg>", "broken.svg:2: data-resolution"},
        // One stack frame per element would overflow here.
        {"<svg viewBox='0 0 9 9'>\n" + Repeated("<g>", 60'000) + Repeated("</g>", 60'000) + "</svg>",
         "broken.svg:2: elements are nested more than 64 deep"},
    };
    // Every text replaces the last under one name, so a case passes only if a refused file is read
    // anew on the next load.
    for (const auto& [text, message] : cases) {
        WriteAsset("Art/broken.svg", text);
        EXPECT_THAT([] { Sprite::Load("Art/broken"); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
    EXPECT_THROW(Sprite::Load("Art/missing"), AssetError);
}

TEST_F(SpriteTest, WhatTheRasteriserWouldDropIsListed) {
    WriteAsset("Art/fancy.svg", "<svg viewBox='0 0 9 9'>\n<g><text>a</text></g>\n<path clip-path='x'/></svg>");
    // ElementsAre wants exactly these two in this order, so listing the plain group or path as
    // well would fail.
    EXPECT_THAT(SvgFile(assets.Path() / "Art/fancy.svg").Unsupported(),
                ElementsAre(HasSubstr(":2: 'text'"), HasSubstr(":3: 'clip-path'")));
}

TEST_F(SpriteTest, EveryShippedPictureDrawsWithNothingDropped) {
    constexpr float kThumbnailPixels = 48;
    for (const std::string& path : AssetFiles::List("", ".svg")) {
        // A file that throws fails here by itself and the loop goes on to the next. A picture
        // whose groups are all hidden is blank as a whole, so one group that draws is enough.
        EXPECT_NO_THROW({
            const SvgFile svg(*AssetFiles::Find(path, ".svg"));
            EXPECT_THAT(svg.Unsupported(), testing::IsEmpty());
            const float scale = kThumbnailPixels / std::max(svg.Size().x, svg.Size().y);
            const auto draws = [&](std::string_view group) { return !svg.Rasterise(group, scale).Trimmed().IsEmpty(); };
            EXPECT_TRUE(draws("") ||
                        std::ranges::any_of(svg.Groups(), [&](auto& group) { return draws(group.part.name); }))
                << path << " is blank";
        });
    }
}

TEST_F(SpriteTest, WhatStandsInTheWorldIsDrawnWithinItsBox) {
    // The box cuts whatever reaches out of it with a straight edge, such as a crown's top. The interface's pictures
    // and the cards may be framed by theirs.
    const auto framed = [](std::string_view path) {
        const std::string_view folder = path.substr(0, path.find('/'));
        return folder.ends_with("UI") || folder == "Cards" || folder == "Title" || folder == "Menus" ||
               folder == "Skin" || folder == "Hud";
    };
    const std::regex box(R"(viewBox="([-\d.]+)[ ,]+([-\d.]+)[ ,]+[-\d.]+[ ,]+[-\d.]+")");
    const std::regex dashes(R"(stroke-dasharray="[^"]*")");
    // In units of the picture: two, about a pixel and a half on the screen, and the pixel that Trimmed() adds.
    constexpr float kScale = 1, kSlack = 2 + 1 / kScale;
    // The picture is drawn again in a box twice as large with the old one in its middle, where ink
    // that the old edge would cut shows. A box of -10 20 100 200 becomes -60 -80 200 400, and ink
    // may then cover 47 to 153 across and 97 to 303 up.
    for (const std::string& path : AssetFiles::List("", ".svg")) {
        if (framed(path)) continue;
        const auto file = *AssetFiles::Find(path, ".svg");
        std::ifstream stream(file);
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        const Vec2 size = SvgFile(file).Size(), margin = size / 2.f;
        std::smatch match;
        // The pattern knows only double quotes, and a file without a match ends the whole test.
        ASSERT_TRUE(std::regex_search(text, match, box)) << path;
        const Vec2 topLeft(std::stof(match[1]), std::stof(match[2]));
        // A dash lies within its whole line, which the rasteriser draws the same in any box; in a wider one it may
        // stray from a dash to the edge.
        WriteAsset("Art/wide.svg", std::regex_replace(match.prefix().str(), dashes, "") +
                                       fmt::format(R"(viewBox="{} {} {} {}")", topLeft.x - margin.x,
                                                   topLeft.y - margin.y, 2 * size.x, 2 * size.y) +
                                       std::regex_replace(match.suffix().str(), dashes, ""));
        const SvgFile wide(assets.Path() / "Art/wide.svg");
        // The empty name is the whole picture, which leaves hidden groups out, so each of those is
        // drawn by itself.
        std::vector<std::string> parts{""};
        for (const auto& group : wide.Groups()) {
            if (group.part.hidden) parts.push_back(group.part.name);
        }
        for (const std::string& part : parts) {
            const Bitmap ink = wide.Rasterise(part, kScale).Trimmed();
            if (ink.IsEmpty()) continue;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(ink.covers.min, margin - kSlack)) &&
                        glm::all(glm::lessThanEqual(ink.covers.max, margin + size + kSlack)))
                << path << (part.empty() ? "" : "#" + part) << " reaches out of its box";
        }
    }
}
