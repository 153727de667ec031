#pragma once

#include "player/QuestButtons.h"

/// A small gogok of Gouyu, lying where the wife lost the son while the line waited for its second one.
class HideTaskXiaogouyuEnity : public SmallGouyuButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void GetSmallGouyuUp() override;

private:
    engine::Ref<engine::Object> buttons;
};
