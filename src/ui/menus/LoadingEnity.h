#pragma once

#include <vector>

#include "engine/ui/Graphics.h"

/// The loading scene's view: the level's picture, name, day and map (ditu), the tip, and the ticking label.
class LoadingEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowLevel(int level);
    void ShowTraining();
    engine::Sequence TickDots();

    engine::Ref<engine::Image> sceneIcon, diTuImage;
    engine::Ref<engine::Text> sceneTitle, dayNum, loadingText, tipText;
    std::vector<engine::Ref<engine::Object>> hideTrainObj;
    engine::Ref<engine::Object> trainingObj, diTuFrame;
};
