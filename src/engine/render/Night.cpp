#include "engine/render/Night.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {
namespace {

/// The darkness is a mesh with a colour at every corner, which needs no texture and no batch of its own. Its cells,
/// in canvas units, are this fine only around the lights.
constexpr Vec2 kCell{14, 7};
/// As shares of a hole's radius: it is half dark at about its nominal edge.
constexpr float kFullyLit = 0.5f, kFullyDark = 1.35f;
constexpr Color kGlow{1, 0.52f, 0.14f, 0.27f};

std::vector<Ref<NightLayer>> layers;
std::vector<Ref<Light>> lights;

struct Hole {
    Vec2 center, radii;

    Rect Bounds() const { return {center - radii * kFullyDark, center + radii * kFullyDark}; }
    float DarknessAt(Vec2 point) const {
        return glm::smoothstep(kFullyLit, kFullyDark, glm::length((point - center) / radii));
    }
};

std::vector<Hole> HolesIn(const View& view) {
    std::vector<Hole> holes;
    for (const Ref<Light> light : lights) {
        const float width = light->width * glm::length(light->Owner().Axes()[0]) * view.scale;
        const Hole hole{view.ToCanvas(light->Owner()), {width / 2, width / 4}};
        if (width > 0 && hole.Bounds().Overlaps(view.area)) holes.push_back(hole);
    }
    return holes;
}

/// Where the mesh is cut along one axis.
std::vector<float> Cuts(const Rect& area, const std::vector<Hole>& holes, int axis) {
    std::vector<float> cuts{area.min[axis]};
    const float step = kCell[axis];
    for (float at = area.min[axis] + step; at < area.max[axis]; at += step) {
        const auto isNear = [&](const Hole& hole) {
            return std::abs(at - hole.center[axis]) <= hole.radii[axis] * kFullyDark + step;
        };
        if (std::ranges::any_of(holes, isNear)) cuts.push_back(at);
    }
    cuts.push_back(area.max[axis]);
    return cuts;
}

/// The darkness laid over the glow, as one colour.
Color ColorAt(Vec2 point, Color night, const std::vector<Hole>& holes) {
    float darkness = 1;
    for (const Hole& hole : holes) darkness *= hole.DarknessAt(point);
    const float dark = night.a * darkness, glow = kGlow.a * night.a * (1 - darkness) * (1 - dark);
    return Lerp(night, kGlow, glow / (dark + glow)).WithAlpha(dark + glow);
}

void DrawDarkness(DrawList& list, const Rect& area, Color night, const std::vector<Hole>& holes) {
    const std::vector<float> columns = Cuts(area, holes, 0);
    std::vector<DrawVertex> below, above;
    for (const float y : Cuts(area, holes, 1)) {
        std::swap(below, above);
        above.clear();
        for (const float x : columns) above.push_back({{x, y}, ColorAt({x, y}, night, holes)});
        for (size_t i = 1; i < below.size(); ++i) {
            list.AddPolygon(std::array{below[i - 1], below[i], above[i], above[i - 1]});
        }
    }
}

}  // namespace

void NightLayer::Bind(Fields& field) {
    field("color", color);
}

void NightLayer::OnEnable() {
    layers.push_back(this);
}

void NightLayer::OnDisable() {
    std::erase(layers, this);
}

void NightLayer::DrawAll(DrawList& list, const View& view) {
    for (const Ref<NightLayer> layer : layers) {
        const Color night = layer->color.WithAlpha(std::min(layer->color.a, 1.f));
        if (night.a > 1e-3f) DrawDarkness(list, view.area, night, HolesIn(view));
    }
}

void Light::Bind(Fields& field) {
    field("width", width);
}

void Light::OnEnable() {
    lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(lights, this);
}

}  // namespace engine
