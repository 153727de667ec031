#pragma once

#include <limits>

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
struct View;

NAMED_ENUM(SortingLayer, Ground, Default, Front);

/// Anything drawn in the world. Back to front: by `layer`, by `order`, by the z of the object's anchor (far first), and
/// within one anchor by `stack` and then in the order of the template. In the `Default` layer, where things stand, what
/// lies on the ground counts from the far edge of the ground that it covers, `Behind` its anchor.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// How far from its object it may draw, in world units.
    virtual float Reach() const { return std::numeric_limits<float>::infinity(); }
    /// How far one of its pictures reaches, by which a map judges whether it can be made out: less than `Reach` for
    /// one that draws the same picture at many places.
    virtual float PieceReach() const { return Reach(); }
    virtual void Draw(DrawList& list, const View& view) const = 0;
    /// How far behind its anchor the ground that it lies on reaches: what stands on that ground, or is put down over
    /// it, is drawn over it, and what stands further back beneath it. 0 for what stands on its foot.
    virtual float Behind() const { return lying; }

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// A rig numbers its parts 10, 20, 30... Left at 0, it is that of the nearest renderer above in the same picture.
    int stack = 0;
    Color color;
    /// A clip's share of the alpha, kept apart so that scripts may tint at the same time.
    float fade = 1;
    /// The share of what turns see-through in front of the player, kept apart from both.
    float seeThrough = 1;
    /// Fine marks, such as the ripples on water: a picture that leaves out what is too small to be made out (a map)
    /// leaves these out too, however far they reach.
    bool fine = false;
    /// Lies on the ground though its picture faces the camera, as a fallen leaf or a log does, over this many world
    /// units behind its object.
    float lying = 0;

protected:
    Color Faded(Color tint) const { return tint.WithAlpha(tint.a * fade * seeThrough); }
    /// The object's scale and rotation, for a picture that faces the camera.
    glm::mat2 UprightAxes() const;

private:
    friend class WorldPicture;

    static constexpr std::uint32_t kNoEntry = std::numeric_limits<std::uint32_t>::max();

    /// Its place in the world picture's list, or kNoEntry. Four bytes, after `fine` and `lying`, keep every renderer
    /// of a land a block smaller.
    std::uint32_t entryIndex = kNoEntry;
    std::uint64_t birth;
};

}  // namespace engine
