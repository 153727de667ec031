#pragma once

#include "world_objects/BaseWupi.h"

/// The rock of HelpChuansanjia with the pangolin pinned under it. Both are gone once the rock is broken. The second
/// player never sees them.
class HideTaskChuansanjiaVelunderWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void EndHelpChuansanjia();

private:
    engine::Ref<engine::Object> velunderStone, chuanSanjia;
};
