#include "world_objects/PictureReach.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "world_objects/BaseWupi.h"

namespace {

/// Capsules are spheres too, to the type system.
engine::Ref<engine::SphereCollider> ReachOf(const engine::Object& thing) {
    for (const auto& sphere : thing.GetAllInChildren<engine::SphereCollider>()) {
        if (&sphere->Owner() == &thing && sphere->IsTrigger() && !sphere.As<engine::CapsuleCollider>()) return sphere;
    }
    return {};
}

}  // namespace

void PictureReach::OnCreate() {
    const auto trigger = ReachOf(Owner());
    const auto middle = MiddleOfPicture();
    if (!trigger || !middle) return;
    engine::Vec2 center(trigger->Center().x, trigger->Center().z);
    float radius = std::max(trigger->Radius(), glm::distance(GroundAt(*middle), center) + kMargin);
    // Where he stands with the middle behind his back lies in front, towards the camera: the reach moves that way as
    // far as it grows, so that it still ends where it did behind the thing.
    const engine::Vec2 behindHisBack = GroundAt(*middle - engine::Vec2(0, kBack));
    const float inFront = center.y - behindHisBack.y + kMargin;
    if (inFront > radius) {
        const float shift = (inFront - radius) / 2;
        center.y -= shift;
        radius += shift;
    }
    trigger->SetCenter({center.x, trigger->Center().y, center.y});
    trigger->SetRadius(radius);
}

engine::Vec2 PictureReach::GroundAt(engine::Vec2 onScreen) const {
    // A point that is drawn that far up the screen lies on the ground that much further back.
    const engine::Vec3 ground =
        glm::inverse(Owner().Axes()) * engine::Vec3(onScreen.x, 0, onScreen.y / engine::View::kTilt);
    return {ground.x, ground.z};
}

std::optional<engine::Vec2> PictureReach::MiddleOfPicture() const {
    const auto thing = Get<BaseWupi>();
    const engine::Ref<engine::Object> buttons = thing ? thing->buttons : nullptr;
    std::optional<engine::Rect> drawn;
    for (const auto& picture : Owner().GetAllInChildren<engine::SpriteRenderer>()) {
        const engine::Object& part = picture->Owner();
        if (!part.IsActive() || !picture->sprite || picture->flat || picture->layer == engine::SortingLayer::Ground ||
            (buttons && part.IsInside(*buttons)))
            continue;
        const engine::Rect area = picture->Area();
        drawn = drawn ? engine::Rect{glm::min(drawn->min, area.min), glm::max(drawn->max, area.max)} : area;
    }
    if (!drawn) return std::nullopt;
    return drawn->Center() - engine::View{}.Flatten(Position());
}
