#include "engine/render/Night.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"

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
std::vector<Ref<Veil>> veils;

/// Veils show only in the dark of the night, not at dusk.
constexpr float kVeilFrom = 0.5f, kVeilFull = 0.8f;
/// Canvas units between the corners of a veil's mesh.
constexpr Vec2 kVeilCell{16, 12};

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

/// Cells of one colour side by side, as in the dark around a light and the glow at its heart, are drawn as one. A cell
/// costs as much memory in the frame's lists and the software rasteriser's, and as much time, however small it is, and
/// one colour at every corner paints the same pixels either way.
void DrawDarkness(DrawList& list, const Rect& area, Color night, const std::vector<Hole>& holes) {
    const std::vector<float> columns = Cuts(area, holes, 0);
    std::vector<DrawVertex> below, above;
    const auto isPlain = [&](size_t cell) {
        const Color color = below[cell].color;
        return below[cell - 1].color == color && above[cell - 1].color == color && above[cell].color == color;
    };
    for (const float y : Cuts(area, holes, 1)) {
        std::swap(below, above);
        above.clear();
        for (const float x : columns) above.push_back({{x, y}, ColorAt({x, y}, night, holes)});
        for (size_t first = 1, last = 1; first < below.size(); first = ++last) {
            if (isPlain(first)) {
                while (last + 1 < below.size() && isPlain(last + 1) && below[last + 1].color == below[first].color) {
                    ++last;
                }
            }
            list.AddPolygon(std::array{below[first - 1], below[last], above[last], above[first - 1]});
        }
    }
}

/// How bright a veil is at a point of the canvas, from 0 to 1: a sharp hem that wanders along a wavy line, a long
/// fade above it, and rays that come and go along it.
float VeilAt(Vec2 point, const Rect& area, float reach, double time) {
    const float height = area.Size().y * reach, across = point.x - area.min.x;
    const auto wave = [&](float along, double rate, float phase) {
        return static_cast<float>(std::sin(across * along + time * rate + phase));
    };
    const float hem = area.max.y - height * (0.7f + 0.16f * wave(0.006f, 0.11, 0) + 0.08f * wave(0.017f, -0.19, 1.3f));
    const float above = point.y - hem;
    const float fall =
        above < 0 ? std::exp(-glm::pow(above / (0.05f * height), 2.f)) : std::exp(-above / (0.32f * height));
    const float rays = 0.55f + 0.45f * wave(0.09f, 0.5, 2.6f * wave(0.013f, 0.05, 0));
    return std::clamp(fall * rays, 0.f, 1.f);
}

void DrawVeil(DrawList& list, const Rect& area, const Veil& veil, float strength) {
    const double time = Time::Now();
    const Vec2 size = area.Size();
    const int columns = static_cast<int>(std::ceil(size.x / kVeilCell.x)),
              rows = static_cast<int>(std::ceil(size.y * veil.reach / kVeilCell.y));
    const float bottom = area.max.y - size.y * veil.reach;
    const auto corner = [&](int column, int row) {
        const Vec2 point{area.min.x + size.x * static_cast<float>(column) / static_cast<float>(columns),
                         bottom + size.y * veil.reach * static_cast<float>(row) / static_cast<float>(rows)};
        const float up = static_cast<float>(row) / static_cast<float>(rows);
        const Color tint = Lerp(veil.color, veil.upper, up);
        return DrawVertex{point, tint.WithAlpha(tint.a * strength * VeilAt(point, area, veil.reach, time))};
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            list.AddPolygon(std::array{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                       corner(column, row + 1)});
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
        if (night.a <= 1e-3f) continue;
        // While nobody moves, the darkness stays as it is, and it covers the whole screen in many small cells.
        list.BeginOverlay();
        DrawDarkness(list, view.area, night, HolesIn(view));
        list.EndOverlay();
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

void Veil::Bind(Fields& field) {
    field("color", color);
    field("upper", upper);
    field("reach", reach);
}

void Veil::DrawAll(DrawList& list, const View& view) {
    float dark = 0;
    for (const Ref<NightLayer> layer : layers) dark = std::max(dark, layer->color.a);
    const float strength = glm::smoothstep(kVeilFrom, kVeilFull, dark);
    if (strength <= 0 || view.topDown) return;
    for (const Ref<Veil> veil : veils) DrawVeil(list, view.area, *veil, strength);
}

void Veil::OnEnable() {
    veils.push_back(this);
}

void Veil::OnDisable() {
    std::erase(veils, this);
}

}  // namespace engine
