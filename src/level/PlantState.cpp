/*
 * Each stage of a crop receives the same state and decides for itself whether it is the one to be
 * seen.
 */
#include "level/PlantState.h"

#include "engine/assets/Fields.h"

void PlantState::Bind(engine::Fields& field) {
    field("myState", myState);
    field.Optional("normalObj", normalObj);
    field.Optional("deadObj", deadObj);
    field.Optional("wormObj", wormObj);
    field.Optional("caijiObj", caijiObj);
}

void PlantState::SetPlantState(bool canCaiji, bool isDead, bool isWorm, int state) {
    if (state != myState) return Owner().SetActive(false);
    if (!normalObj) return;

    // A stage without a withered view keeps its normal one when dead, harvest and worm marks
    // included.
    const bool withered = isDead && deadObj;
    normalObj->SetActive(!withered);
    if (deadObj) deadObj->SetActive(withered);
    if (caijiObj) caijiObj->SetActive(canCaiji && !withered);
    if (wormObj) wormObj->SetActive(isWorm && !withered);
    Owner().SetActive(true);
}
