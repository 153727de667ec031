#pragma once

#include "player/QuestButtons.h"

/// The big gogok that the freed strange fish leaves at its pool; taking it ends StrangeFish.
class HideTaskDagouyuEnity : public BigGouyuButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void GetBigGouyuUp() override;

private:
    engine::Ref<engine::Object> buttons;
};
