#pragma once

#include <vector>

#include "core/GameEnums.h"
#include "engine/render/SpriteRenderer.h"
#include "world_objects/BaseWupi.h"

/// One sign of the zodiac disc, coloured after its house.
class HideTaskSaintSignEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    /// Green once its house is passed at this stage, red while the house is open today, else grey.
    void CheckShowColor(int end);

    SaintHome saintHome = SaintHome::Baiyang;

private:
    engine::Ref<engine::SpriteRenderer> render;
};

/// The zodiac disc at the start of the houses. Stepping onto it starts the line; it shows which houses are passed and
/// which open today, and colours itself afresh each new day.
class HideTaskSaintYuanpan : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CheckXingzuoShow();

private:
    std::vector<engine::Ref<HideTaskSaintSignEnity>> signEnitys;
    int checkPutDay = 0;
};
