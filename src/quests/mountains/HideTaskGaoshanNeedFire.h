#pragma once

#include <vector>

#include "world_objects/BaseWupi.h"

/// The sacrificial fire place of GaoshanStones. Walking into it with a burning torch in dry weather, once the circles
/// are found, lights it; when it has burnt down the line goes on, and the place is gone for good.
class HideTaskGaoshanNeedFire : public BaseWupi {
public:
    static constexpr float kBurnSeconds = 7;

    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Lights it if the stage, the weather and the torch allow; says nothing otherwise.
    void StartFire();

private:
    engine::Sequence EndFire();

    std::vector<engine::Ref<engine::Object>> fireObjs;
    bool isFire = false;
};
