#pragma once

#include <vector>

#include "core/GameEnums.h"
#include "engine/render/SpriteRenderer.h"
#include "world_objects/BaseWupi.h"

/// The entrance gate of a house. Its stones bar the way in except on the house's open day; once the house is passed
/// they stay away for good.
class HideTaskSaintGongStart : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CheckGongShow();

private:
    SaintHome saintHome = SaintHome::Baiyang;
    engine::Ref<engine::Object> stones;
    engine::Ref<engine::SpriteRenderer> iconRender;
    int checkPutDay = 0;
};

/// The exit gate of a house, barred whatever the day until the house is passed.
class HideTaskSaintGongEnd : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CheckGongShow();

private:
    SaintHome saintHome = SaintHome::Baiyang;
    engine::Ref<engine::Object> stones;
    std::vector<engine::Ref<engine::SpriteRenderer>> iconRender;
    std::vector<engine::Ref<engine::Object>> otherObjs;
    int checkPutDay = 0;
};

/// A barrier on a shortcut past a house, standing until the house is passed.
class HideTaskSaintGongFastPass : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    void CheckGongShow();

private:
    SaintHome saintHome = SaintHome::Baiyang;
};
