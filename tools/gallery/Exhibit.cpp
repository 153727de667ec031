/*
 * Builds a template below an inactive object and draws it without running it. The constructor
 * applies the options, warms up particles, binds the rig to the animator's clips and measures the
 * bounds. Drawing to an area then uses those bounds to choose scale and centre, so a changed pose
 * needs Measure if it is to fit.
 */
#include "Exhibit.h"

#include "ColliderOutline.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/render/WorldPicture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

/// Small things are magnified no further, so that they still look small.
constexpr float kMostPixelsPerWorldUnit = 200;
constexpr int kStepsOfABurst = 10, kStepsOfAStream = 100;

/// The components that would be running if the object were.
template <class T>
void CollectShown(const Object& object, std::vector<T*>& found) {
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsEnabled()) found.push_back(match);
    }
    // Asks for the child's own switch, since below an inactive stand nothing is active as a whole.
    // The root's own switch is not asked at all.
    for (const Ref<Object>& child : object.Children()) {
        if (child->IsActiveSelf()) CollectShown(*child, found);
    }
}

void WarmUp(Particles& particles) {
    particles.Play();
    // A burst or a limited effect might be over after the long run, while an endless stream needs
    // time to fill up.
    const int steps = particles.burst > 0 || particles.duration > 0 ? kStepsOfABurst : kStepsOfAStream;
    for (int step = 0; step < steps; ++step) particles.Advance(Time::kStep);
}

}  // namespace

Ref<Object> NewStand() {
    const Ref<Object> stand = Object::Create("Stand");
    stand->SetActive(false);
    return stand;
}

void ShowAndHide(Object& root, const ExhibitOptions& options) {
    // Hiding goes first, so a name in both lists ends up shown. Names that are not found are
    // passed over.
    for (const bool active : {false, true}) {
        for (const std::string& name : active ? options.shown : options.hidden) {
            if (const Ref<Object> object = root.Find(name)) object->SetActive(active);
        }
    }
}

Exhibit::Exhibit(const std::string& path, const ExhibitOptions& options)
    : Exhibit(Instantiate(path, NewStand()), options) {}

Exhibit::Exhibit(Ref<Object> root, const ExhibitOptions& options) : options(options), root(root) {
    root->SetLocalPosition(Vec3(0));
    // Has to come before Measure, so that hidden parts do not widen the bounds.
    ShowAndHide(*root, options);
    for (const Ref<Particles> particles : root->GetAllInChildren<Particles>()) {
        if (particles->playOnEnable) WarmUp(*particles);
    }
    if (const Ref<Animator> animator = root->GetInChildren<Animator>()) {
        clips = animator->Clips();
        rig = Rig(animator->Owner(), clips);
    }
    Measure();
}

void Exhibit::Measure() {
    // Draws into a list that is thrown away and reads the extent from its vertices: one at 250
    // lies 2.5 world units from the origin. The huge area keeps everything in view. Collider
    // outlines count too when they are switched on.
    constexpr float kScale = 100, kEverything = 1e6f;
    DrawList list;
    Draw(list, View{.area = {Vec2(-kEverything), Vec2(kEverything)}, .scale = kScale});
    for (const DrawList::Shape& shape : list.Shapes()) {
        for (const DrawVertex& vertex : list.VerticesOf(shape)) {
            bounds = {glm::min(bounds.min, vertex.position / kScale), glm::max(bounds.max, vertex.position / kScale)};
        }
    }
}

void Exhibit::Draw(DrawList& list, const Rect& area) const {
    // The smaller fit wins: a 2 by 4 exhibit in an area of 100 by 100 gets 25, not 50. The lower
    // limit on the size avoids dividing by zero when nothing was drawn.
    const Vec2 fit = area.Size() / glm::max(Size(), Vec2(1e-3f));
    const float scale = options.pixelsPerWorldUnit > 0
                            ? options.pixelsPerWorldUnit / list.PixelsPerUnit()
                            : std::min({fit.x, fit.y, kMostPixelsPerWorldUnit / list.PixelsPerUnit()});
    // The bounds are measured along the screen, so their height is divided by the tilt to find the
    // ground point shown there.
    Draw(list, View{{bounds.Center().x, 0, bounds.Center().y / View::kTilt}, area, scale});
}

void Exhibit::Draw(DrawList& list, const View& view) const {
    std::vector<const Renderer*> renderers;
    CollectShown(*root, renderers);
    WorldPicture::Draw(list, view, renderers);
    if (!options.colliders) return;

    std::vector<Collider*> colliders;
    CollectShown(*root, colliders);
    for (Collider* collider : colliders) DrawColliderOutline(list, view, *collider);
    DrawAnchorMark(list, view.ToCanvas(*root));
}
