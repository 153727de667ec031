#pragma once

#include "engine/scene/Object.h"

/// The view of one growth stage of a crop: healthy, withered, with worms or ready to harvest (caiji).
class PlantState : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void SetPlantState(bool canCaiji, bool isDead, bool isWorm, int state);

private:
    int myState = 0;
    engine::Ref<engine::Object> normalObj, deadObj, wormObj, caijiObj;
};
