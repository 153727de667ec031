#pragma once

#include <string>

#include "world_objects/gourds/BaseHuluWupi.h"

/// The gourd that plays hide and seek.
class BlueHulu : public BaseHuluWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

private:
    void SpeakMyWords() override;
    void Attempt() override;
    void Hide();

    engine::Ref<engine::Object> lastHideTarget;  ///< Where the game ends.
    std::string hideObj = "Prefab/HideTask/SevenHulu/BlueHuluHideEnity";
    bool ifHide = false;  ///< It is out hiding: the game is on.
};
