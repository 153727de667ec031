#pragma once

#include "world_objects/BaseWupi.h"

/// The hidden place of HelpChuansanjia: a heap over an old cache, where the freed pangolin waits to dig it open. The
/// second player sees the heap and no pangolin.
class HideTaskChuansanjiaFindThingWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    engine::Ref<engine::Object> hideThing;  ///< What covers the place.

private:
    engine::Ref<engine::Object> chuanSanjia;
};
