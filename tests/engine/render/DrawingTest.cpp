#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Night.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/WorldPicture.h"
#include "engine/render/raster/SpriteData.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(IsAbout, wanted, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.06f;
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        WriteAsset("Art/square.svg", "<svg viewBox='0 0 100 100'><rect width='100' height='100' fill='#fff'/></svg>");
        camera = Make("{position: [0, 14, -14], Camera: {clearColor: '#0000ff'}}")->Get<Camera>();
    }

    /// The names of the renderers that a frame shows, back to front. Each is told by the red of its colour.
    std::vector<std::string> Drawn(Ref<Object> root, std::span<const Stamp> stamps = {}, float leastReach = 0) {
        const std::vector<Ref<Renderer>> renderers = root->GetAllInChildren<Renderer>();
        for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->color.r = static_cast<float>(i);
        DrawList list;
        WorldPicture::Draw(list, camera->CurrentView(), stamps, leastReach);
        std::vector<std::string> names;
        for (const DrawList::Shape& shape : list.Shapes()) {
            names.push_back(renderers.at(static_cast<size_t>(list.VerticesOf(shape)[0].color.r))->Owner().name);
        }
        return names;
    }

    void Shoot(const std::function<void(DrawList&)>& overlay = {}) {
        Screen::Compose(overlay);
        Screen::SavePng(assets.Path() / "shot.png");
        shot = SpriteData{.png = assets.Path() / "shot.png"}.Rasterise(1);
    }

    Color At(Vec2 point) const {
        const glm::ivec2 pixel = point * Screen::PixelsPerUnit();
        const Bitmap::Pixel found = shot.At(pixel.x, shot.height - 1 - pixel.y);
        return Color::FromBytes(found.r, found.g, found.b);
    }
    Color AtWorld(Vec3 point) const { return At(camera->WorldToScreen(point)); }

    Ref<Camera> camera;
    Bitmap shot;
};

TEST_F(DrawingTest, SortsByLayerOrderDepthAndKeepsAFigureTogether) {
    const Ref<Object> scene = Make(R"(
children:
  Sky: {position: [0, 0, 3], SpriteRenderer: {sprite: Art/square, layer: Front}}
  Near: {position: [0, 0, -1], sprite: Art/square}
  Figure:
    position: [0, 0, 0]
    children:
      Head:
        at: [0, 2]
        SpriteRenderer: {sprite: Art/square, stack: 20}
        children: {Hat: {at: [0, 1], sprite: Art/square}}
      Body: {SpriteRenderer: {sprite: Art/square, stack: 10}}
  Far: {position: [0, 0, 0.5], sprite: Art/square}
  Under: {position: [0, 0, -2], SpriteRenderer: {sprite: Art/square, order: -1}}
  Pond: {position: [0, 0, -3], SpriteRenderer: {sprite: Art/square, layer: Ground, order: 4}})");
    EXPECT_THAT(Drawn(scene), ElementsAre("Pond", "Under", "Far", "Body", "Head", "Hat", "Near", "Sky"));
}

// What lies on the ground counts from the far edge of what it covers: a fire put down over a leaf, and a walker on the
// far half of a mark, are drawn over them, while one behind a log is hidden by it. The ground keeps to its anchors.
TEST_F(DrawingTest, WhatLiesOnTheGroundCountsFromItsFarEdge) {
    const Ref<Object> scene = Make(R"(
children:
  Fire: {position: [0, 0, 0], sprite: Art/square}
  Leaf: {position: [0, 0, -0.3], SpriteRenderer: {sprite: Art/square, lying: 0.5}}
  Walker: {position: [0, 0, 2.7], sprite: Art/square}
  Log: {position: [0, 0, 2], SpriteRenderer: {sprite: Art/square, lying: 0.5}}
  Mark: {position: [0, 0, 4], SpriteRenderer: {sprite: Art/square, flat: true}}
  Stander: {position: [0, 0, 4.3], sprite: Art/square}
  Patch: {position: [0, 0, 6], SpriteRenderer: {sprite: Art/square, flat: true, layer: Ground}}
  Bed: {position: [0, 0, 6.3], SpriteRenderer: {sprite: Art/square, layer: Ground}})");
    EXPECT_THAT(Drawn(scene), ElementsAre("Bed", "Patch", "Mark", "Stander", "Walker", "Log", "Leaf", "Fire"));
}

TEST_F(DrawingTest, CullingFollowsMovingScalingAndRemoving) {
    const Ref<Object> scene = Make(R"(
position: [30, 0, 0]
children: {A: {sprite: Art/square}, B: {sprite: Art/square}, C: {position: [60, 0, 0], sprite: Art/square}})");
    EXPECT_THAT(Drawn(scene), IsEmpty());
    scene->Find("B")->SetScale(50);
    EXPECT_THAT(Drawn(scene), ElementsAre("B"));
    scene->SetPosition(Vec3(0));
    EXPECT_THAT(Drawn(scene), ElementsAre("A", "B"));
    scene->Find("A")->Destroy();
    scene->Find("B")->SetActive(false);
    Frames();
    scene->Find("C")->SetPosition(Vec3(0));
    EXPECT_THAT(Drawn(scene), ElementsAre("C"));
}

