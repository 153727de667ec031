#pragma once

#include "core/Wuping.h"
#include "engine/scene/Component.h"

class BaseHuluWupi;

/// The socket for the gem (baoshi) that wakes a gourd.
class HuluBaoshiEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// `myEnd` is the stage at which it takes its gem.
    void Init(int myEnd, engine::Ref<BaseHuluWupi> parent);
    void PutTheBaoshiOn();

private:
    void EndPutBaoshi();

    engine::Ref<BaseHuluWupi> baseHulu;
    engine::Ref<engine::Object> baoshiObj, buttonObj;
    Wuping needBaoshiType{};
    int showEnd = 0;
};
