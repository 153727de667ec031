#pragma once

#include "world_objects/hazards/BaseStayHurtWupi.h"

/// A stone over the pepper plant's seed. Two thrown explosives on the same stone break it and start the line; a big
/// blast does nothing to it, and it never hurts whoever touches it.
class HideTaskDibaotianxingStone : public BaseStayHurtWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider&) override {}
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void SetDestory(bool isBig, bool collTrigger) override;

private:
    void ShowLook();

    engine::Ref<engine::Object> stone1, stone2, stone3;  ///< Intact, cracked and broken.
    int brokenStatus = 0;                                ///< Hits taken by this stone, in this showing.
};