// A map leaves out what is too small to be made out, and fine marks such as ripples however far they reach, both of
// what is there and of the stamps of what is not.
TEST_F(DrawingTest, APictureOfWhatCanBeMadeOutLeavesOutTheSmallAndTheFine) {
    const Ref<Object> pond = Make(R"(
children:
  Water: {SpriteRenderer: {sprite: Art/square, flat: true, layer: Ground}}
  Ripples: {scale: 3, SpriteRenderer: {sprite: Art/square, flat: true, layer: Ground, order: 2, fine: true}}
  Frog: {scale: 0.05, sprite: Art/square})");
    const Stamp another{pond, {3, 0, 0}};
    EXPECT_THAT(Drawn(pond), ElementsAre("Water", "Ripples", "Frog"));
    EXPECT_THAT(Drawn(pond, {&another, 1}), ElementsAre("Water", "Water", "Ripples", "Ripples", "Frog", "Frog"));
    EXPECT_THAT(Drawn(pond, {&another, 1}, 0.2f), ElementsAre("Water", "Water"));
    // Put away, as the hidden objects of a pool are, it still lends its look, but for the parts that are off.
    pond->Find("Frog")->SetActive(false);
    pond->SetActive(false);
    EXPECT_THAT(Drawn(pond, {&another, 1}), ElementsAre("Water", "Ripples"));
}

// Objects of one template are placed at many sizes, and mirrored: a map that stamped them all at the model's size left
// holes between large patches of ground.
TEST_F(DrawingTest, AStampOfAnotherSizeIsDrawnAsAnObjectOfThatSizeThere) {
    const char* const patch = R"(
children:
  Ground: {SpriteRenderer: {sprite: Art/square, flat: true, layer: Ground, pivot: [0.2, 0.3]}}
  Stone: {position: [0.5, 0, 0.25], SpriteRenderer: {sprite: Art/square, pivot: [0.5, 0]}})";
    const Vec3 place{3, 0, -2}, size{-2.5f, 2.5f, 2.5f};
    const auto corners = [&](std::span<const Stamp> stamps) {
        DrawList list;
        WorldPicture::Draw(list, camera->CurrentView(), stamps);
        std::vector<Vec2> drawn;
        for (const DrawList::Shape& shape : list.Shapes()) {
            for (const DrawVertex& vertex : list.VerticesOf(shape)) drawn.push_back(vertex.position);
        }
        return drawn;
    };
    for (const bool topDown : {true, false}) {
        SCOPED_TRACE(topDown);
        camera->topDown = topDown;
        // From above it looks down on where it stands.
        camera->Owner().SetPosition(topDown ? Vec3(place.x, 14, place.z) : Vec3(0, 14, -14));
        const Ref<Object> real = Make(patch);
        real->SetPosition(place);
        real->SetScale(size);
        const std::vector<Vec2> wanted = corners({});
        ASSERT_EQ(wanted.size(), 8u);
        real->SetActive(false);

        const Ref<Object> model = Make(patch);
        model->SetPosition({40, 0, 40});
        model->SetScale(1.5f);
        const Stamp stamp{model, place, size};
        const std::vector<Vec2> drawn = corners({&stamp, 1});
        ASSERT_EQ(drawn.size(), wanted.size());
        for (size_t i = 0; i < drawn.size(); ++i) EXPECT_LT(glm::distance(drawn[i], wanted[i]), 1e-3f) << i;
        real->Destroy();
        model->Destroy();
        Frames();
    }
}

TEST_F(DrawingTest, ABurstOfParticlesStaysBehindAndDiesOut) {
    const Ref<Object> splash = Make("Particles: {burst: 3, rate: 0, life: 0.5}");
    Frames();
    splash->SetPosition({50, 0, 0});
    Frames(10);
    EXPECT_EQ(Drawn(splash).size(), 3u);
    Seconds(0.5f);
    EXPECT_THAT(Drawn(splash), IsEmpty());
}

TEST_F(DrawingTest, TheCameraMapsTheGroundToTheScreenAndBack) {
    const Vec3 point(3, 0, -2);
    EXPECT_LT(glm::distance(camera->WorldToScreen(Vec3(0)), Screen::Size() / 2.f), 1e-3f);
    EXPECT_LT(Distance(camera->ScreenToGround(camera->WorldToScreen(point)), point), 1e-3f);
    Screen::Open({.width = 2100, .height = 900});
    EXPECT_NEAR(camera->ScreenToGround(Screen::Size()).x, camera->maxHalfWidth, 1e-3f);
}

