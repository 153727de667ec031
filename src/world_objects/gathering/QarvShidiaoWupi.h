#pragma once

#include "world_objects/BaseWupi.h"

namespace engine {
class SpriteRenderer;
}

/// A statue (shidiao) with a heap of popcorn (baomihua), whose colour tells which vital stat it restores.
class QarvShidiaoWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void SetOnlineCaijiToEnd() override;
    void EatQarvShidiao();

private:
    void EndEatShidiao();

    engine::Ref<engine::SpriteRenderer> baomihuaObj;
    int addType = 0;  ///< 0 stamina, 1 food, 2 water, 3 health.
};
