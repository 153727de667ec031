/*
 * Converts between world and canvas points, and records pictures for the cameras that draw to a
 * texture. Enabled cameras stand in one list in the order of enabling, from which Main chooses.
 * Requests for pictures wait in a second list until TakeRequestedPictures draws them, through the
 * same view that the conversions use.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldPicture.h"

namespace engine {
namespace {

std::vector<Ref<Camera>> runningCameras;
std::vector<Ref<Camera>> requests;

}  // namespace

Camera::Camera() = default;
Camera::~Camera() = default;

// Searches from the back, so the camera enabled last wins. Empty when none draws to the screen.
Ref<Camera> Camera::Main() {
    const auto drawsToScreen = [](Ref<Camera> camera) { return camera && !camera->HasTexture(); };
    const auto newest = std::find_if(runningCameras.rbegin(), runningCameras.rend(), drawsToScreen);
    return newest == runningCameras.rend() ? Ref<Camera>() : *newest;
}

void Camera::Bind(Fields& field) {
    field("halfHeight", halfHeight);
    field("maxHalfWidth", maxHalfWidth);
    field("clearColor", clearColor);
    field("textureSize", textureSize);
    field("topDown", topDown);
}

void Camera::OnEnable() {
    runningCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, this);
}

// The larger scale shows less of the world, so both limits hold. With the default limits a canvas
// of 1600 by 900 gives max(100, 88.9) = 100, and one of 2000 by 900 gives 111.1, where the width
// decides.
View Camera::CurrentView() const {
    const Vec2 size = HasTexture() ? textureSize : Screen::Size();
    // The width limit is there to hide streaming at the screen's edges; a map shows what it is asked to.
    const float scale = std::max(size.y / (2 * halfHeight), HasTexture() ? 0 : size.x / (2 * maxHalfWidth));
    return {Owner().DrawnPosition(), {Vec2(0), size}, scale, topDown};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return CurrentView().ToCanvas(point);
}

Vec2 Camera::WorldToScreen(const Object& object) const {
    return CurrentView().ToCanvas(object);
}

// Without perspective all rays are parallel, so the point moves the ray's origin across the view
// and leaves its direction alone.
Ray Camera::ScreenToRay(Vec2 point) const {
    const View view = CurrentView();
    const Vec2 offset = (point - view.area.Center()) / view.scale;
    const Vec3 up = topDown ? Vec3(0, 0, 1) : Vec3(0, View::kTilt, View::kTilt);
    return {view.eye + Vec3(offset.x, 0, 0) + up * offset.y, {0, -up.z, up.y}};
}

Vec3 Camera::ScreenToGround(Vec2 point) const {
    const Ray ray = ScreenToRay(point);
    // Follows the ray to y = 0. Tilted, an origin 14 high lands 14 further along z; looking
    // straight down, z stays as it is.
    return {ray.origin.x, 0, ray.origin.z - ray.direction.z * ray.origin.y / ray.direction.y};
}

void Camera::RenderOnce(std::vector<Stamp> withStamps) {
    stamps = std::move(withStamps);
    // A repeated request replaces the earlier one, so the camera takes one picture, with the
    // latest stamps.
    std::erase_if(requests, [&](Ref<Camera> camera) { return !camera || camera == this; });
    requests.push_back(this);
}

void Camera::TakeRequestedPictures() {
    // The list is emptied before the loop, so a request made during it waits for the next call.
    for (const Ref<Camera> camera : std::exchange(requests, {})) {
        if (camera && camera->HasTexture()) camera->TakePicture();
    }
}

void Camera::TakePicture() {
    if (!picture) picture = std::make_unique<CameraPicture>();
    ++picture->number;
    picture->size = textureSize;
    picture->list.Reset(Screen::PixelsPerUnit());
    // A map takes in thousands of things, most of them too small to be made out.
    constexpr float kLeastReachOnCanvas = 1.6f;
    const View view = CurrentView();
    // The stamps are used up by this picture. Dividing by the scale turns canvas units into world
    // units: at scale 4, 1.6 becomes 0.4.
    WorldPicture::Draw(picture->list, view, std::exchange(stamps, {}), kLeastReachOnCanvas / view.scale);
}

}  // namespace engine
