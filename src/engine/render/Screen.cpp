#include "engine/render/Screen.h"

#include <SDL_image.h>

#include "engine/render/Camera.h"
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

struct Preloaded {
    AtlasKind atlas;
    Sprite sprite;
    float zoom;
};
/// Of this scene, kept for the painter of a resized window.
std::vector<Preloaded> preloaded;

glm::ivec2 Pixels() {
    return display ? display->Pixels() : glm::ivec2(options.width, options.height);
}

void Preload(Painter& target, const Preloaded& wanted) {
    const Ref<Camera> camera = Camera::Main();
    const float worldUnit = camera ? camera->CurrentView().scale : Screen::kHeight / (2 * Camera::kUsualHalfHeight);
    const float naturalScale = worldUnit / Sprite::kUnitsPerWorldUnit * Screen::PixelsPerUnit();
    target.Preload(wanted.atlas, {wanted.sprite, naturalScale, wanted.zoom});
}

/// A resized window starts afresh, with pages to suit it, but only once its edge has come to rest.
Painter& CurrentPainter() {
    constexpr int kFramesToSettle = 20;
    if (!display) display.emplace(options);
    if (!painter || (painter->PixelsPerUnit() != Screen::PixelsPerUnit() && framesAtThatSize >= kFramesToSettle)) {
        painter.emplace(display->Target(), Screen::PixelsPerUnit(), options.mode == ScreenOptions::Mode::Window);
        for (const Preloaded& wanted : preloaded) Preload(*painter, wanted);
        framePrepared = false;
    }
    return *painter;
}

Painter& PreparedPainter() {
    Painter& current = CurrentPainter();
    if (!std::exchange(framePrepared, true)) current.Prepare(frame, Pixels() + glm::ivec2(0, display->BarPixels()));
    return current;
}

void PaintFrame() {
    PreparedPainter().Paint(background);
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
}

void Screen::Close() {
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
        WorldPicture::Draw(frame, view);
        NightLayer::DrawAll(frame, view);
    }
    frame.UseAtlas(AtlasKind::Interface);
    if (overlay) overlay(frame);
}

void Screen::Present() {
    PaintFrame();
    SDL_RenderPresent(&display->Target());
}

void Screen::SavePng(const std::filesystem::path& png) {
    PaintFrame();
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
    if (IMG_SavePNG(display->ReadPixels().get(), png.c_str()) != 0) ThrowSdlError("cannot write " + png.string());
}

int Screen::DrawCalls() {
    return PreparedPainter().DrawCalls();
}

void Screen::ReleaseUnused() {
    preloaded.clear();
    if (painter) painter->EndScene();
    framePrepared = false;
}

void Sprite::Preload(float zoom, bool onGround) const {
    // With no window, pictures are too seldom drawn to be worth making ahead.
    if (!data || options.mode != ScreenOptions::Mode::Window || !display) return;
    Painter& current = CurrentPainter();
    engine::Preload(current,
                    preloaded.emplace_back(Preloaded{onGround ? AtlasKind::Ground : AtlasKind::World, *this, zoom}));
}

}  // namespace engine