TEST_F(DrawingTest, SpritesStandOrLieAndTheNightHasHoles) {
    Make("{position: [-4, 0, 0], scale: 2, SpriteRenderer: {sprite: Art/square, color: '#ff0000', pivot: [0.5, 0]}}");
    Make("{position: [4, 0, 0], scale: 2, SpriteRenderer: {sprite: Art/square, color: '#00ff00', flat: true}}");
    Shoot();
    EXPECT_THAT(AtWorld({-4, 0, 2.7f}), IsAbout(kRed));
    EXPECT_THAT(AtWorld({-4, 0, -0.1f}), IsAbout(kBlue));
    EXPECT_THAT(AtWorld({4.9f, 0, 0.9f}), IsAbout(kGreen));
    EXPECT_THAT(AtWorld({4, 0, 1.1f}), IsAbout(kBlue));

    Make("{position: [4, 0, 0], NightLayer: {color: '#000000'}, Light: {}}");
    Shoot();
    EXPECT_THAT(AtWorld({-4, 0, 1}), IsAbout(kBlack));
    EXPECT_GT(AtWorld({4, 0, 0}).g, 0.85f);
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

/// Every cell of the night's mesh costs the software rasteriser a triangle or two, whatever its size: where the
/// darkness is of one colour, as it is all around a light and at its heart, cells side by side are drawn as one. Two
/// lights apart leave cells in line with one and the other, far from both, which are plain dark too.
TEST_F(DrawingTest, TheNightDrawsCellsOfOneColourSideBySideAsOne) {
    Make("NightLayer: {color: '#0a1030c8'}");
    Make("{position: [-4, 0, -2], Light: {width: 4}}");
    Make("{position: [3, 0, 2], Light: {width: 3}}");
    DrawList list;
    NightLayer::DrawAll(list, camera->CurrentView());
    const auto plainColor = [&](const DrawList::Shape& shape) -> std::optional<Color> {
        const std::span<const DrawVertex> corners = list.VerticesOf(shape);
        const bool isPlain =
            std::ranges::all_of(corners, [&](const DrawVertex& corner) { return corner.color == corners[0].color; });
        return isPlain ? std::optional(corners[0].color) : std::nullopt;
    };
    const std::vector<DrawList::Shape>& shapes = list.Shapes();
    ASSERT_GT(shapes.size(), 100u);
    int plainDark = 0, plainLit = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const std::optional<Color> color = plainColor(shapes[i]);
        if (!color) continue;
        (color->a > 0.7f ? plainDark : plainLit) += 1;
        if (i == 0) continue;
        // The one before it in the same row, with its right side on this one's left.
        const std::span<const DrawVertex> before = list.VerticesOf(shapes[i - 1]), cell = list.VerticesOf(shapes[i]);
        const bool isBeside = before[1].position == cell[0].position && before[2].position == cell[3].position;
        EXPECT_FALSE(isBeside && plainColor(shapes[i - 1]) == color) << "cells " << i - 1 << " and " << i;
    }
    // The dark around both lights and beside them, and their hearts.
    EXPECT_GE(plainDark, 4);
    EXPECT_GE(plainLit, 2);
}

TEST_F(DrawingTest, AVeilLightsTheTopOfADarkNightOnlyBehindWhatStands) {
    const Ref<Object> night = Make("NightLayer: {color: '#000000e6'}");
    Make("Veil: {color: '#00ff00', upper: '#00ff00', reach: 0.5}");
    // A post that reaches from the middle of the screen up to its top.
    Make(
        "{position: [0, 0, 0], scale: [1, 9, 1], SpriteRenderer: {sprite: Art/square, color: '#ff0000', pivot: [0.5, "
        "0]}}");
    const auto brightest = [&](float from, float to) {
        float green = 0;
        for (float x = 10; x < 850; x += 20)
            for (float y = from; y < to; y += 10) green = std::max(green, At({x, y}).g);
        return green;
    };
    Shoot();
    EXPECT_GT(brightest(250, 480), 0.06f);
    EXPECT_LT(brightest(0, 230), 0.01f);
    EXPECT_LT(At({427, 420}).g, 0.01f) << "the post stands in front of it";
    EXPECT_GT(At({427, 420}).r, 0.06f);
    // At the darkness of dusk it does not show.
    night->Get<NightLayer>()->color.a = 0.45f;
    Shoot();
    EXPECT_LT(brightest(0, 480), 0.01f);
}

