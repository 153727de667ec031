#pragma once

#include "world_objects/BaseWupi.h"

/// A plant or rock that hurts whoever touches it, until a blast breaks it.
class BaseStayHurtWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void SetOnlineCaijiToEnd() override;

    /// A blast reached one of its colliders. Only a small blast breaks an ordinary one.
    virtual void SetDestory(bool isBig, bool collTrigger);
    /// The bamboo monster's sword struck it.
    virtual void SetStoneBroken() {}

protected:
    bool IsIntact() const;
    void SetIntact(bool intact);

    engine::Ref<engine::Object> beforeObj;
    engine::Ref<engine::Object> afterObj;  ///< The broken look; without one it cannot be broken.
    float hurtNum = 1;
};
