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
    // A point that is drawn that far up the screen lies on the ground that much further back.
    const engine::Vec3 ground =
        glm::inverse(Owner().Axes()) * engine::Vec3(middle->x, 0, middle->y / engine::View::kTilt);
    const float fromCenter =
        glm::distance(engine::Vec2(ground.x, ground.z), engine::Vec2(trigger->Center().x, trigger->Center().z));
    trigger->SetRadius(std::max(trigger->Radius(), fromCenter + kMargin));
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
