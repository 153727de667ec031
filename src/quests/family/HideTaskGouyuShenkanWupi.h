#pragma once

#include "player/QuestButtons.h"

class HideTaskHaimonvEnity;
class HideTaskShanjiaoChaEnity;

/// The sea shrine (shenkan) of Gouyu on the northern point. Two small gogoks and the big one laid on it call up the sea
/// witch; the trident before it rises once the false wife is gone. What shows follows from the stage.
class HideTaskGouyuShenkanWupi : public ShrineButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void PutGouyuOnShenkan() override;

private:
    engine::Sequence HaimonvCome();

    engine::Ref<engine::Object> gouyuObj;  ///< The gogoks lying on it.
    engine::Ref<HideTaskHaimonvEnity> haimonvEnity;
    engine::Ref<HideTaskShanjiaoChaEnity> shanjiaochaEnity;
};
