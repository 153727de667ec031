#include "engine/render/View.h"

#include "engine/scene/Object.h"

namespace engine {

Vec2 View::ToCanvas(const Object& object, Vec3 shift) const {
    const Vec2 point = ToCanvas(object.DrawnPosition() + shift);
    if (!topDown) return point;
    // Pictures face a map's camera too, so their parts keep their places in them.
    const Vec3 inPicture = stretch * (object.Position() - object.Anchor().Position());
    return point + (View{}.Flatten(inPicture) - Flatten(inPicture)) * scale;
}

}  // namespace engine
