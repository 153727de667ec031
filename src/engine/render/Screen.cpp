#include "engine/render/Screen.h"

#include <SDL_image.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/Night.h"
#include "engine/render/WorldPicture.h"
#include "engine/render/raster/Display.h"
#include "engine/render/raster/Painter.h"

namespace engine {
namespace {

ScreenOptions options;
std::optional<Display> display;
std::optional<Painter> painter;
DrawList frame;
Color background = kBlack;
bool framePrepared = false;
glm::ivec2 lastPixels;
int framesAtThatSize = 0;

/// What the window shows, while it is sure to: a frame that would show the same again is neither painted nor
/// presented, so that a screen that stands still costs next to nothing.
struct Shown {
    DrawList list;
    Color background;
    glm::ivec2 pixels;
    std::vector<int> cameraPictures;  ///< The number of each camera's picture in the list, in its order.
};
std::optional<Shown> shown;
int presentedFrames = 0;

struct Preloaded {
    AtlasKind atlas;
    Sprite sprite;
    float zoom;
    bool soon;
};
/// Of this scene, kept for the painter of a resized window.
std::vector<Preloaded> preloaded;

glm::ivec2 Pixels() {
    return display ? display->Pixels() : glm::ivec2(options.width, options.height);
}

glm::ivec2 WindowPixels() {
    return Pixels() + glm::ivec2(0, display->BarPixels());
}

void Preload(Painter& target, const Preloaded& wanted) {
    const Ref<Camera> camera = Camera::Main();
    const float worldUnit = camera ? camera->CurrentView().scale : Screen::kHeight / (2 * Camera::kUsualHalfHeight);
    const float naturalScale = worldUnit / Sprite::kUnitsPerWorldUnit * Screen::PixelsPerUnit();
    target.Preload(wanted.atlas, {wanted.sprite, naturalScale, wanted.zoom}, wanted.soon);
}

/// A resized window starts afresh, with pages to suit it, but only once its edge has come to rest.
Painter& CurrentPainter() {
    constexpr int kFramesToSettle = 20;
    if (!display) display.emplace(options);
    if (!painter || (painter->PixelsPerUnit() != Screen::PixelsPerUnit() && framesAtThatSize >= kFramesToSettle)) {
        painter.emplace(display->Target(), Screen::PixelsPerUnit(), options.mode == ScreenOptions::Mode::Window);
        for (const Preloaded& wanted : preloaded) Preload(*painter, wanted);
        framePrepared = false;
        shown.reset();
    }
    return *painter;
}

Painter& PreparedPainter() {
    Painter& current = CurrentPainter();
    if (!std::exchange(framePrepared, true)) current.Prepare(frame, WindowPixels());
    return current;
}

/// A camera's picture is only named in a list, and a new one may be taken while the list stays the same.
std::vector<int> CameraPicturesOf(const DrawList& list) {
    std::vector<int> numbers;
    for (const DrawList::Shape& shape : list.Shapes()) {
        if (const auto* camera = std::get_if<Ref<Camera>>(&shape.source)) {
            const CameraPicture* picture = *camera ? (*camera)->LastPicture() : nullptr;
            numbers.push_back(picture ? picture->number : 0);
        }
    }
    return numbers;
}

void PaintFrame(bool exact) {
    PreparedPainter().Paint(background, exact);
    display->DrawBars();
}

}  // namespace

Vec2 Screen::Size() {
    const Vec2 pixels = Pixels();
    return {kHeight * pixels.x / pixels.y, kHeight};
}

float Screen::PixelsPerUnit() {
    return static_cast<float>(Pixels().y) / kHeight;
}

void Screen::SetScript(Script script) {
    Fonts::SetScript(script);
}

void Screen::Open(const ScreenOptions& wanted) {
    Close();
    Fonts::CheckInstalled();
    options = wanted;
    if (options.mode == ScreenOptions::Mode::Window) display.emplace(options);
}

void Screen::ToggleFullscreen() {
    if (display) display->ToggleFullscreen();
    Repaint();
}

void Screen::Repaint() {
    shown.reset();
    if (painter) painter->Repaint();
}

void Screen::Close() {
    shown.reset();
    preloaded.clear();
    painter.reset();
    display.reset();
    frame.Reset(1);
}

void Screen::Compose(const std::function<void(DrawList&)>& overlay) {
    framesAtThatSize = std::exchange(lastPixels, Pixels()) == Pixels() ? framesAtThatSize + 1 : 0;
    Camera::TakeRequestedPictures();
    framePrepared = false;
    frame.Reset(PixelsPerUnit());
    const Ref<Camera> camera = Camera::Main();
    background = camera ? camera->clearColor.WithAlpha(1) : kBlack;
    if (camera) {
        const View view = camera->CurrentView();
        WorldPicture::Draw(frame, view, {}, 0, [&](DrawList& list) { Veil::DrawAll(list, view); });
        frame.AnchorGround(view.ToCanvas(Vec3(0)));
        NightLayer::DrawAll(frame, view);
    }
    frame.UseAtlas(AtlasKind::Interface);
    if (overlay) overlay(frame);
}

void Screen::Present() {
    Painter& current = CurrentPainter();
    if (shown && shown->list == frame && shown->background == background && shown->pixels == WindowPixels() &&
        shown->cameraPictures == CameraPicturesOf(frame)) {
        return;
    }
    PaintFrame(false);
    SDL_RenderPresent(&display->Target());
    ++presentedFrames;
    // A stand-in shown for a picture that is still being made may change in a list that stays the same.
    if (current.IsWaiting()) {
        shown.reset();
    } else {
        shown = {frame, background, WindowPixels(), CameraPicturesOf(frame)};
    }
}

void Screen::SavePng(const std::filesystem::path& png) {
    // A picture is taken of all that the frame shows, also what comes into view that a frame would leave for the next.
    if (Painter& current = PreparedPainter(); current.LeftOut()) current.Prepare(frame, WindowPixels(), true);
    PaintFrame(true);
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
    if (IMG_SavePNG(display->ReadPixels().get(), png.c_str()) != 0) ThrowSdlError("cannot write " + png.string());
}

int Screen::DrawCalls() {
    return PreparedPainter().DrawCalls();
}

int Screen::PresentedFrames() {
    return presentedFrames;
}

void Screen::ReleaseUnused() {
    preloaded.clear();
    if (painter) painter->EndScene();
    framePrepared = false;
    shown.reset();
}

void Sprite::Preload(float zoom, bool onGround, bool soon) const {
    // With no window, pictures are too seldom drawn to be worth making ahead.
    if (!data || options.mode != ScreenOptions::Mode::Window || !display) return;
    Painter& current = CurrentPainter();
    engine::Preload(
        current, preloaded.emplace_back(Preloaded{onGround ? AtlasKind::Ground : AtlasKind::World, *this, zoom, soon}));
}

void Sprite::PreloadInInterface(float magnification) const {
    if (!data || options.mode != ScreenOptions::Mode::Window || !display) return;
    // As a frame's list gives it, whose interface has a picture unit for a canvas unit.
    CurrentPainter().Expect(AtlasKind::Interface, {*this, Screen::PixelsPerUnit(), magnification});
}

}  // namespace engine
