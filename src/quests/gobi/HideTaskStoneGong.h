#pragma once

#include "world_objects/BaseWupi.h"

/// The stone bow of Dahan, which the mural's first hint shows. Visiting it after the ghost has gone brings out the
/// mural's next two hints.
class HideTaskStoneGong : public BaseWupi {
public:
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
