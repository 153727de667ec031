#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Animator;
class CharacterController;
class SpriteRenderer;
}  // namespace engine
class PeopleSound;

/// What the wife, her decoy and the son share: a figure that walks straight toward a point, poses and wades.
class Companion : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void EnterWater();
    /// Nothing while it is in another water area.
    void OutWater();

    std::vector<engine::ObjectId> lastSeaEnterHashCode;  ///< The water areas it is in, kept by them.

protected:
    enum class Pose { Stand, Run, Sit, Sleep };

    void SetPose(Pose pose);
    /// Stops walking.
    void Halt(Pose pose = Pose::Stand);
    /// Sets off toward a point at the present `walkSpeed`, and keeps that course until told otherwise.
    void RunToward(engine::Vec3 target);
    /// One step along the course.
    void Walk();
    void SetFaceRight(bool face);
    /// A point within `reach` of another, along x and along z.
    static engine::Vec3 SomewhereNear(engine::Vec3 point, float reach);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::CharacterController> charater;  ///< Without one it walks through everything.
    float walkSpeed = 0;
    engine::Vec3 walkTargetPosition{0};
    bool walkFollowTarget = false;  ///< It is on its way.
    bool faceRight = true;
    bool initEnd = false;
    float countTime = 0;  ///< Seconds to its next decision.

private:
    void SetWading(bool wading);
    void SetRipple(bool shown);

    engine::Vec3 velocity{0};
    bool intoWater = false;
    engine::Ref<engine::SpriteRenderer> shadow;
    std::vector<engine::Ref<engine::SpriteRenderer>> buttomLegs;
    engine::Ref<engine::Object> enterWaterFollower;
    engine::Ref<PeopleSound> peopleSound;
};
