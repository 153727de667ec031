#pragma once

#include <vector>

#include "core/Wuping.h"
#include "engine/scene/Object.h"

class PlantState;

/// A crop in a soil plot: its looks, and what harvesting (caiji) it needs and gives.
class BasePlant : public engine::Component {
public:
    static constexpr int kEndStage = 99;

    void Bind(engine::Fields& field) override;
    void SetPlantStatus(int status, bool isDead, bool isWorm, bool canCaiji);

    bool needHighTool = false, needWadiqi = false, needAx = false;  ///< The pole, the digging tool, the axe.
    Wuping caijiThing{};
    int caijiNum = 0;
    Wuping lastCaijiThing{};  ///< From digging up a plant that has ended.
    int lastCaijiNum = 0;

private:
    std::vector<engine::Ref<PlantState>> plantStates;
    engine::Ref<engine::Object> plantEndObj;
};
