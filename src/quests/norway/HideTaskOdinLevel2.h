#pragma once

#include "engine/scene/Object.h"
#include "quests/norway/HideTaskOdinTrial.h"

namespace engine {
class Body;
}
class HideTaskOdinLevel2;

/// An ice cone (bingzhui) of the second trial. A push by the player sends it sliding away from him, about 2.25
/// units before it stops; a hole that it slides into holds it.
class HideTaskOdinLevel2Bingzhui : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnStep() override;

    void StartMove(engine::Vec3 pusher);
    void EndMove();
    /// Set exactly on the hole, and stopped.
    void EndMoveByHole(engine::Vec3 hole);
    bool IsMoving() const { return moveing; }

private:
    bool moveing = false;
    float speedMax = 3;  ///< Units a second that a push gives.
    float speed = 0;
    float moveX = 0, moveY = 0;
    engine::Vec3 target{0};
    float targetLength = 0;
    engine::Ref<engine::Body> rigid;
};

/// A hole for a cone. The holes of the seven stars are the right ones, and tell their trial when they fill.
class HideTaskOdinLevel2Hole : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool bingzhuiIn = false;

private:
    engine::Ref<HideTaskOdinLevel2> level2;
    engine::ObjectId inHashCode{};
};

/// The second trial of the Odin line: push the ice cones across the snow into the holes of the seven stars (qixing).
/// The cones never go back of themselves.
class HideTaskOdinLevel2 : public HideTaskOdinTrial<BaseWupi> {
public:
    void Bind(engine::Fields& field) override;
    void CheckIfPassTheLevel();

protected:
    void InitDoneState() override;

private:
    std::vector<engine::Ref<HideTaskOdinLevel2Hole>> rightHoles;
    std::vector<engine::Ref<HideTaskOdinLevel2Bingzhui>> bingzhuis;  ///< In the order of their holes.
    engine::Ref<engine::Object> qixingBackObj;
};
