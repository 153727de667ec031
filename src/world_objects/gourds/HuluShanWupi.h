#pragma once

#include <vector>

#include "world_objects/BaseWupi.h"

namespace engine {
class Renderer;
}

/// The gourds' mountain (shan). It takes all seven, fades away and leaves the seven-colour (qicai) gourd.
class HuluShanWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    void PutAllHuluOn();
    void CaijiEndHulu();

private:
    engine::Sequence EndPutAllHulu();
    void EndGetQicaiHulu();

    engine::Ref<engine::Object> huluShan, qicaiHulu;
    engine::Ref<engine::Object> huluFront;  ///< The seven gourds on its slope.
    engine::Ref<engine::Object> putBtn, caijiBtn;
    std::vector<engine::Ref<engine::Renderer>> renders;  ///< The mountain's pictures, faded out together.
};
