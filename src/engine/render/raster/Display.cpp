/*
 * Opens the window and its renderer, keeps a shown window within the free part of its screen, and
 * splits its height between the canvas and black bars. A hidden window uses SDL's offscreen driver
 * and has no bars. Sizes in pixels are asked of the window at each call, so canvas, bars and
 * read-back follow a resize without stored state. Only the size to return to from full screen is
 * remembered, and that is in screen points, which can differ from pixels.
 */
#include "engine/render/raster/Display.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 240;
constexpr float kNarrowestCanvas = 4.f / 3;

struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

/// The place of a window of at most that size whose frame fits the part of the screen that panels leave free, in its
/// middle. It keeps its shape while it shrinks.
SDL_Rect WithinScreen(int screen, glm::ivec2 size, Frame frame) {
    // With 1280 by 720 free and no frame, a window of 1600 by 1200 shrinks by 0.6 to 960 by 720
    // and lies at x = 160. If SDL cannot tell the free part, the size is left as it is.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(screen, &usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    const glm::ivec2 room(usable.w - frame.left - frame.right, usable.h - frame.top - frame.bottom);
    const float shrink = std::min({1.f, static_cast<float>(room.x) / size.x, static_cast<float>(room.y) / size.y});
    // The smallest size wins over the room there is; the offsets below then stop at 0, so the top
    // left stays in the free part.
    size = glm::max(glm::ivec2(Vec2(size) * shrink), glm::ivec2(kSmallestWidth, kSmallestHeight));
    return {usable.x + frame.left + std::max(room.x - size.x, 0) / 2,
            usable.y + frame.top + std::max(room.y - size.y, 0) / 2, size.x, size.y};
}

}  // namespace

Display::Video::Video(bool offscreen) {
    // This priority also beats a driver chosen through the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open a window");

    // With no display SDL quietly falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint is accepted, even one that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: there is no display");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const ScreenOptions& options)
    : shown(options.mode == ScreenOptions::Mode::Window), video(!shown), windowedSize(options.width, options.height) {
    // `shown` and `video` are declared before the window and the renderer, so SDL's video is up
    // before either is made and is shut down after both are gone.
    Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    if (shown) area = WithinScreen(0, {options.width, options.height}, {});
    if (shown && options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager nobody would enlarge it.
        SDL_GetDisplayBounds(0, &area);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(options.title.c_str(), area.x, area.y, area.w, area.h, flags));
    if (!window) ThrowSdlError("cannot open a window");
    if (shown) SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
    // The first placement knew nothing of the frame; this one counts it in.
    if (shown && !options.fullscreen) KeepOnScreen();
    renderer.reset(SDL_CreateRenderer(window.get(), -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) ThrowSdlError("cannot draw in the window");
}

void Display::KeepOnScreen() const {
    SDL_Window* shownWindow = window.get();
    // Known only once a window manager has framed it; without one there is no frame.
    Frame frame;
    SDL_GetWindowBordersSize(shownWindow, &frame.top, &frame.left, &frame.bottom, &frame.right);
    glm::ivec2 size;
    SDL_GetWindowSize(shownWindow, &size.x, &size.y);
    const SDL_Rect place = WithinScreen(std::max(SDL_GetWindowDisplayIndex(shownWindow), 0), size, frame);
    SDL_SetWindowSize(shownWindow, place.w, place.h);
    SDL_SetWindowPosition(shownWindow, place.x, place.y);
}

void Display::ToggleFullscreen() {
    SDL_Window* shownWindow = window.get();
    if (!shown) return;
    // The desktop kind of full screen includes this bit, so the test finds it as well.
    if (SDL_GetWindowFlags(shownWindow) & SDL_WINDOW_FULLSCREEN) {
        // Full screen ends first, since SDL would not resize the window during it.
        SDL_SetWindowFullscreen(shownWindow, 0);
        SDL_SetWindowSize(shownWindow, windowedSize.x, windowedSize.y);
        KeepOnScreen();
        return;
    }
    // Taken before the window is enlarged, or the way back would lead to the screen's size.
    SDL_GetWindowSize(shownWindow, &windowedSize.x, &windowedSize.y);
    SDL_Rect screen;
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(shownWindow), 0), &screen);
    // Without a window manager nobody would enlarge it, and SDL leaves the size of a full screen window alone.
    SDL_SetWindowPosition(shownWindow, screen.x, screen.y);
    SDL_SetWindowSize(shownWindow, screen.w, screen.h);
    SDL_SetWindowFullscreen(shownWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A window of 600 by 800 gives 0.5625, so the canvas is 600 by 450 with a bar of 175 above and
// below.
float Display::CanvasShare(Vec2 windowSize) {
    return std::min(windowSize.x / windowSize.y / kNarrowestCanvas, 1.f);
}

glm::ivec2 Display::Pixels() const {
    const Vec2 whole = WindowPixels();
    return {whole.x, shown ? std::max(std::round(whole.y * CanvasShare(whole)), 1.f) : whole.y};
}

int Display::BarPixels() const {
    return (WindowPixels().y - Pixels().y) / 2;
}

void Display::DrawBars() const {
    const glm::ivec2 whole = WindowPixels();
    if (whole == Pixels()) return;
    const int canvasEnd = BarPixels() + Pixels().y;
    // The upper bar is rounded down, and the lower one takes what is left, with the odd pixel if
    // there is one.
    const SDL_Rect bars[] = {{0, 0, whole.x, BarPixels()}, {0, canvasEnd, whole.x, whole.y - canvasEnd}};
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRects(renderer.get(), bars, std::ssize(bars));
}

glm::ivec2 Display::WindowPixels() const {
    glm::ivec2 size;
    SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
    // At least one pixel each way, since the canvas share divides by the height.
    return glm::max(size, 1);
}

Surface Display::ReadPixels() const {
    // The whole window is read, bars included.
    const glm::ivec2 size = WindowPixels();
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    const SDL_Rect all{0, 0, size.x, size.y};
    if (!surface ||
        SDL_RenderReadPixels(renderer.get(), &all, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch)) {
        ThrowSdlError("cannot read the screen");
    }
    return surface;
}

}  // namespace engine
