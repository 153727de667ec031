#pragma once

#include <vector>

#include "core/GameEnums.h"
#include "engine/render/SpriteRenderer.h"
#include "world_objects/BaseWupi.h"

/// A gate of a house, brought up to date with the stage and the day when it is shown, in the first frame of each new
/// day and whenever the player walks into it.
class HideTaskSaintGong : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual void CheckGongShow() = 0;

protected:
    SaintHome saintHome = SaintHome::Baiyang;
    engine::Ref<engine::Object> stones;  ///< They bar the way while the gate is shut.
    int checkPutDay = 0;
};

/// The entrance gate of a house. Its stones bar the way in except on the house's open day; once the house is passed
/// they stay away for good.
class HideTaskSaintGongStart : public HideTaskSaintGong {
public:
    void Bind(engine::Fields& field) override;
    void CheckGongShow() override;

private:
    engine::Ref<engine::SpriteRenderer> iconRender;
};

/// The exit gate of a house, barred whatever the day until the house is passed.
class HideTaskSaintGongEnd : public HideTaskSaintGong {
public:
    void Bind(engine::Fields& field) override;
    void CheckGongShow() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> iconRender;
    std::vector<engine::Ref<engine::Object>> otherObjs;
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