TEST_F(DrawingTest, SlicesFillsClipsAndTextShareOneBatch) {
    WriteAsset("Art/frame.svg", R"(<svg viewBox='0 0 30 30' data-slice='10 10 10 10'>
        <rect width='30' height='30' fill='#0f0'/><rect width='10' height='10' fill='#f00'/></svg>)");
    Shoot([](DrawList& list) {
        list.AddImage(Sprite::Load("Art/frame"), {{0, 0}, {200, 100}}, {}, kWhite);
        list.AddImage({}, {{300, 0}, {400, 100}}, {}, kRed, {.sweep = 0.625f});
        list.PushClip({{500, 0}, {550, 100}});
        list.AddSprite(Sprite::Load("Art/square"), Affine::Move({500, 0}), kGreen);
        list.PopClip();
        list.AddText(TextLayout("■", {.size = 40}), Affine::Move({700, 0}), kRed, kGreen);
    });
    const std::pair<Vec2, Color> expected[] = {{{8, 92}, kRed},    {{12, 92}, kGreen},  {{8, 88}, kGreen},
                                               {{380, 80}, kRed},  {{340, 10}, kRed},   {{310, 40}, kBlue},
                                               {{320, 80}, kBlue}, {{548, 50}, kGreen}, {{552, 50}, kBlue},
                                               {{720, 25}, kRed},  {{703, 25}, kGreen}, {{737, 25}, kGreen}};
    for (const auto& [point, color] : expected) EXPECT_THAT(At(point), IsAbout(color)) << point.x << " " << point.y;
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST_F(DrawingTest, AnImageRasterisedWhileClearIsShownOnlyOnceItFadesIn) {
    const auto shootWith = [&](float alpha) {
        Shoot([&](DrawList& list) {
            list.AddImage(Sprite::Load("Art/square"), {{0, 0}, {400, 400}}, {}, kWhite.WithAlpha(alpha));
            EXPECT_EQ(list.Expected().size(), alpha == 0 ? 1u : 0u);
        });
        return At({200, 200});
    };
    EXPECT_EQ(shootWith(0), camera->clearColor);
    EXPECT_EQ(shootWith(1), kWhite);
}

TEST_F(DrawingTest, AStretchedSpriteHasNoDarkFringe) {
    WriteAsset("Art/dot.svg", "<svg viewBox='0 0 8 8'><circle cx='4' cy='4' r='3' fill='#fff'/></svg>");
    camera->clearColor = kWhite;
    Shoot([](DrawList& list) { list.AddSprite(Sprite::Load("Art/dot"), Affine::Scale(50)); });
    EXPECT_GT(std::ranges::min(shot.pixels, {}, &Bitmap::Pixel::r).r, 250);
}

TEST_F(DrawingTest, ATextureCameraKeepsItsPictureUntilAskedAgain) {
    const Ref<Object> marker = Make("{position: [100, 0, 3], SpriteRenderer: {sprite: Art/square, color: '#ff0000'}}");
    const Ref<Camera> map =
        Make("{position: [100, 9, 0], Camera: {textureSize: 100, halfHeight: 5, topDown: true}}")->Get<Camera>();
    const auto showMap = [&](DrawList& list) { list.AddCameraPicture(map, {Vec2(0), Vec2(100)}, {}); };
    EXPECT_EQ(Camera::Main(), camera);
    map->RenderOnce();
    Shoot(showMap);
    marker->SetPosition({100, 0, -3});
    Shoot(showMap);
    EXPECT_THAT(At({50, 80}), IsAbout(kRed));
    map->RenderOnce();
    Shoot(showMap);
    EXPECT_THAT(At({50, 80}), IsAbout(kBlack));
    EXPECT_THAT(At({50, 20}), IsAbout(kRed));
}

/// Without ground, a frame is painted again only where it differs from the last, onto a picture of that one. While a
/// large picture fades, it is mixed from pictures of its area, which is as blending it, to a level or two; and so is a
/// smaller one that fades over it meanwhile.
TEST_F(DrawingTest, AFramePaintedWhereItChangedIsAsIfPaintedWhole) {
    WriteAsset("Art/soft.svg", R"(<svg viewBox='0 0 100 100'><defs><radialGradient id='g'>
        <stop offset='0' stop-color='#fc4'/><stop offset='1' stop-color='#2a6' stop-opacity='0'/></radialGradient>
        </defs><circle cx='50' cy='50' r='50' fill='url(#g)'/></svg>)");
    const Sprite soft = Sprite::Load("Art/soft"), square = Sprite::Load("Art/square");
    struct Step {
        const char* change;
        Vec2 at{120, 60};
        float alpha = 0.5f;
        bool withBar = true, squareOnTop = false;
        Color clear = kBlue;
        int levels = 0;  ///< By which a colour may differ from the frame painted whole.
        float squareAlpha = 0.6f;
        float veil = 0;  ///< Of a picture under both, as large as the screen, if any.
        bool withBarUnderVeil = false;
    };
    constexpr Vec2 kThere{157.3f, 81.6f};
    const Step steps[] = {
        {"first"},
        {"moved", kThere},
        {"faded", kThere, 0.8f, true, false, kBlue, 2},
        {"one gone while it fades", kThere, 0.9f, false, false, kBlue, 2},
        {"faded back", kThere, 0.7f, false, false, kBlue, 2},
        {"order", kThere, 0.7f, false, true, kBlue, 2},
        {"opaque", kThere, 1, false, true},
        {"faded again", kThere, 0.6f, false, true, kBlue, 2},
        {"both fade", kThere, 0.5f, false, true, kBlue, 2, 0.4f},
        {"both fade on", kThere, 0.4f, false, true, kBlue, 2, 0.3f, 0.1f},
        {"a larger fades under both", kThere, 0.35f, false, true, kBlue, 2, 0.25f, 0.3f},
        {"all three fade on", kThere, 0.3f, false, true, kBlue, 2, 0.2f, 0.4f},
        {"the smaller alone", kThere, 0.4f, false, true, kBlue, 2, 0.5f},
        {"clear colour", kThere, 0.6f, false, true, kGreen},
        {"moved while faint", {171.5f, 90.2f}, 0.2f, false, true, kGreen},
        {"a veil over a bar", {171.5f, 90.2f}, 0.2f, false, true, kGreen, 2, 0.6f, 0.5f, true},
        {"the veil fades on", {171.5f, 90.2f}, 0.25f, false, true, kGreen, 2, 0.6f, 0.8f, true},
        {"the veil opaque", {171.5f, 90.2f}, 0.3f, false, true, kGreen, 2, 0.6f, 1, true},
        {"the smaller alone again", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f, 1, true},
        {"the bar under it gone", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f, 1},
        {"the veil fades with the bar back", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f, 0.8f, true},
        {"the bar goes from under it", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f, 0.8f},
        // What fades and then goes is shown from its pictures as it goes: alone, within a larger one, or round one.
        {"the veil fades under both", {171.5f, 90.2f}, 0.3f, false, true, kGreen, 2, 0.6f, 0.7f},
        {"the smaller gone while the veil fades", {171.5f, 90.2f}, 0, false, true, kGreen, 2, 0.6f, 0.6f},
        {"the veil fades on alone", {171.5f, 90.2f}, 0, false, true, kGreen, 2, 0.6f, 0.5f},
        {"the veil gone", {171.5f, 90.2f}, 0, false, true, kGreen, 2, 0.6f},
        {"the smaller comes faint", {171.5f, 90.2f}, 0.2f, false, true, kGreen, 2, 0.6f},
        {"a faint veil comes over it", {171.5f, 90.2f}, 0.25f, false, true, kGreen, 2, 0.6f, 0.2f},
        {"the veil fades in over the smaller", {171.5f, 90.2f}, 0.3f, false, true, kGreen, 2, 0.6f, 0.3f},
        {"the veil gone while the smaller fades", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f},
        {"the smaller fades on", {171.5f, 90.2f}, 0.4f, false, true, kGreen, 2, 0.6f},
        // And so is what fades to clear, to be gone later.
        {"the smaller fades to clear", {171.5f, 90.2f}, 0.001f, false, true, kGreen, 2, 0.6f},
        {"the smaller gone once clear", {171.5f, 90.2f}, 0, false, true, kGreen, 2, 0.6f},
        {"the smaller comes faint again", {171.5f, 90.2f}, 0.2f, false, true, kGreen, 2, 0.6f},
        {"a faint veil comes over it again", {171.5f, 90.2f}, 0.25f, false, true, kGreen, 2, 0.6f, 0.2f},
        {"the veil fades to clear over the smaller", {171.5f, 90.2f}, 0.3f, false, true, kGreen, 2, 0.6f, 0.001f},
        {"the smaller fades on under the clear veil", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f, 0.001f},
        {"the smaller at rest", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f, 0.001f},
        {"the veil fades in over the smaller at rest", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f, 0.1f},
        {"the veil fades on over it", {171.5f, 90.2f}, 0.35f, false, true, kGreen, 2, 0.6f, 0.2f}};
    const auto overlayOf = [&](const Step& step) {
        return [&](DrawList& list) {
            if (step.withBarUnderVeil) list.AddRect({{0, 200}, {854, 230}}, {}, kBlue);
            if (step.veil > 0) list.AddSprite(square, Affine::Scale(8.6f), kRed.WithAlpha(step.veil));
            if (step.withBar) list.AddRect({{0, 100}, {854, 130}}, {}, kRed);
            const auto drawSquare = [&] {
                list.AddSprite(square, Affine::Move(step.at + Vec2(30, 10)), kGreen.WithAlpha(step.squareAlpha));
            };
            if (!step.squareOnTop) drawSquare();
            list.AddSprite(soft, Affine::Move(step.at) * Affine::Scale(1.5f), kWhite.WithAlpha(step.alpha));
            if (step.squareOnTop) drawSquare();
            list.AddText(TextLayout("Velunder", {.size = 30}), Affine::Move({400, 300}), kWhite);
        };
    };
    // Each painted whole by a painter of its own.
    std::vector<Bitmap> wholes;
    for (const Step& step : steps) {
        camera->clearColor = step.clear;
        Screen::Open({.width = 854, .height = 480});
        Shoot(overlayOf(step));
        wholes.push_back(shot);
    }
    // And one after the other, each twice.
    Screen::Open({.width = 854, .height = 480});
    for (size_t i = 0; i < std::size(steps); ++i) {
        const auto near = [&](const Bitmap::Pixel& a, const Bitmap::Pixel& b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= steps[i].levels;
        };
        camera->clearColor = steps[i].clear;
        for (const char* time : {"first", "again"}) {
            Shoot(overlayOf(steps[i]));
            EXPECT_TRUE(std::ranges::equal(shot.pixels, wholes[i].pixels, near)) << steps[i].change << ", " << time;
        }
    }
    // What has come to rest is as it is painted whole, to the level, and stays so.
    for (int frame = 0; frame < 12; ++frame) Shoot(overlayOf(steps[std::size(steps) - 1]));
    const auto same = [](const Bitmap::Pixel& a, const Bitmap::Pixel& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    EXPECT_TRUE(std::ranges::equal(shot.pixels, wholes.back().pixels, same));
}

TEST_F(DrawingTest, AFrameIsPresentedOnlyIfItShowsSomethingNew) {
    Make("{position: [100, 0, 3], SpriteRenderer: {sprite: Art/square, color: '#ff0000'}}");
    const Ref<Camera> map =
        Make("{position: [100, 9, 0], Camera: {textureSize: 100, halfHeight: 5, topDown: true}}")->Get<Camera>();
    const auto present = [&] {
        const int before = Screen::PresentedFrames();
        Screen::Compose([&](DrawList& list) { list.AddCameraPicture(map, {Vec2(0), Vec2(100)}, {}); });
        Screen::Present();
        return Screen::PresentedFrames() - before;
    };
    map->RenderOnce();
    EXPECT_EQ(present(), 1);
    // Frames go on being presented while what they show is rasterised.
    for (int frame = 0; frame < 100 && present() == 1; ++frame) {
    }
    EXPECT_EQ(present(), 0);
    // The list names the same camera, but its picture is new.
    map->RenderOnce();
    EXPECT_EQ(present(), 1);
    EXPECT_EQ(present(), 0);
    camera->clearColor = kBlack;
    EXPECT_EQ(present(), 1);
    Screen::Repaint();
    EXPECT_EQ(present(), 1);
    EXPECT_EQ(present(), 0);
}

TEST_F(DrawingTest, AWindowNarrowerThanFourToThreeShowsTheWholeCanvasBetweenBars) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::Open({.mode = ScreenOptions::Mode::Window, .width = 640, .height = 680});
    ASSERT_EQ(Screen::Size(), Vec2(640, 480));
    Shoot([](DrawList& list) { list.AddRect({{0, -50}, {640, 10}}, {}, kRed); });
    for (const auto& [y, color] : {std::pair(95, kBlack), {105, kRed}, {575, kBlue}, {585, kBlack}}) {
        EXPECT_THAT(At(Vec2(320, y)), IsAbout(color)) << y;
    }
}

TEST_F(DrawingTest, PicturesSurviveAnAtlasThatOverflowsAndIsCleared) {
    constexpr int kPictures = 60, kFramesUntilClear = 602;
    constexpr float kSide = 250, kStrip = 10;
    Screen::Open({.width = 854, .height = 480});
    std::vector<Sprite> sprites;
    for (int i = 0; i < kPictures; ++i) {
        WriteAsset(fmt::format("Art/tile{}.svg", i),
                   fmt::format("<svg viewBox='0 0 {0} {0}'><rect width='{0}' height='{0}' fill='{1}'/></svg>", kSide,
                               i % 2 ? "#f00" : "#0f0"));
        sprites.push_back(Sprite::Load(fmt::format("Art/tile{}", i)));
    }
    const auto strips = [&](DrawList& list) {
        for (int i = 0; i < kPictures; ++i) list.AddSprite(sprites[i], Affine::Move({i * kStrip, 0}));
    };
    for (const int idleFrames : {0, kFramesUntilClear}) {
        for (int frame = 0; frame < idleFrames; ++frame) {
            Screen::Compose({});
            Screen::DrawCalls();
        }
        Shoot(strips);
        EXPECT_GT(Screen::DrawCalls(), 2) << "more pages than are kept";
        for (int i = 0; i < kPictures; ++i) EXPECT_THAT(At({(i + 0.5f) * kStrip, 100}), IsAbout(i % 2 ? kRed : kGreen));
    }
}

TEST_F(DrawingTest, APageGrowsUnderAFrameWithoutABreakAndALargePictureDrawsOnItsOwn) {
    constexpr int kTiles = 30;
    constexpr float kSide = 100;
    Screen::Open({.width = 854, .height = 480});
    const auto tile = [&](const std::string& name, float width, const char* fill) {
        WriteAsset("Art/" + name + ".svg",
                   fmt::format("<svg viewBox='0 0 {} {}'><rect width='{}' height='{}' fill='{}'/></svg>", width, kSide,
                               width, kSide, fill));
        return Sprite::Load("Art/" + name);
    };
    const Sprite first = tile("first", kSide, "#f00"), large = tile("large", 6 * kSide, "#00f");
    std::vector<Sprite> tiles;
    for (int i = 0; i < kTiles; ++i) tiles.push_back(tile(fmt::format("step{}", i), kSide - i, "#0f0"));

    for (const bool withLarge : {false, true}) {
        Shoot([&](DrawList& list) {
            list.AddSprite(first, Affine::Move({0, 0}));
            for (int i = 0; i < kTiles; ++i) list.AddSprite(tiles[i], Affine::Move({i * 20.f, 200}));
            if (withLarge) list.AddSprite(large, Affine::Move({100, 0}));
            list.AddSprite(first, Affine::Move({750, 0}));
        });
        EXPECT_EQ(Screen::DrawCalls(), withLarge ? 3 : 1);
        for (const auto& [point, color] : {std::pair(Vec2(50, 50), kRed), {{800, 50}, kRed}, {{10, 250}, kGreen}}) {
            EXPECT_THAT(At(point), IsAbout(color)) << point.x << " " << point.y;
        }
        if (withLarge) EXPECT_THAT(At({400, 50}), IsAbout(kBlue));
    }
}

/// A frame painted again only where it changed keeps what it shows from a page while the page grows under it, and
/// paints from the grown one where it changes.
TEST_F(DrawingTest, APageThatGrowsUnderAFramePaintedWhereItChangedKeepsItsPicture) {
    constexpr int kTiles = 24;
    constexpr float kSide = 90, kStep = 35;
    Screen::Open({.width = 854, .height = 480});
    std::vector<Sprite> tiles;
    for (int i = 0; i < kTiles; ++i) {
        WriteAsset(fmt::format("Art/tile{}.svg", i),
                   fmt::format("<svg viewBox='0 0 {0} {0}'><rect width='{0}' height='{0}' fill='{1}'/></svg>",
                               kSide - i, i % 2 ? "#f00" : "#0f0"));
        tiles.push_back(Sprite::Load(fmt::format("Art/tile{}", i)));
    }
    // One more tile each frame, in a row that wraps; the first moves on at the end.
    const auto placeOf = [&](int i, int shown) {
        const Vec2 place(i % 12 * 70.f, i / 12 * 150.f + 20);
        return i == 0 && shown > kTiles ? place + Vec2(kStep, 0) : place;
    };
    for (int shown = 1; shown <= kTiles + 1; ++shown) {
        Shoot([&](DrawList& list) {
            for (int i = 0; i < std::min(shown, kTiles); ++i) list.AddSprite(tiles[i], Affine::Move(placeOf(i, shown)));
        });
        for (int i = 0; i < std::min(shown, kTiles); ++i) {
            EXPECT_THAT(At(placeOf(i, shown) + Vec2(kSide / 2 - kTiles)), IsAbout(i % 2 ? kRed : kGreen))
                << i << " of " << shown;
        }
    }
}

/// The ground is painted into tiles fixed to the world, and copied from them while nothing on a tile changes.
TEST_F(DrawingTest, TheGroundsTilesFollowTheViewAndWhatChangesOnThem) {
    const Ref<Object> near =
        Make("{SpriteRenderer: {sprite: Art/square, layer: Ground, color: '#ff0000', flat: true}}");
    Make("{position: [40, 0, 0], SpriteRenderer: {sprite: Art/square, layer: Ground, color: '#00ff00', flat: true}}");
    Shoot();
    EXPECT_THAT(AtWorld({0.2f, 0, 0.2f}), IsAbout(kRed));
    EXPECT_EQ(Screen::DrawCalls(), 1);

    near->SetPosition({2, 0, 0});
    Shoot();
    EXPECT_THAT(AtWorld({0.2f, 0, 0.2f}), IsAbout(kBlue));
    EXPECT_THAT(AtWorld({2.2f, 0, 0.2f}), IsAbout(kRed));
    near->Get<SpriteRenderer>()->color = kGreen;
    camera->clearColor = kBlack;
    Shoot();
    EXPECT_THAT(AtWorld({2.2f, 0, 0.2f}), IsAbout(kGreen));
    EXPECT_THAT(AtWorld({0.2f, 0, 0.2f}), IsAbout(kBlack));

    // Past more tiles than the ring has slots, and back.
    for (const float x : {40.3f, -4.7f, 0.f}) {
        camera->Owner().SetPosition({x, 14, -14});
        Shoot();
        EXPECT_THAT(AtWorld({40.2f, 0, 0.2f}), IsAbout(x == 40.3f ? kGreen : kBlack)) << x;
        EXPECT_THAT(AtWorld({2.2f, 0, 0.2f}), IsAbout(x == 40.3f ? kBlack : kGreen)) << x;
    }
}

/// Soft patches that overlap, which lie on the ground or, `onGround` false, stand on it.
class SoftPatchesTest : public DrawingTest {
protected:
    SoftPatchesTest() {
        WriteAsset("Art/soft.svg", R"(<svg viewBox='0 0 100 100'><defs><radialGradient id='g'>
            <stop offset='0' stop-color='#fc4'/><stop offset='1' stop-color='#2a6' stop-opacity='0'/></radialGradient>
            </defs><circle cx='50' cy='50' r='50' fill='url(#g)'/></svg>)");
        patches = Make(R"(
children:
  A: {position: [-1.3, 0, 0.2], scale: 3.1, SpriteRenderer: {sprite: Art/soft, flat: true, layer: Ground}}
  B: {position: [0.4, 0, -0.7], scale: 2.3, SpriteRenderer: {sprite: Art/soft, flat: true, layer: Ground}}
  C: {position: [1.7, 0, 1.1], scale: 4.2, SpriteRenderer: {sprite: Art/soft, flat: true, layer: Ground}})");
        camera->Owner().SetPosition({0.1234f, 14, -14.0567f});
    }

    /// The shot with the patches on the ground, and then the most that a colour of a pixel differs in the shot
    /// with them standing.
    int MostApartOnAndOffTheGround() {
        SetOnGround(true);
        Shoot();
        const Bitmap fromTiles = shot;
        SetOnGround(false);
        Shoot();
        return MostApart(shot, fromTiles);
    }

    /// The most that a colour of a pixel differs in two shots.
    static int MostApart(const Bitmap& one, const Bitmap& other) {
        EXPECT_EQ(one.pixels.size(), other.pixels.size());
        int mostApart = 0;
        for (size_t i = 0; i < std::min(one.pixels.size(), other.pixels.size()); ++i) {
            const Bitmap::Pixel a = one.pixels[i], b = other.pixels[i];
            mostApart = std::max({mostApart, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        return mostApart;
    }

    void SetOnGround(bool onGround) {
        for (const Ref<SpriteRenderer> patch : patches->GetAllInChildren<SpriteRenderer>()) {
            patch->layer = onGround ? SortingLayer::Ground : SortingLayer::Default;
        }
    }

    Ref<Object> patches;
};

TEST_F(SoftPatchesTest, TheGroundFromItsTilesIsAsIfPaintedStraightOntoTheScreen) {
    EXPECT_LE(MostApartOnAndOffTheGround(), 1);
}

/// A pulsing patch is drawn over the tiles, in a batch of its own, with what lies over it, so that its tiles are not
/// painted again every frame; all stay in them if that would take the whole ground. Either way the picture is the same.
TEST_F(SoftPatchesTest, APulsingPatchAndWhatLiesOverItAreDrawnOverTheTilesAsIfPaintedWithThem) {
    const struct {
        std::vector<std::string> pulsing;
        int drawCalls;
    } cases[] = {// Back to front, C, A and B, each over the last.
                 {{"B"}, 2},
                 {{"A", "B"}, 2},
                 {{"C"}, 1},
                 // B, which lies over A, comes along.
                 {{"A"}, 2},
                 {{"A", "B", "C"}, 1}};
    for (const auto& [pulsing, drawCalls] : cases) {
        for (const Ref<SpriteRenderer> patch : patches->GetAllInChildren<SpriteRenderer>()) {
            patch->pulse = std::ranges::count(pulsing, patch->Owner().name.Text()) ? 0.05f : 0;
        }
        EXPECT_LE(MostApartOnAndOffTheGround(), 1) << pulsing.size();
        SetOnGround(true);
        Shoot();
        EXPECT_EQ(Screen::DrawCalls(), drawCalls) << pulsing.size();
    }
}

/// Particles change every frame, as a pulsing patch does: on the ground, as the rain's splashes are, they are drawn
/// over the tiles, so that theirs are not painted again every frame, and look as they did painted in them.
TEST_F(SoftPatchesTest, ParticlesOnTheGroundAreDrawnOverTheTilesAsIfPaintedInThem) {
    // Clear of the patches, whose pulse would change what lies around them.
    Make(
        "{position: [-5, 0, -1], Particles: {sprite: Art/soft, layer: Ground, burst: 3, rate: 0, life: 4, size: 1.5, "
        "area: [2, 1], speed: 0}}");
    const auto pixelsAround = [&] {
        const Vec2 low = camera->WorldToScreen({-7, 0, -2}) * Screen::PixelsPerUnit();
        const Vec2 high = camera->WorldToScreen({-3, 0, 0}) * Screen::PixelsPerUnit();
        std::vector<Bitmap::Pixel> pixels;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                pixels.push_back(shot.At(x, shot.height - 1 - y));
            }
        }
        return Bitmap{.width = static_cast<int>(pixels.size()), .height = 1, .pixels = pixels};
    };
    // Faded in, and still from here on.
    Seconds(1);
    SetOnGround(true);
    Shoot();
    EXPECT_EQ(Screen::DrawCalls(), 2);
    const Bitmap overTheTiles = pixelsAround();
    // Were the whole ground lively, all of it would stay in the tiles, the particles too.
    for (const Ref<SpriteRenderer> patch : patches->GetAllInChildren<SpriteRenderer>()) patch->pulse = 0.05f;
    Shoot();
    EXPECT_EQ(Screen::DrawCalls(), 1);
    EXPECT_LE(MostApart(pixelsAround(), overTheTiles), 1);
}

/// Over the ground, the night is kept as a picture, painted again when it changes; without ground it is drawn over
/// the frame, as a frame painted only where it changed needs.
TEST_F(SoftPatchesTest, TheNightKeptAsAPictureIsAsIfDrawnOverTheFrame) {
    Make("{position: [-7, 0, -3], SpriteRenderer: {sprite: Art/square, color: '#ff0000'}}");
    Make("NightLayer: {color: '#0a1030c8'}");
    const Ref<Object> light = Make("Light: {width: 3}");
    // Where the clear colour shows, blue.
    for (const Vec3 place : {Vec3(5.5f, 0, -1), Vec3(-5.5f, 0, 1.5f)}) {
        light->SetPosition(place);
        EXPECT_LE(MostApartOnAndOffTheGround(), 2) << place.x;
        SetOnGround(true);
        Shoot();
        EXPECT_GT(AtWorld(place).b, 0.6f) << place.x;
        EXPECT_LT(AtWorld(-place).b, 0.45f) << place.x;
    }
    // The ground's tiles, what stands on them, and the night's picture.
    EXPECT_EQ(Screen::DrawCalls(), 3);
}

/// Once the night and the ground under it stand still for a few frames, the ground is kept with the night over it, and
/// what stands on it is drawn with the night folded into its colours. That shows what the night blended over the frame
/// does, as a light moves and stands, and while the night falls by a step every few frames and comes to rest.
TEST_F(SoftPatchesTest, TheNightFoldedIntoWhatStandsOnTheGroundIsAsIfBlendedOver) {
    // Opaque, and soft at its edge, where the light reaches it; in front of the patches whether they lie or stand.
    Make("{position: [-2, 0, -1], SpriteRenderer: {sprite: Art/square, color: '#ff0000', layer: Front}}");
    Make("{position: [1.5, 0, -0.5], scale: 2, SpriteRenderer: {sprite: Art/soft, layer: Front}}");
    const Ref<NightLayer> night = Make("NightLayer: {color: '#0a1030c8'}")->Get<NightLayer>();
    const Ref<Object> light = Make("Light: {width: 4}");
    const Ref<Object> patch = patches->Find("B");
    const struct {
        Vec3 light;
        float darkness;
        float patchX;  ///< Of a patch on the ground, which has its tiles painted again where it moves.
        int frames;
    } steps[] = {// The light moves and stands.
                 {{-1.5f, 0, -1}, 0.78f, 0.4f, 1},
                 {{-1.5f, 0, -1}, 0.78f, 0.4f, 10},
                 {{0.5f, 0, 0.3f}, 0.78f, 0.4f, 1},
                 {{0.5f, 0, 0.3f}, 0.78f, 0.4f, 10},
                 // The ground changes under the night.
                 {{0.5f, 0, 0.3f}, 0.78f, 0.9f, 3},
                 // The night falls, a step every few frames, and comes to rest.
                 {{0.5f, 0, 0.3f}, 0.5f, 0.9f, 3},
                 {{0.5f, 0, 0.3f}, 0.55f, 0.9f, 3},
                 {{0.5f, 0, 0.3f}, 0.6f, 0.9f, 10},
                 {{1, 0, 0.3f}, 0.6f, 0.9f, 10}};
    const auto setUp = [&](const auto& step) {
        light->SetPosition(step.light);
        night->color.a = step.darkness;
        patch->SetPosition({step.patchX, 0, -0.7f});
    };
    // Without ground, the night is drawn over the frame as it is.
    SetOnGround(false);
    std::vector<Bitmap> blendedOver;
    for (const auto& step : steps) {
        setUp(step);
        Shoot();
        blendedOver.push_back(shot);
    }
    SetOnGround(true);
    for (size_t i = 0; i < std::size(steps); ++i) {
        setUp(steps[i]);
        for (int frame = 0; frame < steps[i].frames; ++frame) {
            Shoot();
            EXPECT_LE(MostApart(shot, blendedOver[i]), 2) << i << " at frame " << frame;
        }
    }
}

}  // namespace
